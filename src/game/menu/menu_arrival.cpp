#include "game/menu/menu_arrival.h"

#include "game/events/harvest/orange_harvest_event_controller.h"
#include "game/events/pass/pass_season.h"
#include "game/foundation/audio_controller.h"
#include "game/foundation/catalogue/level_data_controller.h"
#include "game/foundation/player/data_controller.h"
#include "game/foundation/player/stored_keys.h"
#include "game/menu/account/log_out_controller.h"
#include "game/menu/account/login_panel_controller.h"
#include "game/menu/feedback/update_version_panel.h"
#include "game/menu/level_up_panel_controller.h"
#include "game/menu/main_menu_controller.h"
#include "game/menu/map/restaurant_collection.h"
#include "game/menu/popup_chain.h"
#include "game/menu/zones/zone_introduction.h"
#include "game/online/analytics/app_metrica_tracking.h"
#include "game/online/analytics/firebase_trackings.h"
#include "game/online/cloud/database_controller.h"
#include "game/wallet/reward_flights.h"
#include "platform/settings.h"

namespace dravola {
namespace {

constexpr float kLoadingFadeSeconds = 0.2f;
constexpr float kSettleSeconds = 0.75f;
constexpr float kFlightSeconds = 1.5f;
constexpr int kLevelUpRubies = 3;

constexpr LevelId kNoSaleLevel{1, 8};
// What the player had spent when the sale pack last gave way to the chain.
constexpr char kIapValueCache[] = "user_iap_value_CACHE";

// A player who is not signed in is spared the sale pack once early on, and once after every purchase.
bool SkipsSalePack(LevelId won) {
  Settings& settings = Settings::Instance();
  const float spent = settings.GetFloat(stored::kIapValue);
  if (settings.GetInt(stored::kLoginType) == kSocialLogin) return false;
  if (won != kNoSaleLevel && spent == settings.GetFloat(kIapValueCache)) return false;
  settings.SetFloat(kIapValueCache, spent);
  return true;
}

const OrangeHarvestEventController& Harvest() { return *FindOnStage<OrangeHarvestEventController>(); }

}  // namespace

Routine MenuArrival::Arrive() {
  co_await RealSeconds(kLoadingFadeSeconds);
  UpdateVersionPanel::ShowIfDue();
  ZoneIntroduction::ShowIfDue(menu.Map().Zone());
  co_await Seconds(kSettleSeconds);

  const std::optional<LevelData> won = LevelDataController::Instance().lastestPassedLevel;
  if (!won) {
    menu.isRewarding = false;
    ArriveWithoutWin();
    co_return;
  }
  hasCollected = true;
  Settings::Instance().DeleteKey(kAccountStatusChangedKey);
  // The event store has recorded its own win already, and such a win has no chain to go on with.
  if (IsEventChapter(won->chapter)) {
    menu.isRewarding = false;
    DataController::Instance().EndChain();
    co_return;
  }
  // Nothing to pay: a stopped game had collected it, and this visit goes on where that one stopped.
  const bool isResumed = !Collect(*won);
  if (const auto& chain = DataController::Instance().UnfinishedChain(); isResumed && chain) {
    menu.isOpenEventPanel = chain->eventPanelOpened;
  }
  co_await Seconds(kFlightSeconds);
  while (Harvest().IsCelebrating()) co_await NextFrame();
  menu.isRewarding = false;
  menu.isChainDue = true;
  menu.Map().RefreshKeys();
  // What opened meanwhile, the Christmas panel or the update prompt, closes before the next pop-up opens.
  WhenNoPopupIsUp(*this, [this, at = LevelId{won->chapter, won->id}, isResumed] { CarryOnAfter(at, isResumed); });
}

// The win stays in place during the visit, for the chain and the level map. The next visit must not find it.
void MenuArrival::OnDestroy() {
  if (hasCollected && LevelDataController::Exists()) LevelDataController::Instance().lastestPassedLevel.reset();
}

bool MenuArrival::Collect(const LevelData& won) {
  DataController& data = DataController::Instance();
  LevelDataController::Instance().collectedGold = 0;
  // The record holds the win until the save that pays it, so a visit that finds it struck off has nothing to pay.
  const std::optional<PendingWin> pending = data.PendingWinResult();
  if (!pending) return false;

  PlaySfx("reward");
  // The flights count up from the balances as they are, so they start before the payment.
  if (pending->gold != 0) FlyWinnings(won.chapter, pending->gold, pending->xp);
  data.CollectWin();
  if (pending->gold > 0) FirebaseTrackings::Instance().LogEventEarn(pending->gold, "gold", "win_level");
  return true;
}

void MenuArrival::FlyWinnings(int chapter, int gold, int xp) const {
  const Node* restaurant = menu.Map().GetRestaurantById(chapter);
  if (restaurant == nullptr) return;
  const Vec2 from = restaurant->WorldTapArea().Centre();
  IncreaseCoin(from, gold);
  if (event_pass::WantsTickets()) IncreaseEvPass(from, event_pass::kTicketsPerWin);
  IncreaseExp(from, xp);
}

void MenuArrival::CarryOnAfter(LevelId won, bool isResumed) {
  DataController& data = DataController::Instance();
  const int level = data.Level();
  if (std::exchange(menu.lastLevel, level) != level) AppMetricaTracking::Instance().LogEventLevelUp(level);
  if (data.PendingLevelUp()) {
    // Its claim runs the chain.
    ShowPopup<LevelUpPanelController>(level, kLevelUpRubies);
  } else if (isResumed || SkipsSalePack(won) || !OfferSalePack()) {
    // A resumed visit goes on with the chain: had the sale pack taken its place, nothing would be left to resume.
    menu.DisplayMenuPanel();
  } else {
    // It takes the chain's place.
    menu.isChainDue = false;
    data.EndChain();
  }
}

void MenuArrival::ArriveWithoutWin() {
  // The account's notice waits for the update prompt.
  if (LogOutController::IsDue() || LoginPanelController::IsRewardWaiting()) {
    WhenNoPopupIsUp(*this, [] {
      if (!LogOutController::ShowIfDue()) LoginPanelController::OpenIfDue();
    });
    return;
  }
  const DataController& data = DataController::Instance();
  // A level-up whose pop-up a stopped game had shown and not paid, in a record that does not name its win (one of an
  // older version): nothing follows it.
  if (data.PendingLevelUp()) {
    WhenNoPopupIsUp(*this,
                    [] { ShowPopup<LevelUpPanelController>(DataController::Instance().Level(), kLevelUpRubies); });
    return;
  }
  if (data.currentChapter <= 0) return ShowWelcomePopup(menu);

  const std::optional<LevelData>& lost = LevelDataController::Instance().currentLevel;
  if ((lost && IsEventChapter(lost->chapter)) || menu.lastLevel != data.Level() || Harvest().IsShowing()) return;
  // In its turn, after the update prompt or what else opened by itself meanwhile.
  WhenNoPopupIsUp(*this, [this] {
    const DataController& player = DataController::Instance();
    const bool needsMachine = player.CurrentRestaurant().IsMachineId(player.GetRecommendUpgradeId());
    menu.OpenDetailPanel(needsMachine ? DetailTab::Machines : DetailTab::Ingredients);
  });
}

}  // namespace dravola
