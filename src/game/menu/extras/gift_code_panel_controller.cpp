/*
 * Takes a gift code through three layers of one pop-up, entry, processing and failure, and Show
 * switches between them. A claim moves to processing, which starts a timer, and sends the code. A
 * readable reply closes the pop-up and passes the gift on; an error, an unreadable reply or the
 * end of the timer leads to OnCheckFail, and from there the OK button leads back to entry or out.
 */
#include "game/menu/extras/gift_code_panel_controller.h"

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "game/foundation/audio_controller.h"
#include "game/foundation/player/data_controller.h"
#include "game/menu/extras/gift_code_respone.h"
#include "game/online/backend/api_controller.h"
#include "game/online/backend/failure_text.h"
#include "game/wallet/reward_panel_controller.h"
#include "platform/device.h"

namespace dravola {
namespace {

constexpr int kMostFailures = 5;
constexpr std::size_t kLongestCode = 32;
constexpr Vec2 kFieldSize{760, 104};
constexpr Vec2 kFieldPlace{0, 180};
// A little longer than a request may take.
constexpr double kPatience = 6;

}  // namespace

// Members are built in the header's order, so the three layers must stay declared ahead of the
// field and the label that are added to them.
GiftCodePanelController::GiftCodePanelController()
    : Popup("gift_code", UIType::SettingPanel, Tr("gift_code_title"), {1040, 720}),
      entryLayer(Body().Add()),
      processingLayer(Body().Add()),
      failLayer(Body().Add()),
      giftCodeIf(entryLayer.AddAt<TextField>(kFieldPlace, "code", kFieldSize - Vec2{50, 10}, theme::kFigure.Sized(48),
                                             Tr("gift_code_placeholder"), kLongestCode)),
      logTxt(failLayer.AddAt<Label>({0, 170}, Text(), theme::kBody.Colored(theme::kBad), Vec2{860, 170})),
      closeBtn(AddCloseButton()),
      claimBtn(AddButton("claim", Tr("claim"), theme::kGo, [this] { OnClickClaim(); })),
      retryBtn(AddButton("ok", Tr("ok"), theme::kNeutral, [this] { OnClickCloseFailLayer(); })) {
  closeSeconds = 0.4f;
  Body().position.y = 30;

  // Added after the text field, so it needs the depth of -1 to lie behind the text.
  entryLayer.AddAt<Image>(kFieldPlace, "ui/field", kFieldSize).SetDepth(-1);
  AddRays(entryLayer, {0, -110}, 380);
  Sway(entryLayer.AddAt<Image>({0, -110}, "notices/voucher"), 3, 3);
  entryLayer.AddAt<Label>({0, 72}, Tr("gift_code_message"), theme::kBody.Sized(36), Vec2{860, 80});

  auto& spinner = processingLayer.AddAt<Image>({0, -40}, "ui/spinner", Vec2(170));
  Spin(spinner, 1.2f);
  processingLayer.AddAt<Label>({0, 130}, Tr("gift_code_checking"), theme::kBody, Vec2{860, 80});

  auto& voucher = failLayer.AddAt<Image>({0, -90}, "notices/voucher");
  voucher.grey = true;
  failLayer.AddAt<Image>({140, -20}, "icons/cross", Vec2(140));
  // Comes last, because it switches parts of all three layers and the buttons on or off.
  Show(Layer::Entry);
}

void GiftCodePanelController::Show(Layer shown) {
  layer = shown;
  for (Node* part : {&entryLayer, &closeBtn, &claimBtn}) part->SetActive(layer == Layer::Entry);
  processingLayer.SetActive(layer == Layer::Processing);
  for (Node* part : {&failLayer, &retryBtn}) part->SetActive(layer == Layer::Failure);
  ArrangeButtons();
  if (layer == Layer::Processing) {
    Run(AwaitAnswer());
  } else {
    // Ends the wait in AwaitAnswer, which would otherwise report a failure after the answer has
    // come.
    StopRoutines();
  }
}

// While the back end is asked the pop-up stays: the code may be spent by now, and its gift would be lost.
void GiftCodePanelController::OnHide() {
  if (layer != Layer::Processing) Close();
}

void GiftCodePanelController::OnClickClaim() {
  // A tap while offline counts as a failure; one on an empty field is ignored.
  if (!Device::Instance().IsOnline()) return OnCheckFail(Tr("gift_code_no_internet"));
  if (giftCodeIf.Value().empty()) return;
  // Shown before the request goes out: if a callback came at once, this layer would otherwise
  // cover its result.
  Show(Layer::Processing);
  APIController::Instance().CheckGiftCode(giftCodeIf.Value(),
                                          Guard([this](const std::string& reply) { OnCheckSuccess(reply); }),
                                          Guard([this](const std::string& error) { OnCheckFail(FailureText(error)); }));
}

// When the back end turns our token down, neither callback comes.
Routine GiftCodePanelController::AwaitAnswer() {
  co_await RealSeconds(kPatience);
  OnCheckFail(Tr("gift_code_failed"));
}

// `layer` is not looked at, so a good reply that gets here after the timer has run out is still
// paid.
void GiftCodePanelController::OnCheckSuccess(const std::string& reply) {
  Reward gift;
  try {
    gift = GiftCodeRespone::Parse(reply, DataController::Instance().GetAllItemIds()).gift;
  } catch (const DataError& error) {
    log::Warning("{}", error.what());
    return OnCheckFail(Tr("gift_code_failed"));
  }
  StopRoutines();
  // Close is called directly, because OnHide refuses while the layer is Processing.
  Close();
  RewardPanelController::Init(std::move(gift));
}

void GiftCodePanelController::OnCheckFail(Text reason) {
  ++checkCount;
  PlaySfx("error");
  logTxt.SetText(std::move(reason));
  // The text is set by now and the layer becomes active here, so the wobble that follows is seen.
  Show(Layer::Failure);
  Wobble(failLayer);
}

// The count lasts as long as the pop-up: after the fourth failure OK leads back to the field, and
// after the fifth it closes the pop-up, once the player has had the reason on screen.
void GiftCodePanelController::OnClickCloseFailLayer() { checkCount >= kMostFailures ? Close() : Show(Layer::Entry); }

}  // namespace dravola
