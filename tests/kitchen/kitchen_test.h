// A small made-up kitchen on restaurant 1's catalogue and pictures, in a dining room with no level driver.
#pragma once

#include "driver/progress.h"
#include "game/dining/level_tally.h"
#include "game/foundation/catalogue/level_data.h"
#include "game/foundation/message_manager.h"
#include "game/kitchen/kitchen.h"
#include "game/kitchen/machines/machine.h"
#include "support/game_test.h"

namespace dravola {

class KitchenTest : public GameTest, public IMessageHandle {
 protected:
  static constexpr int kCoffee = 1000, kToast = 1100, kJam = 5, kCream = 10, kEgg = 30;
  static constexpr int kJamToast = 1105, kCreamToast = 1115, kEggToast = 1130;
  // Machines 110 and 120 have 1, 2 and 3 units at their three levels; 120 is unlocked in the second level.
  static constexpr float kWork110 = 3.4f;

  using Dishes = std::vector<int>;

  KitchenTest();

  // Adds a station, with a place and a tap area of its own. `fields` is the rest of its JSON object.
  void Add(const std::string& name, const std::string& type, const std::string& fields = {});
  // plate_1, plate_2 and plate_3, and a field that lists them.
  void AddPlates();
  static constexpr char kPlates[] = R"(, "plates": ["plate_1", "plate_2", "plate_3"])";

  // Starts the game afresh with the stations added so far, a bin, and every upgrade at one level.
  void Open(int upgrades = 1);
  void OpenScene(const std::string& sceneName);

  // A press on the middle of a station, whether or not it takes taps just now.
  void Tap(const std::string& station);
  // A customer who has just ordered, and will not tire of waiting.
  void Order(Dishes dishes);
  static void Boost(int itemId);

  template <class T = Station>
  T& The(const std::string& station) const {
    return kitchen->Get<T>(Field::Parse('"' + station + '"', "the test"));
  }
  MachineStates StateOf(const std::string& machine) const { return The<Machine>(machine).State(); }
  // The dish on each plate that is out; 0 for an empty one.
  Dishes OnPlates() const;
  static LevelTally& Tally() { return LevelTally::Instance(); }

  void Handle(const Message& message) override { heard.push_back(message); }

  LevelData level;
  std::string stations;
  Kitchen* kitchen = nullptr;
  // About burned food and broken conditions.
  std::vector<Message> heard;

 private:
  int placed = 0;
  int seated = 0;
  int launches = 0;
};

}  // namespace dravola
