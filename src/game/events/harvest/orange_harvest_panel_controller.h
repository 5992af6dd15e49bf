// The harvest's panel: the grove, and a bar with the three boxes on it. A box that has been reached opens by itself.
#pragma once

#include <array>

#include "game/events/harvest/harvest_run.h"
#include "game/ui/popup.h"

namespace dravola {

class OrangeGrove;
class ProgressBar;

// " 26:03:09", and " 03:09" in the last hour.
Text HarvestClock(int seconds);

class OrangeHarvestPanelController : public Popup {
 public:
  OrangeHarvestPanelController();

  // A box is then owed when the panel closes, however early that is.
  bool OpensBox() const { return opensBox; }

 private:
  void Start() override;
  void Update() override;

  void AddBar();
  void ShowContents(int box);
  Routine OpenBox();

  bool opensBox;
  bool isFinished;
  OrangeGrove& grove;
  ProgressBar& prgImg;
  std::array<PictureButton*, harvest::kBoxes> boxRewards{};
};

}  // namespace dravola
