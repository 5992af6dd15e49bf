// The automatic player. It plays the level that is running through the driver, with nothing but taps, knowing only what
// is on the screen and no faster than its skill allows. It follows tutorials and hints, and declines every rescue.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "autoplay/player_skill.h"
#include "engine/core/geometry.h"

namespace dravola {

class Driver;

class AutoPlayer {
 public:
  enum class Outcome { Unfinished, Won, Lost };

  AutoPlayer(Driver& driver, const PlayerSkill& skill);
  ~AutoPlayer();

  // Plays until an end panel can be used. Some first levels wait for ever for a player who does nothing, so it gives
  // up after `mostSeconds`. Throws DriverError when no kitchen is open or about to open.
  Outcome PlayLevel(double mostSeconds = 900);

  // Looks and perhaps taps, for a caller that steps the frames itself: once before each.
  void Act();

  // So far.
  double Seconds() const;
  int Taps() const { return taps; }

 private:
  struct Workplace;
  struct Press {
    std::int64_t frame;
    Vec2 point;
  };

  bool FindKitchen();
  // True while something covers the kitchen.
  bool AnswerOverlay();
  void Cook();
  void Tap(Vec2 point, float doubleWithin = 0);
  void MoveFinger();

  Driver& driver;
  const PlayerSkill skill;
  const int tapFrames;
  const int noticeFrames;
  std::unique_ptr<Workplace> workplace;
  Outcome outcome = Outcome::Unfinished;
  int taps = 0;

  std::int64_t frame = 0;
  std::int64_t lastTapFrame = 0;
  std::int64_t nextThought = 0;
  std::int64_t nextOverlayCheck = 0;
  std::optional<Vec2> heldAt;
  std::optional<Press> secondTap;
  // When a button of the overlay first showed.
  std::optional<std::int64_t> buttonSeenAt;
};

}  // namespace dravola
