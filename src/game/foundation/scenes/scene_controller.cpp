/*
 * Moves the game from one scene to another behind an additively loaded loading scene. The public
 * calls go through Begin, which settles the target and raises isSwitching, and then run Switch, a
 * routine that unloads the old scene, loads the new one and lowers the flag at its end. That flag
 * is what turns down a second request while the first is under way.
 */
#include "game/foundation/scenes/scene_controller.h"

#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "game/foundation/catalogue/level_data_controller.h"
#include "game/foundation/player/data_controller.h"

namespace dravola {
namespace {

constexpr float kPollSeconds = 0.06f;
constexpr float kSettleSeconds = 0.08f;
// The bar's first half is the old scene going, and its last steps are for show.
constexpr float kUnloadShare = 0.5f;
constexpr std::array kLastSteps{0.82f, 0.88f, 0.94f};

}  // namespace

bool SceneController::LoadScene(const std::string& sceneName, bool saveData) {
  if (const auto target = Begin(sceneName, saveData)) Run(Switch(*target, BackgroundLoadPerScene(*target)));
  return isSwitching;
}

bool SceneController::LoadScenePreLevel(const std::string& sceneName, int chapter, int id, bool saveData) {
  if (const auto target = Begin(sceneName, saveData)) {
    // The look follows the settled target, so a missing scene replaced by the menu gets a menu
    // picture. For other targets there is no look, and Show is not called.
    Run(Switch(*target, BackgroundLoadPerLevel(*target, {chapter, id})));
  }
  return isSwitching;
}

bool SceneController::StartLevel(LevelStart start, bool saveData) {
  const auto target = Begin(start.scene, saveData);
  if (!target) return false;
  if (*target != start.scene) {
    Run(Switch(*target, BackgroundLoadPerScene(*target)));
    return false;
  }
  Run(Switch(*target, BackgroundLoadPerScene(*target), std::move(start.level)));
  return true;
}

std::optional<std::string> SceneController::Begin(const std::string& sceneName, bool saveData) {
  DataController& data = DataController::Instance();
  // The caller counts on its changes being kept, whether or not the switch happens.
  if (saveData) data.SaveData(false);
  if (isSwitching) return std::nullopt;
  std::string target = sceneName;
  if (!Scenes::Instance().IsRegistered(target)) {
    // Better the menu than a screen whose way out leads nowhere.
    if (target == scene::kMainMenu || !Scenes::Instance().IsRegistered(scene::kMainMenu)) {
      log::Error("There is no scene called \"{}\"", sceneName);
      return std::nullopt;
    }
    log::Error("There is no scene called \"{}\"; going to the menu instead", sceneName);
    target = scene::kMainMenu;
  }
  data._scene = target;
  // The flag goes up before the signal, so a listener that asks for another scene is turned down.
  isSwitching = true;
  switchBegan.Raise();
  return target;
}

// The parameters are taken by value because the routine goes on after the call that starts it has
// returned; references to the caller's strings could dangle after a co_await.
Routine SceneController::Switch(std::string target, std::optional<LoadingLook> look, std::optional<LevelData> level) {
  Scenes& scenes = Scenes::Instance();
  const std::string leaving = scenes.Active().name;

  SceneOperation operation = scenes.Load(scene::kLoading, LoadMode::Additive);
  while (!operation.IsDone()) co_await NextFrame();
  LoadingScreen& screen = *scenes.Loaded(scene::kLoading)->Find<LoadingScreen>();
  if (look) screen.Show(*look);
  co_await RealSeconds(kPollSeconds + kSettleSeconds);

  operation = scenes.Unload(leaving);
  while (!operation.IsDone()) {
    co_await RealSeconds(kPollSeconds);
    screen.UpdateLoadingBar(operation.Progress() * kUnloadShare);
  }
  co_await RealSeconds(kSettleSeconds);

  // The scene that selected something else has gone, and the kitchen is built at the end of this frame.
  if (level) LevelDataController::Instance().currentLevel = std::move(level);
  operation = scenes.Load(target, LoadMode::Additive);
  while (!operation.IsDone()) {
    // Half loaded gives 0.75. The cap of 0.82 is reached at a progress of 0.64 and keeps the bar
    // from running back when the last steps begin.
    screen.UpdateLoadingBar(std::min(Lerp(kUnloadShare, 1.f, operation.Progress()), kLastSteps.front()));
    co_await NextFrame();
  }
  scenes.SetActive(target);
  co_await NextFrame();

  for (const float fill : kLastSteps) {
    screen.UpdateLoadingBar(fill);
    co_await RealSeconds(kPollSeconds);
  }
  screen.UpdateLoadingBar(1);
  co_await RealSeconds(screen.FadeOutScene());
  scenes.Unload(scene::kLoading);
  // Nothing else lowers the flag, so a new early exit from this routine has to do it too, or later
  // requests are ignored.
  isSwitching = false;
}

}  // namespace dravola
