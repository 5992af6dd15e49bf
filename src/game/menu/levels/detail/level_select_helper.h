// The chef's advice before a level: an upgrade that is within reach, or else a booster that suits the level.
#pragma once

#include "game/ui/popup.h"

namespace dravola {

class LevelMap;

namespace LevelSelectHelper {

// When the advice was last asked for, as a UTC stamp.
inline constexpr char kHelperTimestamp[] = "helper_timestamp";

// Within reach counts the rubies too, at the top-up's rate.
bool CanUpgradeMachine();
bool CanUpgradeIngredients();
bool ShouldUseBoost();
inline bool HasAdvice() { return CanUpgradeMachine() || CanUpgradeIngredients() || ShouldUseBoost(); }

void OpenHelperPanel(LevelMap& levelSelector);

}  // namespace LevelSelectHelper

// The player follows the advice, or plays as things are.
class HelperPanel : public Popup {
 protected:
  struct Advice {
    std::string picture;
    Text message;
    Text button;
  };

  HelperPanel(LevelMap& map, Advice advice);

  Handle<LevelMap> levelSelector;

 private:
  virtual void Follow() = 0;
};

class UpgradeHelperController : public HelperPanel {
 public:
  explicit UpgradeHelperController(LevelMap& map);

 private:
  void Follow() override;
};

class ItemHelperController : public HelperPanel {
 public:
  explicit ItemHelperController(LevelMap& map);

 private:
  void Follow() override;
};

}  // namespace dravola
