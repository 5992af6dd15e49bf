/*
 * Brings a prepared player into the menu, either idle or with its arrival playing. PreparePlayer
 * must come before EnterMenu, as it launches the game. EnterMenu removes the arrival, while Arrive
 * lets it run and waits for its rewards to end.
 */
#include "support/menu_test.h"

#include "engine/scene/stage.h"
#include "game/foundation/catalogue/level_data_controller.h"
#include "game/foundation/player/data_controller.h"
#include "game/foundation/scenes/scene_names.h"
#include "game/foundation/ui_controller.h"
#include "game/menu/main_menu_controller.h"
#include "game/menu/menu_arrival.h"
#include "game/ui/item_message_panel.h"

namespace dravola {
namespace {

void LoadMenu(Driver& game) {
  Scenes::Instance().Load(scene::kMainMenu);
  game.Step();
}

}  // namespace

void MenuTest::LaunchMenu(LevelId reached) {
  PreparePlayer(reached);
  EnterMenu();
}

void MenuTest::PreparePlayer(LevelId reached) {
  LaunchEmpty();
  WinUpTo(reached);
  SeeMenuHints();
}

void MenuTest::EnterMenu() {
  LoadMenu(*game);
  // With the arrival gone, the rewarding flag is cleared by hand, so that the menu counts as idle.
  FindOnStage<MenuArrival>()->Destroy();
  MainMenuController::Instance().isRewarding = false;
  game->Step();
}

void MenuTest::Arrive() {
  LoadMenu(*game);
  game->WaitUntil([] { return !MainMenuController::Instance().isRewarding; });
  game->Wait(0.4);
}

void MenuTest::ArriveWithWin(LevelId won, int gold) {
  // As a level would, this leaves the last visit first.
  Scenes::Instance().Load("Empty");
  game->Step();
  LevelDataController& levels = LevelDataController::Instance();
  DataController::Instance().currentChapter = won.chapter;
  levels.LoadLevel(won.chapter, won.level);
  // LoadLevel comes first, as the level it makes current is the one recorded as passed.
  levels.lastestPassedLevel = levels.currentLevel;
  levels.collectedGold = gold;
  // The win goes into the player's record as well, with the same gold as above. Both must be in
  // place before the menu loads.
  DataController::Instance().GetGameData().pendingWin =
      PendingWin{won.chapter, won.level, gold, levels.currentLevel->GetRewardExperience()};
  Arrive();
}

// A hint must be due or showing when this is called. `seconds` gives a hint that is due the time
// to appear wrongly. After the back key closes the message, the hint has two seconds to return.
void MenuTest::ExpectTheHintToGiveWayToAMessage(const std::string& hintWords, double seconds) {
  ItemMessagePanel::Show(Text("A message"));
  game->Wait(seconds);
  ASSERT_EQ(UIController::Instance().GetCurrentUi(), UIType::ItemMessagePanel);
  EXPECT_FALSE(Shows(hintWords));
  EXPECT_TRUE(game->CanTap("message/ok"));
  EXPECT_TRUE(UIController::Instance().CanBack());
  game->Back();
  ASSERT_TRUE(game->WaitUntil([this] { return game->CanTap("hint/target"); }, 2));
  EXPECT_FALSE(UIController::Instance().CanBack());
}

}  // namespace dravola
