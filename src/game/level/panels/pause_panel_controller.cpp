/*
 * Stops the game's clock while the player picks boosters or decides to leave. Ticks only collect
 * ids in `activeItems`; OnClickContinue turns them into active, spent boosters and restarts the
 * clock. Leaving goes through one question, or two while a harvest is running, and Warn reuses the
 * same board and buttons for each. LeaveLevel then restarts the clock and reports the exit.
 */
#include "game/level/panels/pause_panel_controller.h"

#include "game/events/harvest/harvest_look.h"
#include "game/events/harvest/harvest_run.h"
#include "game/foundation/audio_controller.h"
#include "game/foundation/catalogue/level_data_controller.h"
#include "game/level/boosters/booster_stock.h"
#include "game/level/boosters/game_play_buy_item_panel_controller.h"
#include "game/level/boosters/game_play_item_btn.h"
#include "game/level/hud/level_terms.h"
#include "game/level/panels/chef_scenes.h"
#include "game/level/panels/way_out.h"
#include "game/online/analytics/firebase_trackings.h"
#include "game/online/backend/api_controller.h"
#include "game/ui/prize_card.h"

namespace dravola {
namespace {

constexpr Vec2 kBoardSize{1040, 740};
constexpr char kSource[] = "pause_panel";

}  // namespace

// The level is kept by reference, so it must outlive the panel.
PausePanelController::PausePanelController(const LevelData& level, Text goalFigure, Text limitFigure)
    : Popup("pause_panel", UIType::PauseGamePanel, Tr("level_title", level.id), kBoardSize),
      level(level),
      page(Body().Add()),
      exitBtn(AddButton("exit", Tr("level_leave"), theme::kStop, [this] { OnClickExit(); })),
      continueBtn(AddButton("continue", Tr("continue"), theme::kGo, [this] { OnClickContinue(); })) {
  page.AddAt<LevelTerms>({0, -138}, level, std::move(goalFigure), std::move(limitFigure)).SetScale(0.92f);
  AddBoosters();
}

void PausePanelController::OnEnable() {
  Popup::OnEnable();
  // Time stands still from here until OnClickContinue or LeaveLevel sets the scale back to 1.
  Time::SetScale(0);
}

void PausePanelController::AddBoosters() {
  auto& shelf = page.AddAt<Image>({0, 136}, "ui/inset", Vec2{920, 250});
  for (std::size_t i = 0; i < kLevelLongBoosters.size(); ++i) {
    const int itemId = kLevelLongBoosters[i];
    auto& button = shelf.AddAt<GamePlayItemBtn>({RowPlace(i, kLevelLongBoosters.size(), 220), 4}, itemId);
    // Ticking spends nothing yet, and unticking takes the id out again. `itemId` is captured by
    // value, since the handlers outlive the loop.
    button.toggled.Connect(*this, [this, itemId](bool isTicked) { isTicked ? AddItem(itemId) : RemoveItem(itemId); });
    button.onClickBuy.Connect(*this, [itemId] { GamePlayBuyItemPanelController::Spawn(itemId); });
  }
}

void PausePanelController::OnClickContinue() {
  // Without this check, a second call while the panel closes would spend the ticked boosters
  // again.
  if (IsClosing() || isLeaving) return;
  Time::SetScale(1);
  // This is the only place where ticked boosters are spent, so leaving the level costs none of
  // them.
  for (const int itemId : activeItems) {
    FirebaseTrackings::Instance().LogEventAction(kSource, "boost", itemId);
    LevelDataController::Instance().AddItem(itemId);
    SpendBooster(itemId);
    ReportBooster(itemId);
  }
  if (!activeItems.empty()) PlaySfx("booster");
  Close();
}

void PausePanelController::OnClickExit() {
  Warn("icons/energy", Tr("level_leave_warning"), [this] { OnClickQuitPopup1(); });
}

void PausePanelController::OnClickQuitPopup1() {
  // With no harvest running, the first yes is enough and no life is at stake. Otherwise a second
  // page asks, and only its yes reaches OnClickQuit.
  if (!harvest::IsRunning()) return LeaveLevel(false);
  Warn(harvest::CanPicture(harvest::Lives()), Tr("harvest_leave_warning"), [this] { OnClickQuit(); });
}

void PausePanelController::OnClickQuit() { LeaveLevel(true); }

void PausePanelController::Warn(std::string_view picture, Text warning, std::function<void()> onConfirm) {
  PlaySfx("popup_open");
  // Removes the terms and the booster shelf for good, or the previous question. `activeItems` is
  // kept, so staying still switches on what was ticked before.
  page.DestroyChildren();
  AddPlea(page, picture, std::move(warning));
  Title()->SetText(Tr("level_leave_title"));
  continueBtn.SetText(Tr("level_stay"));
  // The exit button now means yes and the continue button means stay; the latter keeps its action,
  // so it resumes the level from any question.
  exitBtn.name = "quit";
  // A double tap on the button must not answer the question that its first half has asked.
  exitBtn.action = [] {};
  // Needs real time: at a time scale of 0, a delay in game time would not run out and the button
  // would stay dead.
  After(0.3f, [this, onConfirm = std::move(onConfirm)] { exitBtn.action = onConfirm; }).Real();
  Body().Play("Appear");
}

// The energy that the level cost is not given back. Until the game is on its way, the level stands as it was.
void PausePanelController::LeaveLevel(bool costsLife) {
  if (isLeaving) return;
  isLeaving = LoadMainMenu();
  if (!isLeaving) return;
  // Reached only once the menu is loading, so a failed exit takes no life and leaves the level
  // paused.
  if (costsLife) harvest::CountQuit();
  Time::SetScale(1);
  LevelDataController::Instance().ConsumeItems();
  FirebaseTrackings::Instance().LogEventAction(kSource, "quit_level", 1);
  APIController::Instance().LogLevel(level.chapter, level.id, LevelMilestone::Quit);
  LoadMainMenu();
}

}  // namespace dravola
