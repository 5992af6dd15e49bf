/*
 * Runs the starter offer from one stored stamp, the start of the first window; both window ends
 * are worked out from it whenever they are needed. MakeFirstOffer sets the stamp and opens the
 * panel. The menu button keeps a copy of the current window's end, which CalculateTimeAndDisplay
 * renews after a purchase is granted and when the panel closes. The panel takes product, look and
 * end from the window that holds while it is being built, and keeps them until it closes.
 */
#include "game/shop/sales/starter_pack_controller.h"

#include <set>

#include "game/foundation/player/data_controller.h"
#include "game/foundation/record/time_stamp.h"
#include "game/online/analytics/firebase_trackings.h"
#include "game/shop/piggy/piggy_bank_btn_controller.h"
#include "game/shop/store/iap_silent_processer.h"
#include "game/shop/store/offers.h"
#include "game/shop/store/packs.h"
#include "game/shop/store/products.h"
#include "platform/settings.h"

namespace dravola {
namespace {

constexpr char kFirstCode[] = "starterpack";
constexpr char kSecondCode[] = "starterpack90";
constexpr char kOldPriceCode[] = "ruby3";
constexpr char kEvent[] = "starter_pack";
constexpr int kRubies = 200;
constexpr int kEnergyMinutes = 120;
constexpr int kOfEachBooster = 3;
constexpr float kLeastSpending = 0.1f;

double WindowStart() { return Settings::Instance().GetFloat(stored::kStarterPackStamp); }
double FirstWindowEnd() { return WindowStart() + IAPPackHelper::GetPackLifeTime(ProductId(kFirstCode)); }
// The second window follows straight on the first: with a start of 1000 and lifetimes of 600 and
// 300, say, they would end at 1600 and 1900.
double SecondWindowEnd() { return FirstWindowEnd() + IAPPackHelper::GetPackLifeTime(ProductId(kSecondCode)); }
bool IsSecondWindow() { return StarterPackController::ShouldOffer90PercentSale(); }
double WindowEnd() { return IsSecondWindow() ? SecondWindowEnd() : FirstWindowEnd(); }

Reward Contents() {
  Reward contents{.rubies = kRubies, .energyMinutes = kEnergyMinutes};
  const std::vector<int> listed = DataController::Instance().GetAllItemIds();
  // The set drops repeated ids, so no booster is given twice over. Both iterators have to come
  // from the one vector held in `listed`.
  for (const int id : std::set(listed.begin(), listed.end())) contents.items.push_back({id, kOfEachBooster});
  return contents;
}

void Report(const Reward& contents) {
  FirebaseTrackings::Instance().LogEventAction(kEvent, "buy_sucess", 1);
  ReportBoughtRubies(contents);
}

OfferLook Look() {
  if (IsSecondWindow()) return {"offers/starter", Color::Rgb(0xff8fb4), Color::Rgb(0x9a62e0)};
  return {"offers/starter", Color::Rgb(0x6cc4ff), Color::Rgb(0xff6a58)};
}

}  // namespace

void StarterPackController::RegisterOffers() {
  // Both products share one bought key, the one that CanDisplayPack reads, so the pack counts as
  // bought at either price.
  const Offer offer{
      .contents = Contents, .removesAds = true, .boughtKeys = {stored::kHasBoughtStarterPack}, .report = Report};
  for (const char* code : {kFirstCode, kSecondCode}) Offers::Instance().Register(ProductId(code), offer);
}

// Tests against the end of the second window for everybody, spender or not. Whoever needs the end
// that applies to this player has to check WindowEnd as well, as CalculateTimeAndDisplay does.
bool StarterPackController::CanDisplayPack() {
  return DataController::Instance().GetLevelState(kOpeningLevel.chapter, kOpeningLevel.level) > 0 &&
         UtcStamp() < SecondWindowEnd() && Settings::Instance().GetInt(stored::kHasBoughtStarterPack) == 0;
}

bool StarterPackController::ShouldOffer90PercentSale() {
  // A start of 0 means that no window was ever opened. This stays true after the second window has
  // run out; CanDisplayPack sets that limit.
  return WindowStart() != 0 && UtcStamp() > FirstWindowEnd() &&
         DataController::Instance().UserIapValue() < kLeastSpending;
}

void StarterPackController::MakeFirstOffer() {
  if (WindowStart() != 0) return;
  // Must come before the panel is opened, since the panel's constructor works out its end from
  // this stamp.
  Settings::Instance().SetFloat(stored::kStarterPackStamp, StoredStamp(UtcStamp()));
  OpenPackPanel();
}

void StarterPackController::OpenPackPanel() {
  if (FindOpenPopup<StarterPackPanelController>() != nullptr) return;
  FirebaseTrackings::Instance().LogEventAction(kEvent, "open", 1);
  Settings::Instance().SetFloat(kOpenedKey, static_cast<float>(UtcStamp()));
  ShowPopup<StarterPackPanelController>();
}

StarterPackController::StarterPackController()
    : starterPackBtn(Add<SideButton>("starter", "shop/starter_box", Text(), OpenPackPanel)),
      saleTag(starterPackBtn.Face()
                  .AddAt<Image>({56, -48}, "shop/burst", Vec2(78))
                  .Add<Label>(Text(), theme::kCaption.Sized(21), Vec2{60, 58})) {
  Sway(starterPackBtn.icon, 5, 2);
  // Reads the member at each call, so a new windowEnd shows without connecting the countdown
  // again.
  starterPackBtn.ShowCountdown([this] { return windowEnd - UtcStamp(); }, SaleTimeText);
  IAPSilentProcesser::Instance().granted.Connect(
      *this, [this](const std::string&, const Reward&) { CalculateTimeAndDisplay(); });
  CalculateTimeAndDisplay();
}

void StarterPackController::CalculateTimeAndDisplay() {
  windowEnd = WindowEnd();
  // These figures are fixed, while the panel's burst is worked out from store prices; a change of
  // price has to be made here too.
  saleTag.SetText(Tr("sale_percent_off", IsSecondWindow() ? 90 : 80));
  // For a player who has spent 0.1 or more, windowEnd is the end of the first window, so the
  // second test hides the button while CanDisplayPack still holds.
  starterPackBtn.SetActive(CanDisplayPack() && UtcStamp() < windowEnd);
}

StarterPackPanelController::StarterPackPanelController()
    : SalePanel("starter_pack", UIType::StarterPackPanel, Tr("starter_title"), Look(),
                {ProductId(IsSecondWindow() ? kSecondCode : kFirstCode), ProductId(kOldPriceCode), WindowEnd(),
                 StarterCountdownText}) {}

void StarterPackPanelController::OnHide() {
  // Both a purchase and the player can close the panel, and what follows must run only once.
  if (IsClosing()) return;
  Close();
  if (auto* button = FindOnStage<StarterPackController>()) button->CalculateTimeAndDisplay();
  if (auto* piggy = FindOnStage<PiggyBankBtnController>()) piggy->ShowIntroTutorialOnce();
}

}  // namespace dravola
