// Takes whatever is thrown away, counts it, and tells when the level forbids that.
#pragma once

#include "game/kitchen/station.h"

namespace dravola {

class TrashBinController : public Station {
 public:
  explicit TrashBinController(const StationEntry& entry);

  void TossTrash(int foodId);

 private:
  void FlapLid();

  Node& lid;
  double tossTimeStamp;
};

// Throws it into the kitchen's bin, if there is one.
void TossIntoBin(const Kitchen& kitchen, int foodId);

}  // namespace dravola
