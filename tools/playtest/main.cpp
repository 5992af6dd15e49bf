// dravola-playtest: the automatic player put to work on the whole game.

#include <CLI/CLI.hpp>

#include "playtest/jobs.h"
#include "playtest/verbs.h"

// The try block spans the whole of main, so an exception from a verb ends as one line on stderr
// and exit code 1.
int main(int argc, char** argv) try {
  using namespace dravola;

  CLI::App app("Tests Dazozod Dravola by playing it; see docs/tools.md.");
  // Set before any subcommand is added, because they inherit fallthrough when they are made. It
  // lets an option of the app stand after the verb.
  app.require_subcommand(1)->fallthrough();
  int jobs = 0;
  AddJobsOption(app, jobs);

  std::map<const CLI::App*, Verb> verbs;
  const auto add = [&](const char* name, const char* description, Verb (*define)(CLI::App&)) {
    CLI::App* command = app.add_subcommand(name, description);
    // This call only declares the options; the verb that it returns runs after the parse.
    verbs[command] = define(*command);
  };
  add("levels", "Plays every stage of every level, without boosters", LevelsVerb);
  add("campaign", "Plays a new install through the menus to the last key", CampaignVerb);
  add("monkey", "Plays at random, looking for crashes and stuck screens", MonkeyVerb);
  add("kills", "Kills the game at random instants of play, and checks what the next start finds", KillsVerb);
  add("gallery", "Takes a picture of every kitchen, screen and pop-up", GalleryVerb);
  CLI11_PARSE(app, argc, argv);
  // The parser has insisted on exactly one subcommand, so front() exists.
  return verbs.at(app.get_subcommands().front())(jobs) ? 0 : 1;
} catch (const std::exception& error) {
  std::cerr << "dravola-playtest: " << error.what() << '\n';
  return 1;
}
