/*
 * Drives one overlay through three states: hidden, processing and failed. OpenTransactionOverlay
 * starts the processing state, and the store's signals end it through ShowStatus, which hides the
 * panel on success and turns it into a message on failure. `autoClose` is true just in the failed
 * state, and it decides whether the back key and later results have an effect. Hide is the way out
 * of both visible states and undoes what they set up.
 */
#include "game/shop/store/iap_transaction_status.h"

#include "game/ui/motion.h"
#include "game/ui/theme.h"

namespace dravola {
namespace {

constexpr int kUnderTheStoreSheet = 900;
constexpr float kFailureSeconds = 7;
constexpr double kDoubleTapSeconds = 0.25;
constexpr Vec2 kIconPlace{-280, 0};

// Hands OnHide to its owner instead of closing itself, so that the owner can ignore it while a
// purchase is being processed.
class Overlay : public UIView {
 public:
  explicit Overlay(std::function<void()> onBack) : onBack(std::move(onBack)) {}

  void OnHide() override { onBack(); }

 private:
  std::function<void()> onBack;
};

Text NameOf(PurchaseFailure failure) {
  switch (failure) {
    case PurchaseFailure::UserCancelled:
      return Tr("purchase_cancelled");
    case PurchaseFailure::PaymentDeclined:
      return Tr("purchase_declined");
    case PurchaseFailure::ProductUnavailable:
      return Tr("purchase_unavailable");
    // Shares the text after the switch, which also serves a value that is none of the enumerators.
    case PurchaseFailure::StoreUnreachable:
      break;
  }
  return Tr("purchase_unreachable");
}

}  // namespace

IAPTransactionStatus::IAPTransactionStatus()
    : panel(Add<Overlay>([this] {
        if (autoClose) Hide();
      })),
      dimmer(panel.Add<Veil>(theme::kDim)),
      board(panel.Add<Image>("ui/panel", Vec2{900, 420})),
      spinner(board.AddAt<Image>(kIconPlace, "icons/coin", Vec2(170))),
      cross(board.AddAt<Image>(kIconPlace, "icons/cross", Vec2(170))),
      transactionStatus(board.Add<Label>(Text(), theme::kFigure.Sized(64), Vec2{540, 90})),
      buyStatus(board.AddAt<Label>({100, 50}, Text(), theme::kBody.Sized(34), Vec2{540, 170})) {
  SetDepth(kUnderTheStoreSheet);
  dimmer.name = "purchase_status";
  spinner.Animate(1.4f, ease::Wave, [this](float width) { spinner.scale.x = width; }).Real().Loop();
  Hide();
  Store::Instance().purchaseCompleted.Connect(*this, [this](const Purchase&) { ShowStatus(std::nullopt); });
  Store::Instance().purchaseFailed.Connect(*this, [this](PurchaseFailure failure) { ShowStatus(failure); });
}

void IAPTransactionStatus::OpenTransactionOverlay() {
  // Clears what an earlier failure left behind. Its timer would otherwise close the new overlay,
  // and an `autoClose` still true would make ShowStatus ignore the new result.
  Hide();
  transactionStatus.SetText(Tr("purchase_processing"));
  transactionStatus.position = {100, 0};
  buyStatus.SetText({});
  spinner.SetActive(true);
  cross.SetActive(false);
  panel.SetActive(true);
  UIController::Instance().Register(UIType::none, panel);
}

// Its clocks are real, because rubies are also sold over a frozen level.
void IAPTransactionStatus::ShowStatus(std::optional<PurchaseFailure> failure) {
  // A failure on show is not replaced: until it is hidden, further results are dropped, a success
  // included.
  if (autoClose) return;
  if (!failure) return Hide();
  autoClose = true;
  transactionStatus.SetText(Tr("purchase_failed"));
  transactionStatus.position = {100, -95};
  buyStatus.SetText(Tr("purchase_failure_reason", NameOf(*failure)));
  spinner.SetActive(false);
  cross.SetActive(true);
  Wobble(cross);
  // Set here and emptied by Hide, so taps during processing do not close the overlay.
  dimmer.onTap = [this] { OnTapOverlay(); };
  After(kFailureSeconds, [this] { Hide(); }).Real().Key("close");
}

void IAPTransactionStatus::OnTapOverlay() {
  const double now = Time::Now(Pace::Real);
  // The exchange stores this tap's time and yields the previous one: taps at 10.0 and 10.2 are 0.2
  // seconds apart, under 0.25, and close the message. Hide empties `dimmer.onTap`, through which
  // this call came, so it is put off and not called directly.
  if (now - std::exchange(clickTimeStamp, now) < kDoubleTapSeconds) After(0, [this] { Hide(); }).Real().Key("close");
}

void IAPTransactionStatus::Hide() {
  autoClose = false;
  // Stops a pending close under this key, which could otherwise hit the next purchase's overlay.
  StopTweens("close");
  dimmer.onTap = {};
  panel.SetActive(false);
  UIController::Instance().Unregister(panel);
}

}  // namespace dravola
