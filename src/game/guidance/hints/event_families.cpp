/*
 * Turns an entry of the hint data into an event object. MakeGameEvent finds the family name in a
 * table and builds the matching subclass, whose constructor fixes the message type it listens to
 * and keeps the values to test against. When that message arrives, GameEvent::Handle calls React,
 * which tests the occasion, spawns the panel and returns true. A false answer means that nothing
 * was shown, and leaves the event listening.
 */
#include "game/guidance/hints/event_families.h"

#include <map>

#include "engine/scene/stage.h"
#include "game/foundation/player/data_controller.h"
#include "game/guidance/hints/level_hints.h"
#include "game/guidance/hints/menu_hints.h"
#include "game/guidance/tutorials/scripted_tutorial.h"
#include "game/kitchen/machines/machine.h"
#include "game/ui/button.h"
#include "platform/analytics.h"

namespace dravola {
namespace {

using enum DazozodMessageType;

// Where OnGameStart carries what.
constexpr std::size_t kLimitAt = 1, kConditionAt = 2, kLevelAt = 3;

// The number becomes the parameter's key, with a constant 1 as its value: a limit of 2 is logged
// as {"2": 1}.
void Report(const std::string& event, int number) {
  Analytics::Instance().LogEvent(event, {{std::to_string(number), 1}});
}

// Reads two neighbouring ints, chapter first: with kLevelAt = 3 the chapter is at 3 and the level
// at 4.
LevelId LevelIn(const Message& message, std::size_t at) { return {message.IntAt(at), message.IntAt(at + 1)}; }
LevelId LevelIn(const Field& entry) { return {entry["chapter"].As<int>(), entry["level"].As<int>()}; }

// A scripted tutorial is not interrupted: the hint waits for the next occasion.
bool IsPlayerOnTheirOwn() { return FindOnStage<ScriptedTutorial>() == nullptr; }

class ConditionTutorial : public GameEvent {
 public:
  explicit ConditionTutorial(const Field& entry) : GameEvent(entry, OnGameStart), condition(entry["condition"].Or(1)) {}

 private:
  bool React(const Message& message) override {
    if (message.IntAt(kConditionAt) != condition) return false;
    ConditionTutorialPanelController::Spawn(ConditionKind{condition});
    return true;
  }

  int condition;
};

class TimeLimitTutorial : public GameEvent {
 public:
  explicit TimeLimitTutorial(const Field& entry) : GameEvent(entry, OnGameStart), limit(entry["limit"].Or(1)) {}

 private:
  bool React(const Message& message) override {
    if (message.IntAt(kLimitAt) != limit) return false;
    ConditionTutorialPanelController::SpawnForLimit();
    Report("tut_limit_violate", limit);
    return true;
  }

  int limit;
};

class Level3ReadyDazozodTutorial : public GameEvent {
 public:
  explicit Level3ReadyDazozodTutorial(const Field& entry) : GameEvent(entry, OnGameStart), level(LevelIn(entry)) {}

 private:
  bool React(const Message& message) override {
    // Whoever has reached the third restaurant knows the trick.
    if (LevelIn(message, kLevelAt) != level || DataController::Instance().GetLevelState(3, 1) != 0) return false;
    ReadyDazozodTutorial::Spawn();
    return true;
  }

  LevelId level;
};

class FoodTutorial : public GameEvent {
 public:
  explicit FoodTutorial(const Field& entry)
      : GameEvent(entry, OnFoodOrder),
        foodId(entry["foodId"].As<int>()),
        textKey(entry["text"].As<std::string>()),
        station(entry["station"].Or("")),
        isDrink(entry["drink"].Or(false)) {}

 private:
  bool React(const Message& message) override {
    // The id is compared first, so the stage is searched only for the right food. While a scripted
    // tutorial is on the stage this returns false, and a later order of the same food tries again.
    if (message.IntAt(0) != foodId || !IsPlayerOnTheirOwn()) return false;
    if (isDrink) {
      WaterFoodTutorialPanel::Spawn(foodId, message.PositionAt(1), Tr(textKey));
    } else {
      CommonFoodTutorialPanel::Spawn(foodId, message.PositionAt(1), Tr(textKey), station);
    }
    Report("tut_food_first_time", foodId);
    return true;
  }

  int foodId;
  std::string textKey;
  std::string station;
  bool isDrink;
};

class FoodTossTutorial : public GameEvent {
 public:
  explicit FoodTossTutorial(const Field& entry) : GameEvent(entry, OnFoodBurned) {}

 private:
  bool React(const Message& message) override {
    // The cast gives null when the sender is absent or is not a Machine; the hint then stays
    // unshown and waits for another burn.
    auto* machine = dynamic_cast<Machine*>(message.SenderAt(2));
    if (machine == nullptr || !IsPlayerOnTheirOwn()) return false;
    FoodTossTutorialPanel::Spawn(*machine);
    Report("tut_food_burned", machine->Id());
    return true;
  }
};

class HeartGoalTutorial : public GameEvent {
 public:
  explicit HeartGoalTutorial(const Field& entry) : GameEvent(entry, HeartGoal) {}

 private:
  bool React(const Message& message) override {
    if (!IsPlayerOnTheirOwn()) return false;
    HeartTutorialPanel::Spawn(message.PositionAt(0));
    return true;
  }
};

class ConditionViolateTutorial : public GameEvent {
 public:
  explicit ConditionViolateTutorial(const Field& entry)
      : GameEvent(entry, OnConditionViolate), condition(entry["condition"].Or(1)) {}

 private:
  bool React(const Message& message) override {
    if (message.IntAt(0) != condition) return false;
    ConditionViolatePanelController::Spawn(ConditionKind{condition}, message.PositionAt(1));
    Report("tut_condition_violate", condition);
    return true;
  }
  // Because this is false, Handle returns after React without completing or unregistering,
  // LoadFromJson never marks the event completed, and its id is not put into the record. The panel
  // therefore comes up at each matching violation, in this run and in later ones.
  bool ShowsOnlyOnce() const override { return false; }

  int condition;
};

class PlayBtnTutorial : public GameEvent {
 public:
  explicit PlayBtnTutorial(const Field& entry) : GameEvent(entry, OnOpenLevelSelect), level(LevelIn(entry)) {}

 private:
  bool React(const Message& message) override {
    // The button is looked up only for the right level. If it is not on the stage, play is null,
    // React answers false and the event waits for the next time the level selection opens.
    Button* play = LevelIn(message, 0) == level ? FindOnStage<Button>("play") : nullptr;
    if (play != nullptr) PlayBtnTutorialPanel::Spawn(*play);
    return play != nullptr;
  }

  LevelId level;
};

// A constructor has no address, so this wrapper gives each family a plain function with the one
// signature that the table holds.
template <class Family>
std::unique_ptr<GameEvent> Make(const Field& entry) {
  return std::make_unique<Family>(entry);
}

}  // namespace

std::unique_ptr<GameEvent> MakeGameEvent(const Field& entry) {
  static const std::map<std::string, std::unique_ptr<GameEvent> (*)(const Field&)> kFamilies{
      {"ConditionTutorial", Make<ConditionTutorial>},
      {"TimeLimitTutorial", Make<TimeLimitTutorial>},
      {"Level3ReadyDazozodTutorial", Make<Level3ReadyDazozodTutorial>},
      {"FoodTutorial", Make<FoodTutorial>},
      {"FoodTossTutorial", Make<FoodTossTutorial>},
      {"HeartGoalTutorial", Make<HeartGoalTutorial>},
      {"ConditionViolateTutorial", Make<ConditionViolateTutorial>},
      {"PlayBtnTutorial", Make<PlayBtnTutorial>},
  };
  const auto family = kFamilies.find(entry["family"].As<std::string>());
  // Fail throws, so the end iterator is not dereferenced below.
  if (family == kFamilies.end()) entry["family"].Fail("no such family");
  return family->second(entry);
}

}  // namespace dravola
