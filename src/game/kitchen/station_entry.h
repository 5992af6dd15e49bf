// One entry of a kitchen file, with what the catalogue and the player's record say of its machine and ingredient.
// Whatever it hands out has been checked: a wrong field is a DataError that names it.
#pragma once

#include "game/kitchen/kitchen.h"

namespace dravola {

// The fields in which a type of station names its machine and its ingredient; empty where it has none.
struct IdFields {
  std::string_view machine{};
  std::string_view ingredient{};
  bool isOptional = false;
};

class StationEntry {
 public:
  StationEntry(Kitchen& kitchen, Field fields, IdFields ids);

  // The id in `field`, which must be that of something a plate can hold.
  static int DishId(const Field& field);

  Field operator[](std::string_view key) const { return fields[key]; }

  // Whether its machine and its ingredient are both in use in the level being played.
  bool IsUnlocked() const;
  // The full name of the picture in `key`, for the player's upgrades; empty when the field is left out.
  std::string Picture(std::string_view key, int count = 1) const;
  // A list of exactly `count` points.
  std::vector<Vec2> Points(std::string_view key, std::size_t count) const;

  // The stations that `key` names, of which there must be one at least.
  template <class T>
  std::vector<T*> Stations(std::string_view key) const {
    if (!fields[key][0].Exists()) fields[key].Fail("expected a list of stations");
    return kitchen.GetAll<T>(fields[key]);
  }

  Kitchen& kitchen;
  // 0 where it has none.
  int machineId = 0;
  int ingredientId = 0;

 private:
  Field fields;
};

}  // namespace dravola
