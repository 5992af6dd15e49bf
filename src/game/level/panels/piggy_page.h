// The page before a win's prizes, on which rubies drop into the piggy bank.
#pragma once

#include "engine/text/label.h"
#include "game/ui/progress_bar.h"

namespace dravola {

class PiggyPage : public Node {
 public:
  // For rubies that are in the bank already; it only shows them going in.
  PiggyPage(int rubiesBefore, int share);

  Routine Play();

 private:
  void Drop(int rubiesSoFar);

  int rubiesBefore;
  int share;
  Node& pig;
  Label& piggyGoldBonusTxt;
  ProgressBar& bar;
};

}  // namespace dravola
