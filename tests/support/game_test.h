// The fixture of every test that plays the game: a fresh data folder, a driver, and the log.
#pragma once

#include <gtest/gtest.h>

#include "driver/driver.h"
#include "driver/scratch_folder.h"
#include "game/foundation/ui_type.h"

namespace dravola {

class GameTest : public testing::Test {
 protected:
  GameTest();
  // A test fails when the game asked for a picture, text, glyph or clip that it does not have.
  ~GameTest() override;

  // Each starts the game with `options`.
  void Launch();
  // With the services and an empty scene, for a test that brings its own nodes.
  Node& LaunchEmpty();

  // The next start as a player makes it, after the game quit or was killed: Play on the title screen, and the
  // menu's arrival until it is the player's.
  void StartAgain(Driver::Exit exit);

  // Waits until the target can be tapped, taps it, and lets its pop-up open or close.
  void Press(std::string_view target);
  // Whether a visible label holds `text`.
  bool Shows(std::string_view text) const;
  bool Logged(std::string_view text) const;
  static std::vector<UIType> Stack();

  // The parameters of each analytics event of this name so far, as compact JSON: {R"({"source":"x2win"})"}.
  static std::vector<std::string> Events(std::string_view name);
  // The latest value of an analytics user property; empty when it was never set.
  static std::string UserProperty(std::string_view name);

  // Each deals with the advert that is showing, by taps: a rewarded video to its reward, the same cut short, and an
  // interstitial. Adverts are ready half a second after the launch.
  void WatchAdvert() { Press("advert/claim"); }
  void SkipAdvert() { Press("advert/skip"); }
  void CloseAdvert() { Press("advert/close"); }

  ScratchFolder scratch;
  DriverOptions options;
  std::vector<std::string> logLines;
  std::unique_ptr<Driver> game;
};

inline void PrintTo(UIType type, std::ostream* out) { *out << NameOf(type); }

}  // namespace dravola
