// Counters that follow the player's record by themselves. They roll to each new value, and leave out what a reward
// flight has yet to bring.
#pragma once

#include "game/ui/progress_bar.h"
#include "game/wallet/reward_flights.h"

namespace dravola {

class RollingCounter : public Node {
 protected:
  // The icon, where flights land, stands at the left end of a plate `width` wide.
  RollingCounter(std::string_view picture, const char* flightTarget, float width);

  virtual int Balance() const = 0;
  virtual void Show(int value) = 0;

  Image& icon;

 private:
  void OnEnable() override;
  void Update() override;

  FlightTarget& target;
  int goal = 0;
  int shown = 0;
};

class BalanceCounter : public RollingCounter {
 public:
  enum Currency { kGold, kRubies };
  static constexpr Vec2 kSize{240, 62};

  explicit BalanceCounter(Currency currency);

 private:
  int Balance() const override;
  void Show(int value) override { amount.SetText(value); }

  Currency currency;
  Label& amount;
};

// The player level, and the way made towards the next.
class ExperienceCounter : public RollingCounter {
 public:
  ExperienceCounter();

 private:
  int Balance() const override;
  void Show(int experience) override;

  ProgressBar& xpProgressBar;
  Label& levelText;
};

}  // namespace dravola
