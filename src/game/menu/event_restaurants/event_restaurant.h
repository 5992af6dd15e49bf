// The rules of the two event restaurants: when they are open, and what their boxes hold.
#pragma once

#include <span>

#include "game/wallet/reward.h"

namespace dravola {

struct EventRestaurant {
  // Each is open for this long in every week.
  static constexpr int kWindowSeconds = 259'200;

  int id;
  // The stored setting that holds when its window opened.
  const char* stampKey;
  // It first opens when the player has had the game for this long.
  int waitSeconds;
  const char* analyticsName;

  static std::span<const EventRestaurant> All();
  static const EventRestaurant& Of(int chapter);

  Text Name() const;
  double SecondsLeft() const;
  // Inside its window, with a level or a box still to be had.
  bool IsOpen() const;
  // Starts the player's first window, if that is due.
  bool OpenFirstWindow() const;

  // Of the step that holds the highest level won.
  bool IsBoxTaken() const;
  void MarkBoxTaken() const;

  // `action` is "view", "play" or "completed".
  void Report(const std::string& action) const;
};

// What the box after that level holds; nothing for a level that has none.
Reward EventBoxReward(int lastLevel);

// The schedule counts from the first time that the menu showed.
void NoteFirstRun();

}  // namespace dravola
