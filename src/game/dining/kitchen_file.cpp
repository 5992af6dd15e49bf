/*
 * Loads a scene's JSON file and, when that names a base under "kitchen", the base's file beside
 * it.
 */
#include "game/dining/kitchen_file.h"

#include "engine/core/assets.h"

namespace dravola {
namespace {

std::string PathOf(const std::string& sceneName) { return "kitchens/" + sceneName + ".json"; }

}  // namespace

bool KitchenFile::Exists(const std::string& sceneName) {
  return Assets::Instance().Read(PathOf(sceneName)).has_value();
}

int KitchenFile::TutorialLevel(const std::string& sceneName) {
  const Field level = Assets::Instance().ReadData(PathOf(sceneName))["level"];
  // 0 is the answer for a file without a level, so a written 0 is refused rather than mistaken for
  // none.
  if (level.Exists() && level.As<int>() < 1) level.Fail("expected a level from 1");
  return level.Or(0);
}

KitchenFile KitchenFile::Read(const std::string& sceneName) {
  const Assets& assets = Assets::Instance();
  const Field scene = assets.ReadData(PathOf(sceneName));
  const Field base = scene["kitchen"];
  if (!base.Exists()) return {scene, scene};

  if (!Exists(base.As<std::string>())) base.Fail("no such kitchen");
  // Only one step is followed: a "kitchen" entry in the base's own file is not looked at here.
  return {assets.ReadData(PathOf(base.As<std::string>())), scene};
}

}  // namespace dravola
