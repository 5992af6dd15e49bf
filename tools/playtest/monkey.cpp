// The verb `monkey`: many short games of random input. A game's seed alone decides where, when and how it starts.
// With --replay it plays a kept script again instead, under the same rules.

#include "playtest/players/monkey.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <set>

#include "driver/scratch_folder.h"
#include "game/foundation/catalogue/level_id.h"
#include "playtest/outing.h"
#include "playtest/players/hands.h"
#include "playtest/verbs.h"

namespace dravola {
namespace {

using Verdict = Outing::Verdict;

// The last level won: a new install, the eves of the hints and events, of a restaurant's end and of a zone's.
constexpr std::array<LevelId, 12> kStages{
    {{0, 0}, {1, 4}, {1, 6}, {1, 10}, {1, 14}, {2, 24}, {3, 4}, {3, 11}, {5, 5}, {6, 39}, {10, 30}, {14, 19}}};
// The first size stands twice in the list, so two of the four places lead to it.
constexpr std::array<Vec2, 4> kWindows{{{1280, 720}, {1280, 720}, {1024, 768}, {1680, 720}}};
constexpr std::array kTimeZones{0.0, -8.0, 5.5, 13.0};
constexpr std::array kGold{0, 500, 100'000};
constexpr std::array kRubies{0, 20, 2000};
constexpr double kLongestRunMinutes = 15;

struct MonkeyOptions {
  int Runs() const {
    // For 60 minutes, 60 / 15 asks for 4 runs, but the 12 stages raise that to 12 runs, of 5
    // minutes each. For 300 minutes it is 20 runs of 15. A given --runs is taken as it is.
    const int enough = static_cast<int>(std::ceil(minutes / kLongestRunMinutes));
    return runs > 0 ? runs : std::max<int>(enough, kStages.size());
  }

  std::uint64_t seed = 1;
  double minutes = 60;
  int runs = 0;
  bool listsTaps = false;
  // A script to play again, in the game that the line of its failure names.
  std::string replay;
  // Read only by Replay; the random runs take their games from GameOf.
  DriverOptions game;
};

// Seeds that follow one another get stages that follow one another, so 12 in a row cover the list.
// Seed 1 starts from {1, 4}, seed 12 from the new install.
LevelId StageOf(std::uint64_t seed) { return kStages[seed % kStages.size()]; }

DriverOptions GameOf(std::uint64_t seed, const ScratchFolder& scratch) {
  // Complemented, because the game itself gets the plain seed and the two would otherwise start
  // from the same number. The order of the draws below is part of what a seed means: a new draw in
  // between would give old seeds other games.
  Random chance(~seed);
  DriverOptions game;
  game.seed = seed;
  // A folder for each seed keeps games that run at the same time out of one another's data.
  game.dataFolder = scratch / fmt::format("{}/data", seed);
  game.utc = game.utc.AddSeconds(chance.Range(0, 640 * DateTime::kSecondsPerDay));
  game.utcOffsetHours = chance.Pick(kTimeZones);
  game.windowSize = chance.Pick(kWindows);
  return game;
}

void Romp(Hands& hands, std::uint64_t seed, double seconds, Json& figures) {
  Random chance(seed * kStages.size());
  if (const LevelId stage = StageOf(seed); stage.chapter > 0) {
    // Drawn in a statement of its own. C++ leaves the order in which a call's arguments are
    // evaluated open, so with both draws inside the call one seed could give different games under
    // different compilers.
    const int gold = chance.Pick(kGold);
    hands.Wait(6);
    hands.Do(fmt::format("progress {} {} {} {}", stage.chapter, stage.level, gold, chance.Pick(kRubies)));
  }
  Monkey monkey(hands, chance);
  monkey.Play(seconds);
  // Reached only when play ends without a Fault, so a run that went wrong reports no taps.
  figures["taps"] = monkey.Taps();
}

struct Totals {
  void Add(const Outing& outing, const Json& figures) {
    ++runs;
    actions += outing.commands;
    // A crashed run has nothing but its fault to show, and counts as zero seconds.
    seconds += figures.value("game_seconds", 0.0);
    ++verdicts[outing.verdict];
  }

  // Cannot be const: operator[] adds a verdict that has not occurred yet, with a count of 0.
  void Print(std::string_view heading) {
    fmt::print("{:<12}{:>9}{:>9.0f}{:>9}{:>9}{:>9}{:>9}\n", heading, runs, seconds / 60, actions,
               verdicts[Verdict::Crashed], verdicts[Verdict::Stuck], verdicts[Verdict::Broken]);
  }

  int runs = 0;
  std::int64_t actions = 0;
  double seconds = 0;
  std::map<Verdict, int> verdicts;
};

bool RunMonkey(const MonkeyOptions& options, int atOnce) {
  const ScratchFolder scratch;
  const double seconds = options.minutes * 60 / options.Runs();
  std::vector<Outing> outings;
  // The outings are complete before the first job is made, because a job keeps a pointer to its
  // outing and a growing vector would move them.
  for (int run = 0; run < options.Runs(); ++run) outings.emplace_back("monkey", GameOf(options.seed + run, scratch));
  std::vector<Job> jobs;
  for (const Outing& outing : outings) {
    jobs.push_back(outing.AsJob(
        [seed = outing.options.seed, seconds](Hands& hands, Json& figures) { Romp(hands, seed, seconds, figures); }));
  }
  const std::vector<JobResult> results = RunJobs(jobs, atOnce);

  Totals all;
  std::map<LevelId, Totals> byStage;
  std::map<std::string, int> taps;
  for (std::size_t run = 0; run < outings.size(); ++run) {
    Json figures;
    // Sets the verdict and the command count that Add reads, so it has to come first.
    outings[run].Conclude(results[run], figures);
    all.Add(outings[run], figures);
    byStage[StageOf(outings[run].options.seed)].Add(outings[run], figures);
    // A failed run has no "taps". Then operator[] adds a null, over which the loop takes no step.
    for (const auto& tap : figures["taps"].items()) taps[tap.key()] += tap.value().get<int>();
  }

  if (options.listsTaps) {
    for (const auto& [name, count] : taps) fmt::print("{:>9} {}\n", count, name);
  }
  fmt::print("{:<12}{:>9}{:>9}{:>9}{:>9}{:>9}{:>9}\n", "from", "runs", "minutes", "actions", "crashes", "stuck",
             "broken");
  for (auto& [stage, totals] : byStage) {
    totals.Print(stage.chapter == 0 ? "new install" : fmt::format("level {}-{}", stage.chapter, stage.level));
  }
  const Json summary{{"actions", all.actions},
                     {"crashes", all.verdicts[Verdict::Crashed]},
                     {"stuck", all.verdicts[Verdict::Stuck]},
                     {"broken", all.verdicts[Verdict::Broken]},
                     {"runs", all.runs},
                     {"controls_tapped", taps.size()},
                     {"game_seconds", std::llround(all.seconds)}};
  fmt::print("{}\n", summary.dump());
  // A single run that is not clean makes the command fail.
  return all.verdicts[Verdict::Clean] == all.runs;
}

// Each broken rule is told once, with the line after which it was found, and play goes on to the end, or to a command
// that the game can no longer carry out.
bool Replay(const MonkeyOptions& options) {
  std::ifstream script(options.replay);
  if (!script) throw std::runtime_error("cannot read " + options.replay);
  const ScratchFolder scratch;
  DriverOptions game = options.game;
  game.seed = options.seed;
  game.dataFolder = scratch / "data";
  // Gets a script path in the scratch folder, apart from the script that is being read.
  Hands hands(game, scratch / "script.txt");
  int lines = 0;
  std::set<std::string> told;
  bool isWhole = true;
  for (std::string line; std::getline(script, line);) {
    // Blank lines count too, so that the numbers in the messages match the lines of the script.
    ++lines;
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    try {
      hands.Do(line);
    } catch (const Fault& fault) {
      for (const std::string& finding : fault.broken) {
        if (told.insert(finding).second) fmt::print("line {}: {}; {}\n", lines, finding, hands.Look().Describe());
      }
    } catch (const DriverError& error) {
      fmt::print("line {}: {}\n", lines, error.what());
      isWhole = false;
      break;
    }
  }
  fmt::print("{}\n", Json{{"lines", lines}, {"broken", told.size()}, {"whole", isWhole}}.dump());
  // A script that stopped early fails even when no rule was broken.
  return told.empty() && isWhole;
}

}  // namespace

Verb MonkeyVerb(CLI::App& command) {
  const auto options = std::make_shared<MonkeyOptions>();
  command.add_option("--seed", options->seed, "The first run's; each further run takes the next")
      ->capture_default_str();
  command.add_option("--minutes", options->minutes, "Game minutes, of all runs together")
      ->check(CLI::PositiveNumber)
      ->capture_default_str();
  // No default is shown, because the 0 in `runs` only tells Runs() to work the number out.
  command.add_option("--runs", options->runs, "By default one for each stage of progress, or for every 15 minutes")
      ->check(CLI::PositiveNumber);
  command.add_flag("--taps", options->listsTaps, "List how often each control was tapped");
  command.add_option("--replay", options->replay, "Play this script again instead, telling each broken rule")
      ->check(CLI::ExistingFile);
  const auto readClock = [options](const std::string& text) {
    const auto time = DateTime::FromIso(text);
    if (!time) throw CLI::ValidationError("--utc", "expected a time such as 2026-03-02T10:00:00");
    options->game.utc = *time;
  };
  const auto readSize = [options](const std::string& text) {
    const std::vector<int> size = NumbersIn(text);
    if (size.size() != 2) throw CLI::ValidationError("--size", "expected WIDTHxHEIGHT, such as 1280x720");
    options->game.windowSize = Vec2(size[0], size[1]);
  };
  command.add_option_function<std::string>("--utc", readClock, "With --replay: the device clock at the start");
  command.add_option("--utc-offset", options->game.utcOffsetHours, "With --replay: the time zone, in hours");
  command.add_option_function<std::string>("--size", readSize, "With --replay: the window's size")->type_name("WxH");
  // A replay is a single game, so the number of jobs has no effect on it.
  return [options](int jobs) { return options->replay.empty() ? RunMonkey(*options, jobs) : Replay(*options); };
}

}  // namespace dravola
