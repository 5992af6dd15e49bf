/*
 * Carries a level from banner to result in one routine, LevelLoop, which waits in turn on Play,
 * OfferRescue and EndGame. They share the score with its tally, and they hand on the time scale:
 * Play leaves it at 0 and the loop sets it back to 1. Answers to an offer arrive as signals that
 * change the score and raise itemUsed, and from that count the loop learns whether to play on.
 */
#include "game/level/game_controller.h"

#include <fmt/core.h>

#include "game/dining/customers/customer_controller.h"
#include "game/dining/customers/customer_factory.h"
#include "game/foundation/audio_controller.h"
#include "game/foundation/catalogue/item_type.h"
#include "game/foundation/catalogue/level_data_controller.h"
#include "game/foundation/message_manager.h"
#include "game/foundation/player/data_controller.h"
#include "game/foundation/player/player_classify_controller.h"
#include "game/foundation/scenes/scene_controller.h"
#include "game/kitchen/kitchen.h"
#include "game/kitchen/machines/machine.h"
#include "game/level/boosters/game_play_buy_ruby.h"
#include "game/level/boosters/ice_cream_item.h"
#include "game/level/boosters/pudding_item_controller.h"
#include "game/level/hud/goals_target.h"
#include "game/level/hud/idle_hand.h"
#include "game/level/hud/level_hud.h"
#include "game/level/level_result.h"
#include "game/level/panels/pause_panel_controller.h"
#include "game/level/rescue/end_game_item_panel.h"
#include "game/online/adverts/ads_controller.h"
#include "game/wallet/wallet.h"

namespace dravola {
namespace {

// The first wave is called 3 seconds in, slightly before the opening banner removes itself at 3.2.
constexpr float kOpeningSeconds = 3;
// For the last customer's coins to arrive.
constexpr float kLastCustomerSeconds = 1;
constexpr float kWindDownSeconds = 0.35f;
constexpr float kAboutToBurnSeconds = 1;
constexpr float kOfferPollSeconds = 0.1f;

}  // namespace

// Members are built in the order of their declaration. The score and the display are made from
// levelData, and the pudding button is made by the display, so that order must be kept.
GameController::GameController(const Kitchen& kitchen)
    : levelData(CurrentLevel()),
      kitchen(kitchen),
      isTut(kitchen.File().IsTutorial()),
      score{levelData, LevelTally::Instance()},
      hud(Add<LevelHud>(levelData, [this] { OnClickPause(); })),
      pudding(hud.AddBooster<PuddingItemController>()),
      itemPanel(Add<EndGameItemPanel>()) {
  SetDepth(theme::kHudDepth);
  hud.AddBooster<IceCreamItem>(isTut);
  if (!isTut) idleHand = &Add<IdleHand>(kitchen);
  if (DataController::Instance().IsTestUser()) hud.AddCheatButton([this] { OnClickCompleteLevel(); });

  score.tally.objectiveIcon = hud.goal.Icon();
  score.tally.propArrived.Connect(*this, [this] { hud.goal.ScaleObjecttiveIcon(score.Gain()); });
  itemPanel.accepted.Connect(*this, [this](int itemId, int amount) { OnRescueAccepted(itemId, amount); });
  itemPanel.declined.Connect(*this, [this] { OnPlayerCancelItemPanel(); });
  Wallet::Instance().rubiesWanted.Connect(*this, GamePlayBuyRuby::Open);
  // Gaining focus calls Pause just as losing it does. CanPause turns the call away while time is
  // already frozen.
  Stage::Instance().focusChanged.Connect(*this, [this](bool /*hasFocus*/) { Pause(); });
  UIController::Instance().HandleBackKey(*this, [this] { Pause(); });
}

void GameController::OnEnable() {
  UIController::Instance().ClearStack();
  AudioController::Instance().PlayMusic(kitchen.File().kitchen["music"].As<std::string>(), true);
  hud.DisplayActiveIcon();
  ReportLevelStart(levelData);
  if (isTut) {
    // The back key stays off until ManualStartGameLoop turns it on and starts the loop.
    UIController::Instance().SetCanBack(false);
  } else {
    Run(LevelLoop());
  }
}

// The player may leave while the banner or a tutorial holds the back key, or just as something freezes the game.
void GameController::OnDestroy() {
  UIController::Instance().SetCanBack(true);
  Time::SetScale(1);
}

void GameController::ManualStartGameLoop() {
  UIController::Instance().SetCanBack(true);
  Run(LevelLoop());
}

Routine GameController::LevelLoop() {
  Add<GoalsTarget>(levelData, isTut);
  co_await Seconds(kOpeningSeconds);
  ReportProgress(levelData);
  CustomerFactory::Instance().SpawnWave();
  // A round is repeated only if itemUsed grew during the offer. Going from 1 to 2 plays on, while
  // a refusal leaves it at 1 and ends the level. Once it stands at 3, or when the level is won, no
  // offer is made and the loop ends too.
  for (bool isRescued = true; isRescued;) {
    co_await Play();
    const int usedBefore = itemUsed;
    if (itemUsed < kMostRescues && !score.IsWon()) co_await OfferRescue();
    isRescued = itemUsed > usedBefore;
    // Play left the time scale at 0, and without this the next round would begin frozen.
    Time::SetScale(1);
  }
  co_await EndGame();
}

// Ends with the game frozen.
Routine GameController::Play() {
  score.tally.isPlaying = true;
  do {
    co_await NextFrame();
    // The level's clock stands still under a pudding, although frames and the checks below go on.
    if (!pudding.IsPuddingActive()) score.playTime += Time::Delta();
    if (CanSpawnNewWave()) CustomerFactory::Instance().SpawnWave();
    DisplayGameLimit();
  } while (score.CheckGameLimit() && score.CheckGameCondition());

  // The extra second is given only when a customer limit has run out, and isPlaying is still set
  // during it. A condition broken before that goes straight to the wind-down.
  if (levelData.LimitType() == LimitKind::Customers && !score.CheckGameLimit()) co_await Seconds(kLastCustomerSeconds);
  score.tally.isPlaying = false;
  co_await Seconds(kWindDownSeconds);
  // A pause or a hint that began in this very frame comes first.
  while (Time::Scale() == 0) co_await NextFrame();
  Time::SetScale(0);
}

// Time is frozen here, so the answer is polled in real time, and the routine goes on up to a tenth
// of a second after it.
Routine GameController::OfferRescue() {
  // Set before the panel opens, so that an answer given at once is not overwritten.
  waiting = true;
  itemPanel.Init(RescueOffer::For(levelData, !score.CheckGameCondition()));
  while (waiting) co_await RealSeconds(kOfferPollSeconds);
}

Routine GameController::EndGame() {
  // Time is running again at this point, so this flag is what keeps CanPause from letting a pause
  // panel in over the ending.
  isEndGame = true;
  Add<Veil>();  // nothing more is tapped, neither station nor booster
  if (idleHand) idleHand->SetActive(false);
  CustomerFactory::Instance().StopSpawn();
  LevelDataController& catalogue = LevelDataController::Instance();
  // The list is copied before ConsumeItems is called, so that the result still gets the boosters
  // the level was played with.
  activeItems.insert(activeItems.end(), catalogue.items.begin(), catalogue.items.end());
  catalogue.ConsumeItems();
  MessageManager::Instance().SendMessage({DazozodMessageType::OnGameEnd});
  const bool isWin = score.IsWon();
  if (!score.tally.isEvent) PlayerClassifyController::Instance().SaveGameResult(isWin, itemUsed > 0);
  hud.goal.UpdateObjectiveGain(score.Gain());
  // This wait is in real time, so it ends even if something has frozen the game meanwhile; the
  // next line then lets time run for the result.
  co_await RealSeconds(kWindDownSeconds);
  Time::SetScale(1);
  ConcludeLevel(score, isWin, activeItems);
}

bool GameController::CanSpawnNewWave() const {
  // Only a level limited by time refills itself, once the factory has finished its wave and while
  // time remains. A level limited by customers gets its first wave and whatever a rescue adds.
  return !CustomerFactory::Instance().IsWorking() && levelData.LimitType() == LimitKind::Seconds &&
         score.CheckGameLimit();
}

void GameController::DisplayGameLimit() { hud.limit.Show(score.RemainingLimit(), score.TotalLimit()); }

// An id that is neither seconds nor customers counts as a second chance.
void GameController::OnRescueAccepted(int itemId, int amount) {
  if (itemId == ItemType::Add_Seconds) return OnClickAddSeconds(amount);
  if (itemId == ItemType::Add_Customers) return OnClickAddCustomer(amount);
  OnClickSecondChance();
}

// Clearing waiting releases OfferRescue at its next poll. The count and the bonus change within
// the same call, so the loop finds them in place when it resumes. The other two rescues rely on
// this as well.
void GameController::OnClickAddSeconds(int seconds) {
  waiting = false;
  ++itemUsed;
  score.bonusTime += seconds;
  activeItems.push_back(ItemType::Add_Seconds);
}

void GameController::OnClickAddCustomer(int customers) {
  waiting = false;
  ++itemUsed;
  score.bonusCustomer += customers;
  // Raising the limit alone would bring nobody, because CanSpawnNewWave refuses levels limited by
  // customers.
  CustomerFactory::Instance().SpawnAdditionWave(customers);
  activeItems.push_back(ItemType::Add_Customers);
}

void GameController::OnClickSecondChance() {
  waiting = false;
  ++itemUsed;
  LevelTally& tally = score.tally;
  if (levelData.ConditionType() == ConditionKind::NoBurnedFood) {
    for (Machine* machine : kitchen.Machines()) {
      // Food that would burn right after the rescue is reset along with the burned. A finished
      // machine with 0.8 seconds left goes back to work, and one with 3 seconds left is untouched.
      const bool isAboutToBurn =
          machine->State() == MachineStates::Completed && machine->TimeRemain() <= kAboutToBurnSeconds;
      if (isAboutToBurn || machine->State() == MachineStates::Burned) machine->BackToWorkingStatus();
    }
    tally.burnedFoods.clear();
  } else if (levelData.ConditionType() == ConditionKind::NoLostCustomer) {
    // The loop walks a copy, so it stays valid if OnUseSecondChance changes the factory's list.
    for (CustomerController* customer : std::vector(CustomerFactory::Instance().ActiveCustomers())) {
      customer->OnUseSecondChance();
    }
    tally.totalUnservedCustomer = 0;
  }
  tally.throwFoods.clear();
  tally.isSentMessage = false;
}

// Whoever has frozen the game will also set it going again, which must not happen under the pause panel.
bool GameController::CanPause() const {
  return Time::Scale() != 0 && !isEndGame && !SceneController::Instance().IsSwitching();
}

void GameController::Pause() {
  if (!CanPause()) return;
  auto& pausePanel = ShowPopup<PausePanelController>(
      levelData, fmt::format("{}/{}", score.Gain(), levelData.Objective()), score.RemainingLimit());
  // Boosters may have been switched on from the panel, so the icons are lined up again when it
  // closes.
  pausePanel.closed.Connect(*this, [this] { hud.DisplayActiveIcon(); });
}

// Only the button leads to an advert; the back key and a change of focus go to Pause directly. The
// check is made here too, so that a refused pause offers none.
void GameController::OnClickPause() {
  if (!CanPause()) return;
  DataController::Instance().posiAdsShow = "PausePanel";
  Pause();
  AdsController::Instance().OfferInterstitial(levelData.chapter, levelData.id, AdMoment::Pause, "pause_panel", {});
}

}  // namespace dravola
