// What the level maps of ordinary and event restaurants share: a trail of levels that winds down the page to the
// key box, the details of the selected one, and Play.
#pragma once

#include "engine/widgets/scroll_view.h"
#include "game/menu/levels/detail/level_detail.h"
#include "game/menu/levels/map/key_box.h"
#include "game/menu/levels/map/level_btn_controller.h"

namespace dravola {

class LevelMap : public Node {
 public:
  // Null for a level that the map does not show.
  LevelBtnController* GetLevelBtn(int id) const;
  // Null once the restaurant has nothing more to give.
  KeyBox* Box() const { return box; }
  LevelDetail& Detail() const { return detail; }

  // These scroll there.
  void FocusLevel(int id);
  void FocusBoxKey() { FocusLevel(static_cast<int>(levelBtns.size()) + 1); }
  // Brings a level, or the box after the last one, to the middle of the map; or, where both can be seen whole,
  // only as far as keeps the key box in view too.
  float OffsetShowing(int stop) const;

  virtual void OnClickPlay();
  // From Play until the scene changes, or for a moment when the energy was short.
  bool IsStarting() const { return inputLock.IsActiveSelf(); }

  const int chapter;

 protected:
  struct Pacing {
    float slowestScroll;  // pixels a second
    float loadDelay;      // from Play until the level is loaded
  };

  LevelMap(int chapter, Pacing pacing);

  // Lays the trail afresh.
  void Build();
  bool IsScrolling() const { return list.IsGliding(); }

 private:
  virtual MapPlan Plan() const = 0;
  virtual KeyBox& AddBox(Node& trail, const MapPlan& plan) = 0;
  // Shows what the player can do with the selected level.
  virtual void ShowDetailLevel(LevelId level) = 0;

  void Start() override;
  void LayTrail(int stops);
  void OnSelectLevel(LevelBtnController& levelBtn);
  Routine Load(LevelId level);

  Pacing pacing;
  ScrollView& list;
  LevelDetail& detail;
  Node& inputLock;
  std::vector<LevelBtnController*> levelBtns;
  LevelBtnController* currentLevelBtn = nullptr;
  KeyBox* box = nullptr;
  int focusLevelIndex = 1;
  int scrollLevel = 1;
};

}  // namespace dravola
