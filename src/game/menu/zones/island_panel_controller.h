// The "Zones" scene: a carousel of islands. A tap turns to an island, and a tap on the middle one travels there.
#pragma once

#include "engine/widgets/cell_scroller.h"
#include "game/ui/button.h"
#include "game/ui/motion.h"

namespace dravola {

class IslandElement : public Button {
 public:
  IslandElement(int index, std::function<void()> onClick);

  // `offset` is how many cells to the right of the middle it stands.
  void UpdatePosition(float offset);
};

class IslandPanelController : public Node {
 public:
  IslandPanelController();

  void SelectCell(int index);

 private:
  void Start() override;
  void AddControls();
  void UpdateSelection(int index);
  void Refresh();
  void Quit();

  Motion& rootZone;
  CellScroller& scroller;
  std::vector<IslandElement*> pool;
  TextButton* goButton = nullptr;
  int selectedIndex = 0;
  bool isQuit = false;
};

}  // namespace dravola
