/*
 * Picks the sale pack for the menu button once, at construction, and decides when a sale or the
 * starter pack may open unasked. Each of the two has its own opening stamp in Settings: up to six
 * hours after it the offer stays closed, from then to twelve it needs a good moment, and after
 * twelve time alone is enough. Opening the sale panel, by tap or by rule, writes the sale's stamp
 * anew.
 */
#include "game/shop/sales/packs_logic_controller.h"

#include "game/foundation/player/data_controller.h"
#include "game/foundation/player/player_classify_controller.h"
#include "game/shop/sales/starter_pack_controller.h"
#include "platform/settings.h"

namespace dravola {
namespace {

constexpr char kSaleOpenedKey[] = "pack_timestamp";
constexpr double kShortestGap = 21600;
constexpr double kLongestGap = 43200;
constexpr int kResultsBeforeOffer = 3;

int PayerClass() { return PlayerClassifyController::Instance().GetPlayerClassifyLevel(); }
double SecondsSince(const char* key) { return UtcStamp() - Settings::Instance().GetFloat(key); }

bool CheckWinLoseOpenCondition() {
  const PlayerClassifyController& player = PlayerClassifyController::Instance();
  // Three wins or three losses are needed; two of each give 2 and do not suffice.
  return std::max(player.winCount, player.loseCount) >= kResultsBeforeOffer;
}

// Between the two gaps an offer waits for a player who has been playing hard.
bool IsGoodMoment(const char* openedKey) {
  return CheckWinLoseOpenCondition() || DataController::Instance().Energy() < 1 ||
         SecondsSince(openedKey) > kLongestGap;
}

bool IsStartersTurn() {
  return StarterPackController::CanDisplayPack() && SecondsSince(StarterPackController::kOpenedKey) > kShortestGap;
}

bool IsSaleDue() {
  return PayerClass() > 0 && SecondsSince(kSaleOpenedKey) > kShortestGap && IsGoodMoment(kSaleOpenedKey);
}

Text TitleOf(SalePack pack) {
  return Tr(std::array{"sale_title", "sale_title_cut", "sale_title_last"}.at(pack.discount));
}

OfferLook LookOf(SalePack pack) {
  // One entry for each discount step, 0 to 2; at() throws beyond.
  constexpr std::array kBoards{Color::Rgb(0x5fd3c4), Color::Rgb(0xffb347), Color::Rgb(0xb48af0)};
  constexpr std::array kRibbons{Color::Rgb(0xff6a58), Color::Rgb(0x4a9df0), Color::Rgb(0xf0508c)};
  return {pack.slot % 2 == 0 ? "offers/picnic" : "offers/banquet", kBoards.at(pack.discount),
          kRibbons.at(pack.discount)};
}

}  // namespace

PackPanelController::PackPanelController(SalePack pack)
    : SalePanel("sale_pack", UIType::SalePackPanel, TitleOf(pack), LookOf(pack),
                {pack.PackId(), pack.OldPackId(), pack.WindowEnd()}) {}

PacksLogicController::PacksLogicController() : activePack(ChooseActivePack(PayerClass())) {
  if (!activePack) return;
  auto& button = Add<SideButton>("sale", activePack->discount == 0 ? "shop/bundle_2" : "shop/bundle_3", Text(),
                                 [this] { OnClickOpenPackPanel(); });
  // The end is captured as a number, so the clock does not work it out again from Settings each
  // time.
  button.ShowCountdown([end = activePack->WindowEnd()] { return end - UtcStamp(); }, SaleTimeText);
  Throb(button.Face().AddAt<Image>({50, -54}, "shop/sale_badge"), 0.12f, 1.4f);
  Sway(button.icon, 5, 2.2f);
}

void PacksLogicController::OnClickOpenPackPanel() const {
  if (PayerClass() == 0) return;
  Settings::Instance().SetFloat(kSaleOpenedKey, static_cast<float>(UtcStamp()));
  // With no pack active there is no button, but the menu can still get here by rule; the panel
  // then shows the first pack of the player's class.
  ShowPopup<PackPanelController>(activePack.value_or(SalePack::FirstOf(PayerClass())));
}

bool PacksLogicController::CanOpenPackPanel() {
  return IsStartersTurn() && IsGoodMoment(StarterPackController::kOpenedKey) && IsSaleDue();
}

void PacksLogicController::CheckAndOpenPackPanel() const {
  if (IsStartersTurn()) {
    // A starter pack in its turn holds the sale back: if the moment is not good, nothing opens,
    // even when a sale is due.
    if (IsGoodMoment(StarterPackController::kOpenedKey)) StarterPackController::OpenPackPanel();
  } else if (IsSaleDue()) {
    OnClickOpenPackPanel();
  }
}

}  // namespace dravola
