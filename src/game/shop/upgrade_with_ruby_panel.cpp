/*
 * Offers to cover missing gold with rubies, then takes the payment and runs the upgrade. The price
 * is worked out from the current gold both when it is shown and when it is paid, so a change of
 * balance in between is taken into account. When the gold suffices after all, the same button
 * takes gold alone.
 */
#include "game/shop/upgrade_with_ruby_panel.h"

#include "game/foundation/player/data_controller.h"
#include "game/online/analytics/firebase_trackings.h"
#include "game/wallet/wallet.h"
#include "platform/settings.h"

namespace dravola {

int TopUpPrice(int upgradeGold, int gold) {
  // The division rounds down, in the player's favour: 70 gold missing costs 3 rubies, not 4. With
  // 5 missing it would give 0, which max raises to 1.
  return gold >= upgradeGold ? 0 : std::max((upgradeGold - gold) / kGoldPerRuby, 1);
}

UpgradeWithRubyPanel& UpgradeWithRubyPanel::Init(int upgradeGold, std::function<void()> callback,
                                                 std::string upgradeDes) {
  return ShowPopup<UpgradeWithRubyPanel>(upgradeGold, std::move(callback), std::move(upgradeDes));
}

UpgradeWithRubyPanel::UpgradeWithRubyPanel(int upgradeGold, std::function<void()> callback, std::string upgradeDes)
    : Popup("top_up", UIType::UpgradeWithRubyPanel, Tr("top_up_title"), {960, 700}),
      upgradeGold(upgradeGold),
      aUpgradeUsingRuby(std::move(callback)),
      upgradeDestination(std::move(upgradeDes)),
      goldAmount(Body().AddAt<ProgressBar>({30, 70}, Vec2{560, 64}, "ui/bar_gold")),
      payBtn(AddButton("pay", "", theme::kGo, [this] { OnClickUpgrade(); })) {
  AddRays(Body(), {210, -110}, 330);
  Bob(Body().AddAt<Image>({-210, -110}, "heaps/rubies_2"), 6);
  Body().AddAt<Image>({210, -110}, "heaps/coins_3");
  auto& arrow = Body().AddAt<Image>({0, -100}, "ui/arrow", Vec2(110));
  arrow.rotation = -90;
  Throb(arrow);
  Body().AddAt<Image>({-260, 70}, "icons/coin");
  Body().AddAt<Label>({0, 190}, Tr("top_up_message"), theme::kBody, Vec2{800, 120});
  AddCloseButton();

  // The player may come back from the shop with more gold.
  DataController::Instance().onDataChange.Connect(*this, [this] { ShowPrice(); });
  ShowPrice();
}

void UpgradeWithRubyPanel::ShowPrice() {
  // Paying changes the data while the popup closes, and the price must not be redrawn from the
  // reduced balances.
  if (IsClosing()) return;
  const int gold = DataController::Instance().Gold();
  const int ruby = TopUpPrice(upgradeGold, gold);
  goldAmount.SetCount(gold, upgradeGold);
  payBtn.SetIcon(ruby > 0 ? "icons/ruby" : "icons/coin").SetText(ruby > 0 ? ruby : upgradeGold);
}

void UpgradeWithRubyPanel::OnClickUpgrade() {
  if (IsClosing()) return;
  DataController& data = DataController::Instance();
  const int ruby = TopUpPrice(upgradeGold, data.Gold());
  // Too few rubies leave the panel open and nothing charged, so the player can try again after
  // buying some.
  if (data.Ruby() < ruby) return Wallet::Instance().rubiesWanted.Raise();

  // Closing comes first, so the IsClosing checks turn away a second tap and redraws during the
  // payment.
  Close();
  data.AddRuby(-ruby);
  // For an upgrade of 500 with 430 gold, 3 rubies are taken and the gold ends at 0, not at -70.
  // With 600 gold no rubies are taken and 100 gold is left.
  data.SetGold(std::max(data.Gold() - upgradeGold, 0));
  aUpgradeUsingRuby();
  // Saved after the callback, so that the payment and the upgrade go into the same save.
  data.SaveData(true);
  if (ruby > 0) FirebaseTrackings::Instance().LogEventSpend(ruby, "ruby", upgradeDestination);
}

void UpgradeWithRubyPanel::OnHide() {
  // Paying calls Close directly and does not pass here, so a completed top-up is not noted as
  // declined.
  Settings::Instance().SetInt(stored::kDeclinedTopUp, 1);
  Close();
}

}  // namespace dravola
