/*
 * Builds the game's services, wires them in a fixed order, and then drives them a step at a time.
 * Settings changed along the way are flushed at the end of each step, on a change of focus and on
 * quitting.
 */
#include "app/game.h"

#include "app/wiring/wiring.h"

namespace dravola {
namespace {

std::map<std::string, std::string> ReadDeployment(const Assets& assets, std::map<std::string, std::string> overrides) {
  for (const auto& [key, value] : assets.ReadData("config/deployment.json").Members()) {
    // Only fills gaps: a key already among the overrides keeps its value, and the asset file
    // supplies the rest.
    overrides.try_emplace(key, value.As<std::string>());
  }
  return overrides;
}

}  // namespace

Game::Game(const Options& options, const DiskAssets& assets)
    : files(options.dataFolder),
      settings(files),
      deployment(ReadDeployment(assets, options.deployment)),
      fonts(assets),
      stage(options.seed) {
  stage.viewport.windowSize = options.windowSize;
  localization.SetLanguage(settings.GetString("language_code", device.SystemLanguage()));

  WireFoundation(*this);
  WireOnline(*this, options);
  WireGoals(*this);
  WireWallet(*this);
  WireShop(*this);
  WireEvents(*this);
  WireDining(*this);
  WireLevel(*this);
  WireGuidance(*this);
  WireMenu(*this);

  if (!options.firstScene.empty()) Scenes::Instance().Load(options.firstScene);
}

void Game::Step(float seconds) {
  http.Poll();
  stage.Step(seconds);
  settings.Flush();
}

void Game::SetFocus(bool value) {
  // A repeated value returns here, so listeners hear only real changes.
  if (std::exchange(hasFocus, value) == value) return;
  if (!hasFocus) Input::Instance().Post({InputEvent::Kind::Cancel});
  stage.focusChanged.Raise(hasFocus);
  settings.Flush();
}

void Game::Quit() {
  stage.quitting.Raise();
  settings.Flush();
}

}  // namespace dravola
