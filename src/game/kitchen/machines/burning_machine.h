// The machines that cook one portion, which must then be taken off with a tap before it burns. Burned food goes to
// the bin on a double tap.
#pragma once

#include <span>

#include "game/kitchen/machines/machine.h"

namespace dravola {

class BurningMachine : public Machine {
 public:
  // When a tap reaches it.
  enum class Taps { Always, UnlessEmptied, OnlyWithFood };

  // How one type differs from the others.
  struct Member {
    std::string_view name;
    Taps taps = Taps::UnlessEmptied;
    // Its food is added to a dish, such as a bun, where the others need an empty plate.
    bool addsToDish = false;
    bool swells = true;
    bool hasCookingSound = true;
    bool showsAntiOverCook = true;
    // Its motion keeps pace with its work time.
    bool isPacedByWork = false;
    // Where the hint about a broken condition points, from the machine.
    Vec2 violationAt = Units(0, 1);
  };
  static std::span<const Member> Members();

  static constexpr float kDoubleTapSeconds = 0.5f;

  BurningMachine(const StationEntry& entry, const Member& member);

  void OnSelect() override;
  bool FillIngredent() override;
  bool ServeFood() override;
  void TossFood() override;
  void BackToWorkingStatus() override;

  // Shows the dome of the anti-overcook booster.
  void AntiOverCookItemState() { antiOverCookEffect.SetActive(member.showsAntiOverCook); }

  bool IsMachineStandby() const { return State() == MachineStates::Standby; }
  bool AddsToDish() const { return member.addsToDish; }
  // What is on it.
  virtual int ActiveFoodId() const { return foodId; }

 protected:
  void Connect(const StationEntry& entry) override;
  void Step() override;
  // Gives the finished food to whoever takes it.
  virtual bool HandOver();
  virtual void Empty();

  Node& foodPlace;
  Node& antiOverCookEffect;

 private:
  void Complete();
  void Wait();
  void Burn();

  const Member& member;
  float burnTime = 0;
  double clickTimeStamp = -kDoubleTapSeconds;
};

}  // namespace dravola
