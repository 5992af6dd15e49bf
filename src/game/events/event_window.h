// What the pass and the harvest share: a calendar window, inside which each player starts a run of their own.
// Both go by the local clock.
#pragma once

#include "game/foundation/remote/live_event_data.h"

namespace dravola {

// The event is switched on, and its first day has come.
bool HasBegun(const EventSchedule& schedule);
// The window is open, and the player has won the level that opens the event.
bool MayJoin(const EventSchedule& schedule);

// The end of a player's run, kept in the stored settings.
class RunEnd {
 public:
  constexpr explicit RunEnd(const char* key) : key(key) {}

  double SecondsLeft() const;
  bool HasPassed() const { return SecondsLeft() <= 0; }
  void SetFromNow(int seconds) const;
  void ExtendIfPassed(int seconds) const;

 private:
  const char* key;
};

// A whole number in the stored settings. It is 0 until it is set.
class StoredInt {
 public:
  constexpr explicit StoredInt(const char* key) : key(key) {}

  int Get() const;
  void Set(int value) const;
  const char* Key() const { return key; }

 private:
  const char* key;
};

// How far the player is with an event's one-off explanation.
inline constexpr int kLessonDue = 1;
inline constexpr int kLessonSeen = 2;

}  // namespace dravola
