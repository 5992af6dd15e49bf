/*
 * Lays out four counters in one pinned node and their plus buttons in another, because the two
 * need different depths. The button group is made in Start as a sibling of the bar, so the bar has
 * to hide, show and destroy it by hand through the handle. The energy button opens its panel
 * directly, while the gold and ruby buttons only raise a signal on the wallet.
 */
#include "game/wallet/balance_bar.h"

#include "game/ui/button.h"
#include "game/wallet/energy_controller.h"
#include "game/wallet/wallet.h"

namespace dravola {
namespace {

// The corners are left to the scene's own buttons.
constexpr float kLine = 52;
constexpr Vec2 kLevelPlace{-580, kLine}, kEnergyPlace{-225, kLine}, kGoldPlace{180, kLine}, kRubyPlace{565, kLine};
constexpr Vec2 kEnergySize{270, BalanceCounter::kSize.y};

// A "+" on a stub of plate, which continues a counter's own.
class PlusButton : public Button {
 public:
  PlusButton(std::string name, std::function<void()> action) : Button(std::move(name), Vec2(96), std::move(action)) {
    AddAt<Image>({-50, 0}, "ui/pill", Vec2{160, BalanceCounter::kSize.y}).SetDepth(-1);
    Face().Add<Image>("wallet/plus");
  }

  // For energy this gives x = -225 + 135 + 34 = -56, just past the counter's right end.
  static Vec2 After(Vec2 place, Vec2 counterSize) { return place + Vec2{counterSize.x / 2 + 34, 0}; }
};

// Energy is only sold to a player who has run out.
class EnergyOffer : public Node {
 public:
  EnergyOffer() : buyEnergyBtn(Add<PlusButton>("add_energy", EnergyController::OpenBuyEnergyPanel)) {}

 private:
  void Start() override { Update(); }
  // Only the child is switched off; this node stays active, so it goes on checking and can bring
  // the button back.
  void Update() override { buyEnergyBtn.SetActive(EnergyController::IsOutOfEnergy()); }

  Node& buyEnergyBtn;
};

}  // namespace

BalanceBar::BalanceBar() : Pinned(edge::kTop) {
  SetDepth(theme::kWalletDepth);
  AddAt<ExperienceCounter>(kLevelPlace);
  AddAt<EnergyController>(kEnergyPlace, kEnergySize);
  AddAt<BalanceCounter>(kGoldPlace, BalanceCounter::kGold);
  AddAt<BalanceCounter>(kRubyPlace, BalanceCounter::kRubies);
}

void BalanceBar::Start() {
  buttons = Parent()->Add<Pinned>(edge::kTop);
  buttons->name = "balances";
  // This comes to 199, over a page at 198 and under the pop-ups at 200.
  buttons->SetDepth(kUnderPlusDepth + 1);
  buttons->AddAt<EnergyOffer>(PlusButton::After(kEnergyPlace, kEnergySize));
  buttons->AddAt<PlusButton>(PlusButton::After(kGoldPlace, BalanceCounter::kSize), "add_gold",
                             [] { Wallet::Instance().goldWanted.Raise(); });
  buttons->AddAt<PlusButton>(PlusButton::After(kRubyPlace, BalanceCounter::kSize), "add_rubies",
                             [] { Wallet::Instance().rubiesWanted.Raise(); });
}

void BalanceBar::OnDestroy() {
  if (buttons) buttons->Destroy();
}

void BalanceBar::ShowButtons(bool shown) {
  // The handle is empty until Start has made the group.
  if (buttons) buttons->SetActive(shown);
}

}  // namespace dravola
