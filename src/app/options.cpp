/*
 * Declares the command-line options and writes their values straight into the caller's Options.
 * The callbacks hold a reference to it, so it must live until parsing is over.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>

#include "hosts/desktop/system/disk_files.h"

namespace dravola {

void AddGameOptions(CLI::App& app, Options& options) {
  const auto readSize = [&options](const std::string& text) {
    int width = 0, height = 0;
    char rest = 0;
    // The trailing %c catches leftovers: 1280x720 fills two values and passes, while 1280x720p
    // fills three and is refused. Five digits at most keep the numbers within int.
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &rest) != 2 || width < 16 || height < 16) {
      throw CLI::ValidationError("--size", "expected WIDTHxHEIGHT, such as 1280x720");
    }
    options.windowSize = Vec2(width, height);
    options.isWindowSizeAsked = true;
  };
  const auto readSettings = [&options](const std::vector<std::string>& pairs) {
    for (const std::string& pair : pairs) {
      const std::size_t equals = pair.find('=');
      if (equals == std::string::npos) throw CLI::ValidationError("--set", "expected KEY=VALUE");
      // Only the first equals sign splits, so a=b=c sets a to b=c. A repeated key keeps its last
      // value.
      options.deployment[pair.substr(0, equals)] = pair.substr(equals + 1);
    }
  };

  // Set before the option is added, because capture_default_str takes the value of that moment for
  // the help text.
  options.dataFolder = DefaultDataFolder();
  app.set_version_flag("--version", "Dazozod Dravola " DRAVOLA_VERSION);
  app.add_option("--data", options.dataFolder, "Where progress is kept")->type_name("DIR")->capture_default_str();
  app.add_option_function<std::string>("--size", readSize, "The window's size")->type_name("WxH");
  app.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
  // One value per --set, so it does not swallow the arguments that follow it.
  app.add_option_function<std::vector<std::string>>("--set", readSettings, "Override a deployment setting")
      ->type_name("KEY=VALUE")
      ->allow_extra_args(false);
}

}  // namespace dravola
