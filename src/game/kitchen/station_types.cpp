/*
 * Ties each type name in a kitchen file to the id fields it reads and to a function that makes the
 * station. ListTypes builds the table from a fixed list, followed by the members of two machine
 * families. StationTypeOf searches it and returns a reference into it, which stays valid because
 * the table is static and does not change once built.
 */
#include "game/kitchen/station_types.h"

#include "game/kitchen/layout_controllers.h"
#include "game/kitchen/machines/batch_machine.h"
#include "game/kitchen/machines/burning_machine.h"
#include "game/kitchen/machines/drink_machines.h"
#include "game/kitchen/machines/machine_groups.h"
#include "game/kitchen/machines/pizza_machine.h"
#include "game/kitchen/plates/pizza_plate.h"
#include "game/kitchen/plates/trays.h"
#include "game/kitchen/supplies/bun_sources.h"
#include "game/kitchen/supplies/ingredient_holder.h"
#include "game/kitchen/supplies/topping_ingredient.h"
#include "game/kitchen/supplies/trash_bin_controller.h"

namespace dravola {
namespace {

// With no field to read, both ids stay 0, and such a station counts as unlocked.
constexpr IdFields kNoIds{};
constexpr IdFields kMachineOnly{.machine = "id"};
constexpr IdFields kMachineAndFood{.machine = "id", .ingredient = "foodId"};

// The table keeps the name as a string_view and does not own the text, so pass a literal or
// something else that lasts as long.
template <class T>
StationType Type(std::string_view name, IdFields ids) {
  return {name, ids, [](const StationEntry& entry) { return std::make_unique<T>(entry); }};
}

// Lets one class serve many type names: each member becomes a type of its own, and its maker hands
// that member to the constructor. The maker holds the member by reference, so Members() must
// return a collection that lives as long as the table.
template <class Family>
void AddMembers(std::vector<StationType>& types) {
  for (const auto& member : Family::Members()) {
    const auto make = [&member](const StationEntry& entry) { return std::make_unique<Family>(entry, member); };
    types.push_back({member.name, kMachineAndFood, make});
  }
}

std::vector<StationType> ListTypes() {
  // The braces name the fields that hold the ids, and these differ between types:
  // AsparagusIngredientPlate has its machine in "idMachine" and its ingredient in "id", while the
  // pizza machine uses "id" and "foodId". A class may stand under several names, as
  // ServePlateController does.
  std::vector<StationType> types{
      Type<PizzaMachine>("PizzaMachine", kMachineAndFood),
      Type<WaterMachine>("WaterMachine", kMachineAndFood),
      Type<WineMachine>("WineMachine", kMachineAndFood),
      Type<KouchaMachineController>("KouchaMachineController", kMachineAndFood),
      Type<BunMachine>("BunMachine", kMachineAndFood),
      Type<BurgerBunHolder>("BurgerBunHolder", kMachineAndFood),

      Type<ServePlateController>("ServePlateController", kMachineOnly),
      Type<ServePlateController>("OrangePlate", kMachineOnly),
      Type<PizzaPlate>("PizzaPlate", kMachineOnly),
      Type<YakitoriServePlateController>("YakitoriServePlateController", {"idMachine", "foodId"}),
      Type<AsparagusIngredientPlate>("AsparagusIngredientPlate", {"idMachine", "id"}),

      Type<IngredientHolder>("IngredientHolder", {.ingredient = "id"}),
      Type<ToppingIngredient>("ToppingIngredient", {.ingredient = "foodId"}),
      Type<TrashBinController>("TrashBinController", kNoIds),

      Type<MultiMachineController>("MultiMachineController", kNoIds),
      Type<MultiMisoMachine>("MultiMisoMachine", kNoIds),
      Type<MultiWaterMachine>("MultiWaterMachine", kMachineOnly),

      Type<PlateLevelController>("PlateLevelController", {.machine = "machineId"}),
      Type<AlignPlatePosition>("AlignPlatePosition", kMachineOnly),
      Type<GrillMachineController>("GrillMachineController", kNoIds),
      Type<CroissantMachineSpriteController>("CroissantMachineSpriteController", kNoIds),
      Type<CrepeMachineSpriteController>("CrepeMachineSpriteController", kNoIds),

      // These only show their pictures.
      Type<Station>("PlateSpriteController", kMachineOnly),
      Type<Station>("OrangeJuiceMachine", kMachineOnly),
      Type<Station>("Picture", {.ingredient = "foodId", .isOptional = true}),
  };
  // The search takes the first match, so a family member that shares a name with an entry above
  // would not be reached.
  AddMembers<BurningMachine>(types);
  AddMembers<BatchMachine>(types);
  return types;
}

}  // namespace

const StationType& StationTypeOf(const Field& typeName) {
  static const std::vector<StationType> kTypes = ListTypes();
  const auto found = std::ranges::find(kTypes, typeName.As<std::string>(), &StationType::name);
  // Fail throws, which is what keeps the end iterator from being dereferenced below.
  if (found == kTypes.end()) typeName.Fail("no such type of station");
  return *found;
}

}  // namespace dravola
