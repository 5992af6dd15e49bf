// Stations that act once, as the kitchen opens: they show, hide and move the others to fit the player's upgrades.
#pragma once

#include "game/kitchen/station.h"

namespace dravola {

// Shows as many plates as the catalogue counts, and none while their machine is locked.
class PlateLevelController : public Station {
 public:
  using Station::Station;

 private:
  void Connect(const StationEntry& entry) override;
};

// Centres one or two plates on a shelf that is made for three.
class AlignPlatePosition : public Station {
 public:
  using Station::Station;

 private:
  void Connect(const StationEntry& entry) override;
};

// Covers the places of the two rows of grills that are not bought yet.
class GrillMachineController : public Station {
 public:
  using Station::Station;

 private:
  void Connect(const StationEntry& entry) override;
};

// Shows the decks of an oven that are bought, and a closed door for each of the others.
class CroissantMachineSpriteController : public Station {
 public:
  using Station::Station;

 private:
  void Connect(const StationEntry& entry) override;
};

// Shows the griddles that are bought, on a stove of that size.
class CrepeMachineSpriteController : public Station {
 public:
  using Station::Station;

 private:
  void Connect(const StationEntry& entry) override;
};

}  // namespace dravola
