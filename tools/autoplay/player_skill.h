// The three automatic players, and the limits that make them human.
#pragma once

#include <array>
#include <string_view>

namespace dravola {

struct PlayerSkill {
  // Null for a name that is not listed.
  static const PlayerSkill* Named(std::string_view name);

  std::string_view name;
  // At most. A double tap counts as two, and the pause after it makes up for its haste.
  float tapsPerSecond;
  // From a change on the screen to the first tap that answers it.
  float noticeSeconds;
  bool cooks = true;
  bool cooksAhead = false;
  bool aimsForCombos = false;
};

inline constexpr PlayerSkill kSkilledPlayer{
    .name = "skilled", .tapsPerSecond = 2.5f, .noticeSeconds = 0.3f, .cooksAhead = true, .aimsForCombos = true};
inline constexpr PlayerSkill kCasualPlayer{.name = "casual", .tapsPerSecond = 1.3f, .noticeSeconds = 0.8f};
// Only answers hints and offers.
inline constexpr PlayerSkill kIdlePlayer{.name = "idle", .tapsPerSecond = 1.3f, .noticeSeconds = 0.8f, .cooks = false};

inline const PlayerSkill* PlayerSkill::Named(std::string_view name) {
  for (const PlayerSkill* skill : std::array{&kSkilledPlayer, &kCasualPlayer, &kIdlePlayer}) {
    if (skill->name == name) return skill;
  }
  return nullptr;
}

}  // namespace dravola
