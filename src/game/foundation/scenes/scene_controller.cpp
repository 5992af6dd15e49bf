#include "game/foundation/scenes/scene_controller.h"

#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "game/foundation/player/data_controller.h"

namespace dravola {
namespace {

constexpr float kPollSeconds = 0.06f;
constexpr float kSettleSeconds = 0.08f;
// The bar's first half is the old scene going, and its last steps are for show.
constexpr float kUnloadShare = 0.5f;
constexpr std::array kLastSteps{0.82f, 0.88f, 0.94f};

}  // namespace

void SceneController::LoadScene(const std::string& sceneName, bool saveData) {
  if (Begin(sceneName, saveData)) Run(Switch(sceneName, BackgroundLoadPerScene(sceneName)));
}

void SceneController::LoadScenePreLevel(const std::string& sceneName, int chapter, int id, bool saveData) {
  if (Begin(sceneName, saveData)) Run(Switch(sceneName, BackgroundLoadPerLevel(sceneName, {chapter, id})));
}

bool SceneController::Begin(const std::string& sceneName, bool saveData) {
  DataController& data = DataController::Instance();
  // The caller counts on its changes being kept, whether or not the switch happens.
  if (saveData) data.SaveData(false);
  if (isSwitching) return false;
  if (!Scenes::Instance().IsRegistered(sceneName)) {
    log::Error("There is no scene called \"{}\"", sceneName);
    return false;
  }
  data._scene = sceneName;
  isSwitching = true;
  switchBegan.Raise();
  return true;
}

Routine SceneController::Switch(std::string target, std::optional<LoadingLook> look) {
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

  operation = scenes.Load(target, LoadMode::Additive);
  while (!operation.IsDone()) {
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
  isSwitching = false;
}

}  // namespace dravola
