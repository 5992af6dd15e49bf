// Plates that take a whole batch: a portion for each upgrade level of their machine.
#pragma once

#include <array>

#include "game/kitchen/plates/dish_slots.h"
#include "game/kitchen/plates/serve_plate_controller.h"

namespace dravola {

class Tray : public ServePlateController {
 public:
  bool StoreCookedFood(int dishId) override;
  bool HasRoom() const override { return portions.HasRoom(); }
  int Portions() const override { return portions.Count(); }

 protected:
  // For each upgrade level, the entries of `slots` that it uses.
  using Layouts = std::array<std::vector<int>, 3>;

  Tray(const StationEntry& entry, std::size_t slotCount, const Layouts& layouts);

  DishSlots portions;
};

// Skewers, served one at a time.
class YakitoriServePlateController : public Tray {
 public:
  explicit YakitoriServePlateController(const StationEntry& entry);

  void ServeFood() override;

 private:
  bool AutoServe() override;
};

// A cooked side: a tap adds a portion to the first dish that takes it. Its id is that ingredient's.
class AsparagusIngredientPlate : public Tray {
 public:
  explicit AsparagusIngredientPlate(const StationEntry& entry);

  void ServeFood() override;
  const std::vector<ServePlateController*>& Plates() const { return plates; }

 private:
  void Connect(const StationEntry& entry) override;

  std::vector<ServePlateController*> plates;
};

}  // namespace dravola
