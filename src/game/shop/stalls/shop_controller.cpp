/*
 * Builds the stall with its three tabs, and fills each shelf when its tab is first chosen. Opening
 * goes through OpenOn, which finds or shows the popup and then calls Init; tapping a tab calls
 * Init as well. Init has Stock build a shelf that doesn't exist yet, then shows that one and hides
 * the others. The two shops differ in their kind, which decides the extra cards, and in what they
 * do around this.
 */
#include "game/shop/stalls/shop_controller.h"

#include "game/foundation/player/data_controller.h"
#include "game/shop/gifts/free_coin_panel_controller.h"
#include "game/shop/gifts/ruby_videos.h"
#include "game/shop/stalls/shop_item_btn_controller.h"
#include "game/shop/stalls/shop_video_controller.h"
#include "game/shop/store/iap_silent_processer.h"
#include "game/ui/prize_card.h"
#include "game/wallet/balance_counter.h"

namespace dravola {
namespace {

constexpr float kCloseActionDelay = 0.15f;

struct TabLook {
  ShopTab tab;
  const char* name;
  const char* titleKey;
  const char* icon;
  const char* awning;
};

// An entry and its stall share an index, so the number of entries has to match the size of
// `stalls`.
constexpr std::array<TabLook, 3> kTabs{{
    {ShopTab::Packages, "packages", "shop_packages", "icons/gift", "shop/awning_red"},
    {ShopTab::Boosters, "boosters", "shop_boosters", "icons/item_120000", "shop/awning_teal"},
    {ShopTab::Rubies, "rubies", "shop_rubies", "icons/ruby", "shop/awning_violet"},
}};

constexpr theme::ButtonLook kChosenTab{"shop/tab_chosen", ""};
constexpr theme::ButtonLook kOtherTab{"shop/tab_other", ""};

template <class Shop>
Shop& OpenOn(ShopTab tab) {
  Shop* open = FindOpenPopup<Shop>();
  Shop& shop = open != nullptr ? *open : ShowPopup<Shop>();
  // Needed for a new shop too, since the constructor chooses no tab and stocks no shelf.
  shop.Init(tab);
  return shop;
}

}  // namespace

ShopPanel::ShopPanel(UIType type, ShopKind kind)
    : Popup("shop", type), kind(kind), awning(Body().AddAt<Image>({0, -350})) {
  Body().Add<Image>("shop/stall").SetDepth(-1);
  awning.SetDepth(1);
  awning.AddAt<Image>({0, -12}, "shop/sign").Add<Label>(Tr("shop_title"), theme::kTitle, Vec2{340, 84});
  awning.AddAt<PictureButton>({840, -20}, "close", "ui/close", Vec2(104), [this] { OnHide(); });
  for (std::size_t i = 0; i < kTabs.size(); ++i) {
    const TabLook& look = kTabs[i];
    // Holding a reference is fine because kTabs lives as long as the program. Init is virtual, so
    // a tap reaches the subclass's version.
    const auto choose = [this, &look] { Init(look.tab); };
    stalls[i].button = &Body().AddAt<TextButton>({RowPlace(i, kTabs.size(), 450), 446}, std::string("tab_") + look.name,
                                                 Tr(look.titleKey), kOtherTab, choose, Vec2{420, 110});
    stalls[i].button->SetIcon(look.icon);
  }
}

void ShopPanel::Init(ShopTab tab) {
  for (std::size_t i = 0; i < kTabs.size(); ++i) {
    Stall& stall = stalls[i];
    const bool isChosen = kTabs[i].tab == tab;
    // A new shop opened at Rubies stocks only the third shelf; the first two stay null, and are
    // skipped below, until their tabs are chosen.
    if (isChosen && stall.shelf == nullptr) stall.shelf = &Stock(tab, kTabs[i].name);
    if (isChosen) awning.SetPicture(kTabs[i].awning);
    if (stall.shelf != nullptr) stall.shelf->SetActive(isChosen);
    stall.button->SetLook(isChosen ? kChosenTab : kOtherTab);
  }
}

Shelf& ShopPanel::Stock(ShopTab tab, const char* name) {
  const DataController& data = DataController::Instance();
  auto& shelf = Body().AddAt<Shelf>({0, 52}, name);
  // Stays hidden while the cards go in. Init then switches it on, so the shelf's OnEnable finds
  // its cards there to pop in.
  shelf.SetActive(false);
  // Raised before the switch adds any card, which is what puts the listeners' cards first.
  if (kind == ShopKind::Menu) ShopStalls::Instance().stallBuilding.Raise(tab, shelf);
  switch (tab) {
    case ShopTab::Packages:
      for (const Package& package : Packages()) shelf.AddCard<ShopPackController>(package, kind);
      if (data.RemoveAds() == 0) shelf.AddCard<ShopRemoveAds>();
      break;
    case ShopTab::Boosters:
      // Each card gets the shelf as well, so that it can scroll itself into view.
      for (const int itemId : data.GetAllItemIds()) shelf.AddCard<ShopItemBtnController>(itemId, shelf);
      break;
    case ShopTab::Rubies:
      if (kind == ShopKind::Menu) shelf.AddCard<ShopVideoController>();
      for (const RubyPack& pack : RubyPacksOnSale()) shelf.AddCard<ShopRubyBtnController>(pack, kind);
      break;
  }
  return shelf;
}

ShopController& ShopController::OpenShopPanel(ShopTab tab) { return OpenOn<ShopController>(tab); }

ShopController::ShopController() : ShopPanel(UIType::ShopPanel, ShopKind::Menu) {
  IAPSilentProcesser::Instance().granted.Connect(
      *this, [this](const std::string&, const Reward&) { isPurchasedInapp = true; });
}

void ShopController::Init(ShopTab tab) {
  isPurchasedInapp = false;
  ShopPanel::Init(tab);
}

void ShopController::OnHide() {
  // A second call during closing would otherwise schedule the steps below twice.
  if (IsClosing()) return;
  Close();
  After(kCloseActionDelay, [this] {
    // Comes before the offer, so that the checks in OfferRubyReward see whatever this callback has
    // opened.
    if (onShopClose) onShopClose();
    OfferRubyReward();
  }).Real();
}

void ShopController::OfferRubyReward() const {
  const UIController& ui = UIController::Instance();
  // The offer is made only with no purchase noted, no other popup on the stack and going back
  // allowed.
  if (isPurchasedInapp || ui.StackLenght() > 0 || !ui.CanBack()) return;
  FreeCoinPanelController::Spawn(Gift::Rubies, DrawVideoRubies());
}

void ShopGamePlayController::OpenShopPanel(ShopTab tab) { OpenOn<ShopGamePlayController>(tab); }

ShopGamePlayController::ShopGamePlayController() : ShopPanel(UIType::BuyRubyPanel, ShopKind::Level) {
  Body().AddAt<BalanceCounter>({560, -478}, BalanceCounter::kRubies);
}

}  // namespace dravola
