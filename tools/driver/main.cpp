// dravola-drive: the game without a window, played from a script on standard input.

#include <CLI/CLI.hpp>

#include "app/game.h"
#include "driver/commands.h"
#include "driver/driver.h"

int main(int argc, char** argv) try {
  using namespace dravola;

  CLI::App app("Plays Dazozod Dravola from commands on standard input; see docs/tools.md.");
  DriverOptions options;
  AddGameOptions(app, options);
  // An unreadable time throws a CLI11 error, which CLI11_PARSE turns into a printed message and an
  // exit code, so no game starts. Without the option, the default in DriverOptions stands.
  const auto readClock = [&options](const std::string& text) {
    const auto time = DateTime::FromIso(text);
    if (!time) throw CLI::ValidationError("--utc", "expected a time such as 2026-03-02T10:00:00");
    options.utc = *time;
  };
  app.add_option("--seed", options.seed, "The seed of all chance");
  app.add_option_function<std::string>("--utc", readClock, "The device clock at the start");
  app.add_option("--utc-offset", options.utcOffsetHours, "The time zone, in hours");
  bool relaunches = false;
  app.add_flag("--relaunch", relaunches, "Start the game again when it quits by itself");
  CLI11_PARSE(app, argc, argv);

  Driver driver(options);
  // The quit request is tested before reading, so no further line is taken from the input once the
  // game has quit.
  for (std::string line; !driver.App().stage.IsQuitRequested() && std::getline(std::cin, line);) {
    // Blank lines get no answer. The flush by endl lets a program at the other end of a pipe read
    // each answer before it sends the next command.
    if (line.find_first_not_of(" \t\r") != std::string::npos) std::cout << RunCommand(driver, line) << std::endl;
    // Restart replaces the Game, so the loop condition then asks the new one, and reading goes on
    // with the next line.
    if (relaunches && driver.App().stage.IsQuitRequested()) driver.Restart();
  }
} catch (const std::exception& error) {
  std::cerr << "dravola-drive: " << error.what() << '\n';
  return 1;
}
