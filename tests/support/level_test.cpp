/*
 * Takes a player into a level and on to its end panel. StartLevel launches the game through Reach
 * if the test has not done so, enters the level and applies the test's changes; WinLevel and
 * LoseLevel then wait on the back-stack's top panel.
 */
#include "support/level_test.h"

#include "engine/scene/stage.h"
#include "game/foundation/ui_controller.h"

namespace dravola {
namespace {

UIType Top() { return UIController::Instance().GetCurrentUi(); }

}  // namespace

void LevelTest::Reach(LevelId level) {
  LaunchEmpty();
  LoadPlayer();
  // For {1, 5} the player has won up to {1, 4}. An event chapter needs no earlier wins.
  if (!IsEventChapter(level.chapter)) WinUpTo({level.chapter, level.level - 1});
}

void LevelTest::StartLevel(LevelId level, const std::function<void(LevelData&)>& adjust, const std::string& sceneName) {
  if (!game) Reach(level);
  EnterLevel(level, sceneName);
  // After entering, since the current level is known only then, and before the step that plays the
  // first frame with the changed values.
  if (adjust) adjust(*Catalogue().currentLevel);
  game->Step();
}

void LevelTest::WaitForPlay() {
  ASSERT_TRUE(game->WaitUntil([] { return LevelTally::Instance().isPlaying && !FindOnStage<Node>("goal_banner"); }));
}

void LevelTest::WaitFor(UIType panel, double seconds) {
  ASSERT_TRUE(game->WaitUntil([panel] { return Top() == panel; }, seconds))
      << "No " << NameOf(panel) << " but " << NameOf(Top());
  game->Wait(0.4);
}

void LevelTest::WinLevel() {
  WaitForPlay();
  Controller().OnClickCompleteLevel();
  WaitFor(LevelTally::Instance().isEvent ? UIType::EventWinPanel : UIType::WinGamePanel, 5);
}

void LevelTest::LoseLevel() {
  // Any panel ends this wait. A gift may come before the rescue and has to be claimed first, or
  // the rescue's close button cannot be reached.
  ASSERT_TRUE(game->WaitUntil([] { return Top() != UIType::none; }, 600));
  if (Top() == UIType::FreeItemPanel) Press("rescue_gift/claim");
  Press("rescue/close");
  WaitFor(LevelTally::Instance().isEvent ? UIType::EventLosePanel : UIType::LoseGamePanel, 5);
}

GameController& LevelTest::Controller() { return *FindOnStage<GameController>(); }

}  // namespace dravola
