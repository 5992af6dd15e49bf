/*
 * Gives the menu one set of upgrade rules over two kinds of goods. The shared methods order, name,
 * price and raise an entry, and reach the player's data through small overrides that each forward
 * to the machine or the ingredient calls of DataController. The kinds hold no state of their own
 * beyond their traits, so every answer reflects the data at the moment of the call. Upgrade
 * changes that data in a fixed order and expects its caller to have settled payment and checked
 * the top level.
 */
#include "game/menu/upgrades/upgrade_kind.h"

#include <fmt/format.h>

#include "game/foundation/player/data_controller.h"

namespace dravola {
namespace {

// To the unlock tests: no level is being played, so that only progress counts.
constexpr int kNoLevel = -1;

DataController& Data() { return DataController::Instance(); }

// The pointers lead into the vector that is passed in, so they hold only while it lives and is not
// resized. Callers use them at once and keep ids instead.
template <class Entry>
std::vector<const UpgradeData*> Listed(const std::vector<Entry>& entries) {
  std::vector<const UpgradeData*> listed;
  for (const Entry& entry : entries) listed.push_back(&entry);
  return listed;
}

// The plain "{}" format writes no padding zeroes: 2.5 seconds is handed to the translation as
// "2.5".
Text CookTime(float seconds) { return Tr("upgrade_seconds", fmt::format("{}", seconds)); }

class MachineKind final : public UpgradeKind {
 public:
  MachineKind()
      : UpgradeKind({.name = "machines",
                     .nameKeyPrefix = "machine_",
                     .lockedMessageKey = "unlock_machin_panel_message",
                     .analyticsAction = "upgrade_machine",
                     .message = DazozodMessageType::OnUpgradeMachine,
                     .detailDelay = 0,
                     .settleTime = 0.25f}) {}

  bool IsUnlocked(int id) const override { return Data().IsMachineUnlocked(id, kNoLevel); }
  int LevelOf(int id) const override { return Data().GetMachineLevel(id); }
  int PriceOf(int id) const override { return Data().GetMachineUpgradeCost(id); }
  int ExperienceOf(int id) const override { return Data().GetMachineUpgradeExp(id); }
  int RecommendedId() const override { return Data().GetRecommendMachineUpgradeId(); }

  std::vector<UpgradeStat> StatsOf(int id) const override {
    std::vector<UpgradeStat> stats{
        {"icons/dish", Tr("upgrade_units"), Data().GetMachineCount(id), Data().GetNextLevelMachineCount(id)}};
    // A work time of zero gives no clock row, so a machine has either one stat or two.
    if (const float seconds = Data().GetMachineWorkTime(id, true); seconds != 0) {
      stats.push_back({"icons/clock", Tr("upgrade_cook_time"), CookTime(seconds),
                       CookTime(Data().GetMachineNextLevelWorkTime(id))});
    }
    return stats;
  }

 private:
  std::vector<const UpgradeData*> Entries() const override { return Listed(Data().CurrentRestaurant().machines); }
  std::string CatalogueName(int id) const override { return Data().GetMachineName(id); }
  void SetLevel(int id, int level) const override { Data().SetMachineLevel(id, level); }
};

class IngredientKind final : public UpgradeKind {
 public:
  IngredientKind()
      : UpgradeKind({.name = "ingredients",
                     .nameKeyPrefix = "ingredient_",
                     .lockedMessageKey = "unlock_ingredient_panel_message",
                     .analyticsAction = "upgrade_ingredient",
                     .message = DazozodMessageType::OnUpgradeIngredient,
                     .detailDelay = 0.1f,
                     .settleTime = 0}) {}

  bool IsUnlocked(int id) const override { return Data().IsIngredientUnlocked(id, kNoLevel); }
  int LevelOf(int id) const override { return Data().GetIngredientLevel(id); }
  int PriceOf(int id) const override { return Data().GetIngredientUpgradeCost(id); }
  int ExperienceOf(int id) const override { return Data().GetIngredientRewardExp(id); }
  int RecommendedId() const override { return Data().GetRecommendIngredientUpgradeId(); }

  std::vector<UpgradeStat> StatsOf(int id) const override {
    return {{"icons/coin", Tr("upgrade_value"), Data().GetIngredientValue(id), Data().GetIngredientUpgradeValue(id)}};
  }

 private:
  std::vector<const UpgradeData*> Entries() const override { return Listed(Data().CurrentRestaurant().ingredients); }
  std::string CatalogueName(int id) const override { return Data().GetIngredientName(id); }
  void SetLevel(int id, int level) const override { Data().SetIngredientLevel(id, level); }
};

}  // namespace

// Built on the first call and kept until the program ends, so tabs and tiles can hold plain
// references to it.
const UpgradeKind& UpgradeKind::Machines() {
  static const MachineKind kind;
  return kind;
}

const UpgradeKind& UpgradeKind::Ingredients() {
  static const IngredientKind kind;
  return kind;
}

std::vector<int> UpgradeKind::Ids() const {
  const auto& order = Data().CurrentRestaurant().shopUpgradeProgress;
  auto entries = Entries();
  // Sorts by unlock first, then by place in the recommended order. An id that is missing there
  // finds the end, and so comes after the listed ones with the same unlock; remaining ties keep
  // the catalogue's order.
  std::ranges::stable_sort(entries, {}, [&order](const UpgradeData* entry) {
    return std::pair(entry->unlock, std::ranges::find(order, entry->id, &RestaurantData::UpgradeStep::id));
  });
  std::vector<int> ids;
  for (const UpgradeData* entry : entries) ids.push_back(entry->id);
  return ids;
}

Text UpgradeKind::NameOf(int id) const { return TrOr(traits.nameKeyPrefix + std::to_string(id), CatalogueName(id)); }

// The level is part of the path, so a picture must be asked for again after an upgrade. Chapter 3,
// id 12 at level 2 gives "kitchens/r03/tiles/12_2".
std::string UpgradeKind::PictureOf(int id) const {
  return fmt::format("kitchens/r{:02}/tiles/{}_{}", Data().currentChapter, id, LevelOf(id));
}

bool UpgradeKind::IsMaxed(int id) const { return LevelOf(id) >= kMaxUpgradeLevel; }

// A price equal to the gold in hand can be paid. At the top level the price is not asked for at
// all.
bool UpgradeKind::CanAfford(int id) const { return !IsMaxed(id) && PriceOf(id) <= Data().Gold(); }

bool UpgradeKind::IsUpgradeAvailable() const {
  return std::ranges::any_of(Ids(), [this](int id) { return IsUnlocked(id) && CanAfford(id); });
}

// The comparison is strict, unlike CanAfford: a price of 100 does not count for a budget of 100.
bool UpgradeKind::HasUpgradeBelow(int budget) const {
  return std::ranges::any_of(Entries(), [this, budget](const UpgradeData* entry) {
    return IsUnlocked(entry->id) && entry->level < kMaxUpgradeLevel && PriceOf(entry->id) < budget;
  });
}

void UpgradeKind::Upgrade(int id) const {
  // Price and experience are read before the level rises, so that they belong to the step being
  // bought and not to the one after it.
  const int price = PriceOf(id);
  const int experience = ExperienceOf(id);
  // The level first: paying experience saves, and must not save a price that bought nothing.
  SetLevel(id, LevelOf(id) + 1);
  Data().AddExperience(experience);
  // Listeners get the new level together with the price of the step that led to it. The final save
  // follows, so it also covers what they change in the player's data.
  MessageManager::Instance().SendMessage({traits.message, {LevelOf(id), price}});
  Data().SaveData(true);
}

}  // namespace dravola
