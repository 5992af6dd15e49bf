/*
 * Hangs the parts of the display on nodes pinned to the window's edges, so each group keeps its
 * distance from its own edge. The meters only show what they are given, and GameController feeds
 * them through the public references.
 */
#include "game/level/hud/level_hud.h"

#include "engine/widgets/pinned.h"
#include "game/foundation/catalogue/level_data_controller.h"
#include "game/level/boosters/booster_stock.h"
#include "game/level/level_look.h"
#include "game/ui/button.h"
#include "game/wallet/reward.h"

namespace dravola {
namespace {

// From the top of the window.
constexpr float kRow = 64;
constexpr float kBoosterPitch = 88;

}  // namespace

// The pinned nodes must be declared before the parts that hang on them, because members are built
// in that order.
LevelHud::LevelHud(const LevelData& level, std::function<void()> onClickPause)
    : Node("hud"),
      leftEdge(Add<Pinned>(edge::kLeft)),
      topLeft(Add<Pinned>(edge::kTopLeft)),
      topRight(Add<Pinned>(edge::kTopRight)),
      boosterItems(topRight.AddAt({-210, kRow}, "active_boosters")),
      goal(Add<Pinned>(edge::kTop).AddAt<GoalMeter>({0, kRow}, level)),
      limit(topLeft.AddAt<LimitMeter>({80, kRow}, level)) {
  topRight.AddAt<RoundButton>({-84, kRow + 6}, "pause", "icons/pause", theme::kNeutral, std::move(onClickPause));
  if (level.ConditionType() != ConditionKind::None) {
    conditionIcon = &topLeft.AddAt<Image>({350, kRow}, IconOf(level.ConditionType()), Vec2(92));
    conditionIcon->name = "condition";
  }
}

// The row is rebuilt from nothing on each call, since the set of boosters in force can change
// during a pause.
void LevelHud::DisplayActiveIcon() {
  boosterItems.DestroyChildren();
  float x = 0;
  for (const int itemId : kLevelLongBoosters) {
    if (!LevelDataController::Instance().CheckItemActive(itemId)) continue;
    // The exchange hands over the old x and steps left, giving 0, -88, -176. A booster not in
    // force is skipped before this, so it leaves no gap.
    auto& medal = boosterItems.AddAt<Image>({std::exchange(x, x - kBoosterPitch), 0}, "level/medal", Vec2(84));
    medal.Add<Image>(RewardPicture(itemId), Vec2(62));
    PopIn(medal);
    ReportBooster(itemId);
  }
}

// The place follows from the number of boosters already there: the first stands at -330, the
// second at -200.
Vec2 LevelHud::NextBoosterPlace() const { return {75, -330 + 130 * static_cast<float>(leftEdge.Children().size())}; }

void LevelHud::AddCheatButton(std::function<void()> onClickCompleteLevel) {
  topRight.AddAt<RoundButton>({-84, kRow + 126}, "complete_level", "icons/trophy", theme::kGo,
                              std::move(onClickCompleteLevel));
}

}  // namespace dravola
