/*
 * Registers a builder for each kitchen, which makes its scene in the order the parts need:
 * chapter, dining room, kitchen, level driver, then the tutorial's signal.
 */
#include "game/level/restaurant_scenes.h"

#include "engine/core/assets.h"
#include "engine/scene/scenes.h"
#include "game/dining/dining_data.h"
#include "game/dining/dining_room.h"
#include "game/foundation/player/progress_store.h"
#include "game/kitchen/kitchen.h"
#include "game/level/game_controller.h"

namespace dravola {

void RestaurantScenes::RegisterAll() {
  for (const std::string& sceneName : Assets::Instance().List("kitchens")) {
    // Copies the name, as the loop's reference is gone when the builder runs.
    Scenes::Instance().Register(sceneName, [this, sceneName](Node& root) { Build(root, sceneName); });
  }
}

void RestaurantScenes::Build(Node& root, const std::string& sceneName) const {
  const KitchenFile file = KitchenFile::Read(sceneName);
  // Set before the parts are built, so that they find this restaurant as the current chapter.
  ProgressStore::Of(file.IsEvent()).currentChapter = file.Restaurant();
  BuildDiningRoom(root, DiningData::Load(file));
  auto& kitchen = root.Add<Kitchen>(file);
  root.Add<GameController>(kitchen);
  if (file.IsTutorial()) tutorialDue.Raise(root, kitchen);
}

}  // namespace dravola
