// Props that fly from a place on the canvas to the counter of what was won. They work in any scene, frozen or not.
// They only animate: the caller pays the amount in the same frame, and the counter shows it as the props arrive.
#pragma once

#include "engine/scene/node.h"
#include "game/wallet/reward.h"

namespace dravola {

// Where props land. Add one to an icon or a button, which then bumps at each arrival:
//
//   shopButton.Add<FlightTarget>(FlightTarget::kShop);
//
// In a scene without one they leave by the top edge.
class FlightTarget : public Node {
 public:
  static constexpr char kGold[] = "gold_target";
  static constexpr char kRuby[] = "ruby_target";
  static constexpr char kExperience[] = "experience_target";
  static constexpr char kEnergy[] = "energy_target";
  static constexpr char kShop[] = "shop_target";
  static constexpr char kEventPass[] = "pass_target";

  using Node::Node;

  // What is paid already but still in the air.
  int inFlight = 0;
};

void IncreaseCoin(Vec2 position, int totalGold);
void IncreaseGem(Vec2 position, int totalGem);
void IncreaseExp(Vec2 position, int totalXp);
void IncreaseEvPass(Vec2 position, int tickets);
void IncreaseItem(Vec2 position, std::string_view picture = "icons/gift");

void PlayIncreaseEnergyEffect(int points);
void PlayUnlimitedEnergyEffect();

// The flights of all that a reward holds. With Grant, it pays a reward that needs no pop-up.
void FlyReward(Vec2 position, const Reward& reward);

}  // namespace dravola
