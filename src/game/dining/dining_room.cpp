/*
 * Puts together the room's singletons, pictures and layers under the scene's root, with depths
 * that place customers behind the counter and their order boards in front of it.
 */
#include "game/dining/dining_room.h"

#include "engine/widgets/pinned.h"
#include "game/dining/combo_bar_controller.h"
#include "game/dining/customers/customer_factory.h"
#include "game/dining/depths.h"
#include "game/dining/food/food_factory.h"
#include "game/dining/food/product.h"
#include "game/dining/level_tally.h"
#include "game/dining/prop_factory.h"
#include "game/ui/theme.h"

namespace dravola {

void BuildDiningRoom(Node& scene, const DiningData& data) {
  constexpr Vec2 kComboBarPlace{0, 130};  // from the top of the window, under the goal

  scene.Add<LevelTally>(data.isEvent);
  scene.Add<FoodFactory>(data.dishes);
  scene.Add<ProductFactory>(data.isEvent);

  scene.Add<Image>(data.art + "/room/back").SetDepth(depth::kRoom);
  scene.Add<Image>(data.art + "/room/counter").SetDepth(depth::kCounter);

  // The boards get a node of their own because the seats on it must be drawn above the counter,
  // while the customers stay below it.
  Node& boards = scene.Add();
  boards.SetDepth(depth::kBoards);
  scene.Add<CustomerFactory>(data, boards).SetDepth(depth::kCustomers);

  // Created before the combo bar, which takes it as an argument.
  auto& effects = scene.Add<PropFactory>();
  effects.SetDepth(depth::kEffects);
  auto& top = scene.Add<Pinned>(edge::kTop);
  top.SetDepth(theme::kHudDepth);
  top.AddAt<ComboBarController>(kComboBarPlace, effects);
}

}  // namespace dravola
