/*
 * Opens a place to get rubies during a level: the full shop or a small popup of packs, as the
 * player data's isShopGamePlay says. The balance button that other panels add leads to the same
 * Open.
 */
#include "game/level/boosters/game_play_buy_ruby.h"

#include "engine/widgets/pinned.h"
#include "game/foundation/player/data_controller.h"
#include "game/shop/stalls/shop_cards.h"
#include "game/shop/stalls/shop_controller.h"
#include "game/shop/store/iap_silent_processer.h"
#include "game/ui/prize_card.h"
#include "game/wallet/balance_counter.h"

namespace dravola {

void GamePlayBuyRuby::Open() {
  if (DataController::Instance().isShopGamePlay == 1) return ShopGamePlayController::OpenShopPanel(ShopTab::Packages);
  // Repeated taps do not stack popups: a second one opens only after the first is gone.
  if (FindOpenPopup<GamePlayBuyRuby>() == nullptr) ShowPopup<GamePlayBuyRuby>();
}

GamePlayBuyRuby::GamePlayBuyRuby() : Popup("buy_rubies", UIType::BuyRubyPanel, Tr("level_rubies_title"), {940, 780}) {
  const auto packs = MiniShopPacks();
  for (std::size_t i = 0; i < packs.size(); ++i) {
    Body().AddAt<ShopRubyBtnController>({RowPlace(i, packs.size(), 390), 24}, *packs[i], ShopKind::LevelMini);
  }
  // Neither argument is looked at, so whatever grant is announced closes the popup, not just that
  // of a pack shown here.
  IAPSilentProcesser::Instance().granted.Connect(*this, [this](const std::string&, const Reward&) { Close(); });
  AddCloseButton();
}

void AddRubyBalance(Node& panel) {
  // The offset counts from the top right corner, so it leads left and down.
  auto& button =
      panel.Add<Pinned>(edge::kTopRight).AddAt<Button>({-190, 190}, "rubies", Vec2{320, 100}, GamePlayBuyRuby::Open);
  button.Face().Add<BalanceCounter>(BalanceCounter::kRubies);
  button.Face().AddAt<Image>({BalanceCounter::kSize.x / 2, 0}, "icons/plus", Vec2(66));
}

}  // namespace dravola
