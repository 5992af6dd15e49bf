// The box of a raw ingredient. A tap feeds the first of its machines that is free.
#pragma once

#include "game/kitchen/station.h"

namespace dravola {

class Machine;

class IngredientHolder : public Station {
 public:
  explicit IngredientHolder(const StationEntry& entry);

  // The ingredient's.
  int Id() const { return id; }
  const std::vector<Machine*>& Machines() const { return machines; }

  void OnSelect() override { AddIngredient(); }
  void AddIngredient();
  void Pulse() { Hop(); }

 private:
  void Connect(const StationEntry& entry) override;

  int id;
  std::vector<Machine*> machines;
};

}  // namespace dravola
