// How one run of the game is set up.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/core/geometry.h"

namespace CLI {
class App;
}

namespace dravola {

struct Options {
  std::string dataFolder{};
  Vec2 windowSize{1280, 720};
  bool fullscreen = false;
  // The size was given on the command line, and wins over the one the game kept.
  bool isWindowSizeAsked = false;
  // These override assets/config/deployment.json.
  std::map<std::string, std::string> deployment{};
  std::uint64_t seed = 1;
  // A person is playing, and not a script: their keyring may be used.
  bool isAttended = false;
  // Empty for a stage with the services and no scene.
  std::string firstScene = "Splash";
};

// The command-line options that the game and its tools share.
void AddGameOptions(CLI::App& app, Options& options);

}  // namespace dravola
