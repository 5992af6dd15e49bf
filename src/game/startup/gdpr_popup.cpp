/*
 * Asks for consent to personalised adverts and keeps the answer in the settings, where the static
 * functions read it without needing a popup. The stored answer and the device's UTC offset
 * together decide whether to ask and whether consent holds.
 */
#include "game/startup/gdpr_popup.h"

#include "engine/core/log.h"
#include "platform/deployment.h"
#include "platform/device.h"
#include "platform/device_clock.h"
#include "platform/settings.h"

namespace dravola {
namespace {

constexpr char GDPR[] = "gdpr";
// Differs from both stored answers, 1 and 0, so a missing setting is not taken for a refusal.
constexpr int kUnanswered = -1;
constexpr int kAgreed = 1;
constexpr double kEasternmostOffset = 3;

int StoredAnswer() { return Settings::Instance().GetInt(GDPR, kUnanswered); }

bool IsInEurope() {
  const double offset = DeviceClock::Instance().UtcOffsetHours();
  // Both ends count: offsets 0, 2 and 3 are inside, while -5 and 5.5 are outside. The place itself
  // is not checked, just the clock's offset.
  return offset >= 0 && offset <= kEasternmostOffset;
}

}  // namespace

GDPRPopup::GDPRPopup() : Popup("gdpr", UIType::none, Tr("gdpr_title"), {1140, 640}) {
  closeSeconds = 0.5f;
  AddRays(Body(), {-340, 0}, 440);
  Bob(Body().AddAt<Image>({-340, 0}, "chef/portrait", Vec2{300, 300}), 6);
  Body().AddAt<Label>({170, -60}, Tr("gdpr_message"), theme::kBody, Vec2{640, 280});
  Body().AddAt<TextButton>(
      {170, 150}, "privacy", Tr("gdpr_privacy"), theme::kNeutral, [this] { OnclickPrivacy(); }, Vec2{420, 90});
  AddButton("deny", Tr("gdpr_deny"), theme::kStop, [this] { OnClickDeny(); });
  AddButton("agree", Tr("gdpr_agree"), theme::kGo, [this] { OnClickAgree(); });
}

bool GDPRPopup::CanDisplayGDPRPopup() {
  log::Info("timeZone:{}", DeviceClock::Instance().UtcOffsetHours());
  return StoredAnswer() == kUnanswered && IsInEurope();
}

// Inside those zones an unanswered question counts as no consent, because -1 is not kAgreed.
bool GDPRPopup::IsUserAllowAdsConsent() { return StoredAnswer() == kAgreed || !IsInEurope(); }

void GDPRPopup::StoreAnswer(bool agreed) { Settings::Instance().SetInt(GDPR, agreed ? kAgreed : 0); }

void GDPRPopup::OnclickPrivacy() { Device::Instance().OpenUrl(Deployment::Instance().Get("privacy.url")); }

void GDPRPopup::Answer(bool agreed) {
  StoreAnswer(agreed);
  Close();
}

}  // namespace dravola
