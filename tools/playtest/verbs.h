// The verbs of dravola-playtest (docs/tools.md), one to a source file. Each prints a table and then a line of JSON.
#pragma once

#include <functional>

namespace CLI {
class App;
}

namespace dravola {

// Runs with the options that were parsed and the number of `--jobs`, and answers whether all was well.
using Verb = std::function<bool(int jobs)>;

// Each adds its options to its own subcommand.
Verb LevelsVerb(CLI::App& command);
Verb CampaignVerb(CLI::App& command);
Verb MonkeyVerb(CLI::App& command);
Verb KillsVerb(CLI::App& command);
Verb GalleryVerb(CLI::App& command);

}  // namespace dravola
