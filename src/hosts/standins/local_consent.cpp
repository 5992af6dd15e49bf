/*
 * Asks for consent with a form and saves the answer in the settings. `UpdateInformation` has to
 * come first: until it has run, `consentApplies` is false, so no form is shown and adverts count
 * as allowed.
 */
#include "hosts/standins/local_consent.h"

#include "hosts/standins/stand_in_sheet.h"
#include "platform/settings.h"

namespace dravola {
namespace {

constexpr const char* kAnswerKey = "stand_in_consent";

class ConsentForm : public StandInSheet {
 public:
  ConsentForm() : StandInSheet("consent", Tr("consent_title"), {1200, 620}, Tr("consent_stand_in")) {
    Sway(Body().AddAt<Image>({-350, 10}, "online/cookie"), 3, 3);
    Body().AddAt<Label>({180, 10}, Tr("consent_question"), theme::kBody, Vec2{660, 360});
    AddButton("refuse", Tr("consent_refuse"), theme::kNeutral, [this] { Answer(false); });
    AddButton("agree", Tr("consent_agree"), theme::kGo, [this] { Answer(true); });
  }

 private:
  void Answer(bool agreed) {
    // Both answers create the key, and `CanRequestAds` looks for the key, not its value, so a
    // refusal also keeps the form from coming back.
    Settings::Instance().SetInt(kAnswerKey, agreed ? 1 : 0);
    Close();
  }
};

}  // namespace

void LocalConsent::UpdateInformation(const ConsentRequest& request, Completion onUpdated) {
  consentApplies = asksEveryone || request.debugEeaGeography;
  After(0, [this, onUpdated] { onUpdated(updateError); }).Real();
}

void LocalConsent::ShowFormIfRequired(Completion onDismissed) {
  // A set `formError` is reported even if no form is needed; otherwise this passes on an empty
  // error.
  if (formError || CanRequestAds()) return onDismissed(formError);
  StandInSheet::Show<ConsentForm>().closed.Connect(*this, [onDismissed] { onDismissed(std::nullopt); });
}

// A refusal still allows adverts that are not personalised.
bool LocalConsent::CanRequestAds() const { return !consentApplies || Settings::Instance().HasKey(kAnswerKey); }

}  // namespace dravola
