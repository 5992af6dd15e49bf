/*
 * Reads restaurant records and works out what machines and ingredients yield and cost. The figures
 * stay in arrays of three, and the getters ask DataController for the saved level at each call, so
 * an upgrade shows without parsing again. Load parses the built-in record first and lets a remote
 * one replace it once that has passed its checks, some of them against the built-in one. Lookups
 * by id in a restaurant end in FindById, and the value getters fall back on a blank entry.
 */
#include "game/foundation/catalogue/restaurant_data.h"

#include "engine/scene/scenes.h"
#include "game/foundation/player/data_controller.h"
#include "game/foundation/remote/firebase_service_controller.h"
#include "game/foundation/remote/record_reading.h"

namespace dravola {
namespace {

// Far beyond any real restaurant. They keep a slip of the pen from filling the memory or overflowing a sum.
constexpr int kMostLevels = 1000;
constexpr int kMostUnits = 100;
constexpr int kMostGoldPerIngredient = 1'000'000;

// The `level` field of the record plays no part in the figures below; they follow the level that
// is saved for the id. The two overloads let the machine and ingredient getters be written alike.
int SavedLevel(const MachineData& machine) { return DataController::Instance().GetMachineLevel(machine.id); }
int SavedLevel(const IngredientData& food) { return DataController::Instance().GetIngredientLevel(food.id); }

template <class T>
T AtLevel(const std::array<T, 3>& values, int level) {
  // Level 1 reads entry 0. The clamp lets callers pass the saved level plus one without a check:
  // at the top level they get the top entry again, so the "next" value equals the current one. A
  // saved level of 0 counts as 1.
  return values[std::clamp(level, 1, kMaxUpgradeLevel) - 1];
}

// The upgrade from level n reads entry n. With prices of 0, 200 and 500, going from level 1 costs
// 200 and from level 2 costs 500, while entry 0 is reached only from a saved level below 1. At the
// top level nothing is read and `atTopLevel` is the answer.
int ForUpgradeFrom(int level, const std::array<int, 3>& values, int atTopLevel) {
  return level >= kMaxUpgradeLevel ? atTopLevel : AtLevel(values, level + 1);
}

// Gives the first entry with that id, or null. The pointer leads into the vector that was passed,
// so it must not outlive it or be kept across a change to it.
template <class Entry>
const Entry* FindById(const std::vector<Entry>& entries, int id) {
  const auto found = std::ranges::find(entries, id, &Entry::id);
  return found == entries.end() ? nullptr : &*found;
}

// Fills the part that machines and ingredients share, through a reference to their base. The id is
// read without a fallback, whereas `level` and `unlock` keep the struct's value of 1 when they are
// absent.
void ReadUpgrade(const Field& json, UpgradeData& into) {
  into.id = json["id"].As<int>();
  if (json["level"].Exists()) into.level = ReadBetween(json["level"], 1, kMaxUpgradeLevel);
  into.unlock = json["unlock"].Or(into.unlock);
  into.upgradePrices = ReadThree(json["upgradePrices"], 0);
  into.rewardExps = ReadThree(json["rewardExps"], 0);
}

MachineData ParseMachine(const Field& json) {
  MachineData machine;
  ReadUpgrade(json, machine);
  machine.machineName = json["machineName"].Or("");
  // Without this field a machine keeps the default of 1, 2 and 3 units at its three levels.
  if (json["machineCounts"].Exists()) machine.machineCounts = ReadThree(json["machineCounts"], 0, kMostUnits);
  machine.workTimes = ReadThree(json["workTimes"], 0.f);
  return machine;
}

IngredientData ParseIngredient(const Field& json) {
  IngredientData ingredient;
  ReadUpgrade(json, ingredient);
  ingredient.ingredientName = json["ingredientName"].Or("");
  ingredient.golds = ReadThree(json["golds"], 0, kMostGoldPerIngredient);
  return ingredient;
}

// "110_2-100_2": machine 110 to level 2, then machine 100.
std::vector<RestaurantData::UpgradeStep> ParseUpgradeOrder(const Field& json) {
  std::vector<RestaurantData::UpgradeStep> steps;
  const std::string text = json.Or("");
  // No text means that no order is recommended, which is allowed. Leaving here keeps it from being
  // judged as a malformed entry.
  if (text.empty()) return steps;
  for (const std::string_view entry : Split(text, '-')) {
    const auto parts = Split(entry, '_');
    const auto id = ParseInt(parts.front());
    const auto level = parts.size() > 1 ? ParseInt(parts[1]) : std::nullopt;
    // Fail throws, so the two values are known to be set when they are used in the next step.
    if (!id || !level) json.Fail(fmt::format("\"{}\" is not an id and a level", entry));
    steps.push_back({*id, *level});
  }
  return steps;
}

std::vector<int> ParseLevelGroups(const Field& json) {
  auto ends = ReadList(json, [](const Field& end) { return ReadBetween(end, 1, kMostLevels); });
  // The order matters because LevelCount takes the last end as the number of levels: ends of 10,
  // 25 and 40 make a restaurant of 40 levels.
  if (ends.empty() || !std::ranges::is_sorted(ends)) json.Fail("expected ascending level ids");
  return ends;
}

// The kitchen's stations name their machines and ingredients by id.
template <class Entry>
void ExpectAll(const std::vector<Entry>& needed, const std::vector<Entry>& listed, const Field& json) {
  // Entries that only `listed` has are accepted, so a remote record may add machines or
  // ingredients but not leave out one that the built-in record has.
  for (const Entry& entry : needed) {
    if (!FindById(listed, entry.id)) json.Fail(fmt::format("the kitchen needs id {}", entry.id));
  }
}

}  // namespace

int MachineData::MachineCount() const { return AtLevel(machineCounts, SavedLevel(*this)); }
int MachineData::NextLevelMachineCount() const { return AtLevel(machineCounts, SavedLevel(*this) + 1); }
float MachineData::WorkTime() const { return AtLevel(workTimes, SavedLevel(*this)); }
float MachineData::NextLevelWorkTime() const { return AtLevel(workTimes, SavedLevel(*this) + 1); }
// Each class has its own kTopLevelPrice: 10,000,000 for a machine here, 1,000,000 for an
// ingredient below.
int MachineData::UpgradePrice() const { return ForUpgradeFrom(SavedLevel(*this), upgradePrices, kTopLevelPrice); }
int MachineData::RewardExp() const { return ForUpgradeFrom(SavedLevel(*this), rewardExps, 0); }

int IngredientData::Gold() const { return AtLevel(golds, SavedLevel(*this)); }
int IngredientData::GetUpgradedGoldValue() const { return AtLevel(golds, SavedLevel(*this) + 1); }
int IngredientData::UpgradePrice() const { return ForUpgradeFrom(SavedLevel(*this), upgradePrices, kTopLevelPrice); }
int IngredientData::RewardExp() const { return ForUpgradeFrom(SavedLevel(*this), rewardExps, 0); }

RestaurantData RestaurantData::Parse(const Field& json) {
  RestaurantData restaurant;
  restaurant.id = json["id"].Or(restaurant.id);
  restaurant.restaurantName = json["restaurantName"].Or(restaurant.restaurantName);
  restaurant.sceneName = json["sceneName"].Or(restaurant.sceneName);
  restaurant.keyRequired = json["keyRequired"].Or(restaurant.keyRequired);
  restaurant.shopUpgradeProgress = ParseUpgradeOrder(json["shopUpgradeProgress"]);
  restaurant.levelProgressLock = ParseLevelGroups(json["levelProgressLock"]);
  restaurant.ingredients = ReadList(json["ingredients"], ParseIngredient);
  restaurant.machines = ReadList(json["machines"], ParseMachine);
  return restaurant;
}

std::optional<RestaurantData> RestaurantData::Load(int id, const std::string& key) {
  const auto& remote = FirebaseServiceController::Instance();
  std::optional<RestaurantData> loaded;
  // The built-in record is looked up by `id`, not by `key`, so `key` may name another remote text
  // for the same restaurant. It has to be parsed before the remote one, which is compared with it.
  if (const auto builtIn = remote.BuiltInRecord(remote_key::Restaurant(id))) loaded = Parse(*builtIn);
  remote.TryRemoteRecord(key, [&](const Field& json) {
    RestaurantData offered = Parse(json);
    if (offered.id != id) json["id"].Fail(fmt::format("expected {}", id));
    const bool keepsScene = loaded && loaded->sceneName == offered.sceneName;
    // A scene name that matches the built-in record is accepted without asking Scenes. A new name,
    // or any name when there is no built-in record, must be registered.
    if (!keepsScene && !Scenes::Instance().IsRegistered(offered.sceneName)) json["sceneName"].Fail("no such scene");
    if (loaded) {
      ExpectAll(loaded->machines, offered.machines, json["machines"]);
      ExpectAll(loaded->ingredients, offered.ingredients, json["ingredients"]);
    }
    // The offer is taken over only after the last check, so one that fails leaves the built-in
    // restaurant in `loaded` untouched.
    loaded = std::move(offered);
  });
  return loaded;
}

const MachineData* RestaurantData::GetMachine(int machineId) const { return FindById(machines, machineId); }

const IngredientData* RestaurantData::GetIngredient(int ingredientId) const {
  return FindById(ingredients, ingredientId);
}

const MachineData& RestaurantData::MachineOf(int machineId) const {
  // A static, so that a reference to it can be returned. It is shared by all unknown ids and has
  // id 0, an empty name, work times of zero and the default unit counts.
  static const MachineData kBlank;
  const MachineData* machine = GetMachine(machineId);
  return machine ? *machine : kBlank;
}

const IngredientData& RestaurantData::IngredientOf(int ingredientId) const {
  static const IngredientData kBlank;
  const IngredientData* ingredient = GetIngredient(ingredientId);
  return ingredient ? *ingredient : kBlank;
}

// Walks the recommended order and stops at the first step still to be done. With "110_2-100_2",
// machine 110 at level 2 and machine 100 at level 1, the answer is 100. A step of a kind that was
// not asked for is passed over.
int RestaurantData::FirstDueUpgrade(bool amongMachines, bool amongIngredients) const {
  const DataController& data = DataController::Instance();
  for (const UpgradeStep& step : shopUpgradeProgress) {
    // An id that is not among the machines is taken for an ingredient, without a check that it is
    // listed as one.
    const bool isDue = IsMachineId(step.id) ? amongMachines && data.GetMachineLevel(step.id) < step.level
                                            : amongIngredients && data.GetIngredientLevel(step.id) < step.level;
    if (isDue) return step.id;
  }
  return -1;
}

}  // namespace dravola
