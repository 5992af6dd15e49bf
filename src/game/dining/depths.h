// What is drawn over what in a restaurant: depths among the children of the scene's root, all below the HUD's.
#pragma once

namespace dravola::depth {

inline constexpr int kRoom = 0;
inline constexpr int kCustomers = 10;
inline constexpr int kCounter = 20;
inline constexpr int kStations = 30;
inline constexpr int kBoards = 40;  // order boards and the machines' clocks
inline constexpr int kEffects = 50;

}  // namespace dravola::depth
