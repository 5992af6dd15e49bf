/*
 * Builds the small kitchen for the tests and gives them the moves and readings they share. Add
 * gathers stations as JSON text, and Open joins them with a fixed head and tail into a kitchen
 * file, restarts the game and applies the upgrades. OpenScene then replaces the scene with a
 * dining room and a kitchen read from a file. Stations must be added before Open, which uses them
 * up.
 */
#include "kitchen/kitchen_test.h"

#include <fmt/core.h>

#include "engine/scene/stage.h"
#include "game/dining/customers/customer_factory.h"
#include "game/dining/dining_room.h"
#include "game/dining/food/food.h"
#include "game/foundation/catalogue/level_data_controller.h"
#include "game/foundation/player/progress_store.h"
#include "game/kitchen/plates/serve_plate_controller.h"

namespace dravola {
namespace {

// The text ends inside the list of stations. Each added station closes with a comma and the tail
// adds the bin without one, so the JSON is valid even with no station added.
constexpr char kHead[] = R"({
  "restaurant": 1, "art": "kitchens/r01", "music": "r01", "seats": [-660, -240, 180, 600],
  "ingredients": [{"id": 1100, "picture": "food/toast_{food}"}, {"id": 5, "picture": "food/jam_{food}"},
                  {"id": 10, "picture": "food/cream_{food}"}, {"id": 30, "picture": "food/egg_{food}"},
                  {"id": 1000, "picture": "food/coffee_{food}"}],
  "dishes": [[1000], [1100], [1100, 5], [1100, 5, 10], [1100, 30]],
  "unfinished": [[30]],
  "stations": [)";
constexpr char kTail[] =
    R"({"name": "bin", "type": "TrashBinController", "at": [860, 425], "lid": "stations/bin_lid"}]})";

}  // namespace

// Without a condition, burned food breaks none. A test that wants one changes `level` before Open.
KitchenTest::KitchenTest() {
  level.id = 12;
  level.conditionType.fill(static_cast<int>(ConditionKind::None));
}

void KitchenTest::Add(const std::string& name, const std::string& type, const std::string& fields) {
  // Eight stations to a row, 200 apart with sides of 100, so their tap areas do not overlap. The
  // first is at -800,100 and the ninth starts the next row at -800,300.
  const int x = -800 + 200 * (placed % 8);
  const int y = 100 + 200 * (placed / 8);
  ++placed;
  stations += fmt::format(R"({{"name": "{}", "type": "{}", "at": [{}, {}], "size": [100, 100]{}{}}},)", name, type, x,
                          y, fields.empty() ? "" : ", ", fields);
}

void KitchenTest::AddPlates() {
  for (const char* name : {"plate_1", "plate_2", "plate_3"}) Add(name, "ServePlateController", R"("id": 100)");
}

void KitchenTest::Open(int upgrades) {
  // Takes the text and leaves it empty, so the next Open in the same test starts with no stations.
  options.extraAssets["kitchens/Fixture.json"] = kHead + std::exchange(stations, {}) + kTail;
  placed = 0;
  // The old game ends before the new one starts, and each launch gets a folder of its own, so no
  // progress carries over.
  game.reset();
  options.dataFolder = scratch / fmt::format("player_{}", ++launches);
  LaunchEmpty();
  UpgradeRestaurant(1, upgrades);
  // Done anew for each launch, after the new game is up and before the scene that may send these
  // messages.
  MessageManager::Instance().AddSubcriber(DazozodMessageType::OnFoodBurned, *this);
  MessageManager::Instance().AddSubcriber(DazozodMessageType::OnConditionViolate, *this);
  OpenScene("Fixture");
}

void KitchenTest::OpenScene(const std::string& sceneName) {
  ActiveScene().DestroyChildren();
  game->Step();
  // Cleared after the old scene is gone and a frame has passed, so its last messages do not count
  // for the new one.
  heard.clear();
  seated = 0;
  const KitchenFile file = KitchenFile::Read(sceneName);
  ProgressStore::Of(file.IsEvent()).currentChapter = file.Restaurant();
  LevelDataController::Instance().currentLevel = level;
  BuildDiningRoom(ActiveScene(), DiningData::Load(sceneName));
  kitchen = &ActiveScene().Add<Kitchen>(file);
  // Set by hand, since no level driver runs here to start the play.
  Tally().isPlaying = true;
  game->Step();
}

void KitchenTest::Tap(const std::string& station) { game->TapAt(The(station).WorldPosition()); }

void KitchenTest::Order(Dishes dishes) {
  // Each order takes the next seat. The kitchen above has four, and OpenScene starts again from
  // the first.
  auto& customer = CustomerFactory::Instance().PlaceCustomer({.seat = seated++, .orders = std::move(dishes)});
  ASSERT_TRUE(game->WaitUntil([&customer] { return customer.IsWaiting(); }));
  customer.OnPuddingActive();
}

void KitchenTest::Boost(int itemId) { LevelDataController::Instance().AddItem(itemId); }

KitchenTest::Dishes KitchenTest::OnPlates() const {
  Dishes dishes;
  for (const ServePlateController* plate : kitchen->Plates()) {
    // Other plates that a kitchen may list are passed over by name, so the result has one entry
    // for each plate_ station.
    if (plate->name.starts_with("plate_")) dishes.push_back(plate->ActiveFood() ? plate->ActiveFood()->FoodId() : 0);
  }
  return dishes;
}

}  // namespace dravola
