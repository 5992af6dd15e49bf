/*
 * Gives each test its own data folder, log and driver, and turns taps and waits into the short
 * steps that tests are written in. The constructor only prepares `options` and the log; a launch
 * creates the driver, and most helpers need one. The destructor looks for missing assets while the
 * game still runs, then ends it, and prints the end of the log if the test failed.
 */
#include "support/game_test.h"

#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "engine/scene/stage.h"
#include "game/foundation/scenes/scene_controller.h"
#include "game/foundation/scenes/scene_names.h"
#include "game/foundation/ui_controller.h"
#include "game/menu/main_menu_controller.h"

namespace dravola {

GameTest::GameTest() {
  // The tests read English, whatever the machine speaks.
  setenv("LANGUAGE", "en", 1);
  // Set once, so a second launch in the same test finds what the first one saved.
  options.dataFolder = scratch / "data";
  log::Redirect([this](log::Level, std::string_view line) { logLines.emplace_back(line); });
}

GameTest::~GameTest() {
  if (game) {
    game->Texts();  // draws a frame, which looks up what it shows
    for (const std::string& missing : Assets::Instance().Missing()) {
      if (!missing.starts_with("sound ") && !missing.starts_with("tune ")) ADD_FAILURE() << "Missing " << missing;
    }
  }
  // The game ends before the log is released, so that its last lines are still caught. The
  // redirect must go too, as it holds `this`.
  game.reset();
  log::Redirect(nullptr);
  if (!HasFailure()) return;
  constexpr std::size_t kTail = 25;
  // Taking the larger of the two first keeps the unsigned subtraction from wrapping: 10 lines
  // start at 0, and 40 lines start at 15.
  for (std::size_t i = std::max(logLines.size(), kTail) - kTail; i < logLines.size(); ++i) {
    std::cerr << "  log: " << logLines[i] << '\n';
  }
}

void GameTest::Launch() {
  // The old driver must be gone before the new one is built; assignment alone would build the new
  // one first.
  game.reset();
  game = std::make_unique<Driver>(options);
}

Node& GameTest::LaunchEmpty() {
  // Stays cleared in `options`, so a later Launch in the same test has no first scene either,
  // unless the test names one.
  options.firstScene.clear();
  Launch();
  Scenes::Instance().Register("Empty", [](Node&) {});
  Scenes::Instance().Load("Empty");
  game->Step();
  return ActiveScene();
}

void GameTest::StartAgain(Driver::Exit exit) {
  game->Restart(exit);
  // The tests start on an empty scene; a player starts on the title.
  if (game->Scene() != scene::kLogin) Scenes::Instance().Load(scene::kLogin);
  game->Step();
  Press("play");
  ASSERT_TRUE(game->WaitUntil(
      [this] {
        // Exists() is asked before Instance(), so the menu's controller is not reached for until
        // there is one.
        return game->Scene() == scene::kMainMenu && !SceneController::Instance().IsSwitching() &&
               MainMenuController::Exists() && !MainMenuController::Instance().isRewarding;
      },
      20));
  game->Wait(3);
}

void GameTest::Press(std::string_view target) {
  game->WaitUntil([&] { return game->CanTap(target); }, 15);
  game->Tap(target);
  game->Wait(0.4);
}

bool GameTest::Shows(std::string_view text) const {
  return std::ranges::any_of(game->Texts(),
                             [text](const auto& shown) { return shown.text.find(text) != std::string::npos; });
}

bool GameTest::Logged(std::string_view text) const {
  return std::ranges::any_of(logLines,
                             [text](const std::string& line) { return line.find(text) != std::string::npos; });
}

std::vector<UIType> GameTest::Stack() { return UIController::Instance().Stack(); }

}  // namespace dravola
