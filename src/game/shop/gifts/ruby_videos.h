// The few rubies that a video earns. The menu's button and the shop's card share one cooldown, kept in the record.
#pragma once

#include <functional>
#include <string>

namespace dravola {

inline constexpr char kRubyVideoPlacement[] = "menuRewardRuby";
inline constexpr char kDoubleRubiesPlacement[] = "x2Ruby";
inline constexpr int kFewestVideoRubies = 2;
inline constexpr int kMostVideoRubies = 4;

int DrawVideoRubies();

// Brings the cooldown up to date, and answers its seconds.
int RubyVideoCooldown();

// Nothing happens during the cooldown. A video watched to its end restarts it, and `onEarned` is to pay the rubies.
void WatchRubyVideo(const std::string& namePlace, std::function<void(int rubies)> onEarned);

}  // namespace dravola
