// The scenes that code asks for by name. The kitchens' names come from the restaurant catalogue.
#pragma once

namespace dravola::scene {

inline constexpr char kSplash[] = "Splash";
inline constexpr char kLogin[] = "Login";
inline constexpr char kReLogin[] = "ReLogin";
inline constexpr char kLoading[] = "Loading";
inline constexpr char kMainMenu[] = "MainMenu";
inline constexpr char kZones[] = "Zones";
inline constexpr char kFirstLevel[] = "Restaurant1_1";

}  // namespace dravola::scene
