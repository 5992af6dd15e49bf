// A dining room with no stations and no level driver: the test hands the dishes over itself.
#pragma once

#include "driver/progress.h"
#include "engine/scene/stage.h"
#include "game/dining/customers/customer_factory.h"
#include "game/dining/dining_room.h"
#include "game/dining/food/food_factory.h"
#include "game/dining/level_tally.h"
#include "game/foundation/catalogue/level_data_controller.h"
#include "game/foundation/message_manager.h"
#include "game/foundation/player/data_controller.h"
#include "support/game_test.h"

namespace dravola {

// Gives dining tests a launched game, a loaded player and a default level of restaurant 1. A test
// may change `level` before Open, which builds the room from it; a later change needs another
// Open. Seat, Make and Serve then put customers and dishes in by hand, and the rest is up to the
// game's own steps. Messages of the types subscribed to in the constructor are counted in `heard`,
// which Open clears.
class DiningTest : public GameTest, public IMessageHandle {
 protected:
  // Restaurant 1's dishes. Toast pays 5, and toast with jam 8.
  static constexpr int kCoffee = 1000, kToast = 1100, kJamToast = 1105, kEggToast = 1130, kCreamToast = 1115;
  static constexpr float kPatience = 30;

  DiningTest() {
    LaunchEmpty();
    LoadPlayer();
    DataController::Instance().currentChapter = 1;
    level.id = 12;
    // Three waves, each of six customers who want one dish of size 1.
    level.waves.assign(3, "1_1_1_1_1_1");
    level.customerSpeed.fill(4);
    level.customerIntervals.fill(4);
    level.conditionType.fill(0);
    using enum DazozodMessageType;
    for (const auto type : {OnCombo3, OnCombo4, OnCombo5, OnConditionViolate, HeartGoal, OnFoodOrder, OnFoodServed,
                            OnOrderCompleted, OnHeartReceived}) {
      MessageManager::Instance().AddSubcriber(type, *this);
    }
  }

  // Opens the room afresh on `level`, with play under way.
  void Open(const std::string& kitchen = "Restaurant1") {
    LevelDataController::Instance().currentLevel = level;
    ActiveScene().DestroyChildren();
    game->Step();
    BuildDiningRoom(ActiveScene(), DiningData::Load(kitchen));
    Tally().isPlaying = true;
    Tally().objectiveIcon = ActiveScene().AddAt({-260, -475});
    Tally().propArrived.Connect(Tally(), [this] { ++propsArrived; });
    // Cleared last, so that messages from building the room or from an earlier one do not count.
    // `propsArrived` runs on.
    heard.clear();
  }

  // A customer who has just ordered.
  CustomerController& Seat(int seat, std::vector<int> orders, float patienceShare = 1) {
    CustomerController& customer = Customers().PlaceCustomer({seat, std::move(orders), patienceShare});
    // ASSERT_TRUE cannot be used in a function that returns a value, so after a failure here the
    // test goes on.
    EXPECT_TRUE(game->WaitUntil([&] { return customer.IsWaiting(); }));
    return customer;
  }

  static Food& Make(int foodId) { return *FoodFactory::Instance().SpawnFoodById(foodId, ActiveScene()); }
  static bool Serve(int foodId) { return Make(foodId).OnClick(); }
  static LevelTally& Tally() { return LevelTally::Instance(); }
  static CustomerFactory& Customers() { return CustomerFactory::Instance(); }

  // A type that is not in the constructor's list stays at zero, so a test that counts a new one
  // must add it there.
  void Handle(const Message& message) override { ++heard[message.type]; }

  LevelData level;
  std::map<DazozodMessageType, int> heard;
  int propsArrived = 0;
};

}  // namespace dravola
