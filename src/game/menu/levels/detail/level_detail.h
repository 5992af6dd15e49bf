// The side of a level map that tells of the selected level: its stages, its goal, limit and condition, the boosters
// that may be taken along, and Play.
#pragma once

#include "game/foundation/catalogue/level_data.h"
#include "game/menu/levels/detail/item_btn_controller.h"

namespace dravola {

class LevelDetail : public Node {
 public:
  explicit LevelDetail(std::function<void()> onPlay);

  void Describe(const LevelData& level);
  // A level that cannot be played again shows a trophy in place of its terms, the boosters and Play.
  void SetPlayable(bool isPlayable);
  // In place of the stages, until the next level is described.
  void ShowExtraJob();
  void PutBoostersBack();

  Button& PlayBtn() const { return playBtn; }
  const std::vector<ItemBtnController*>& Boosters() const { return boosters; }

 private:
  void ShowStages(const LevelData& level);
  void ShowTerms(const LevelData& level);

  Label& heading;
  Node& stages;
  Node& detailLevel;
  Node& terms;
  Button& playBtn;
  Node& notify;
  std::vector<ItemBtnController*> boosters;
};

}  // namespace dravola
