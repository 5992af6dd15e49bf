// The verb `kills`: a player is killed at random instants of play, and each next start must find a whole record, no
// older than the last save that was finished before the kill, that holds every win, box, ruby and upgrade the player
// was shown. Each job keeps a data folder of its own, in which a player goes on through the restaurants from wherever
// the last one was stopped.

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>

#include "driver/scratch_folder.h"
#include "engine/core/field.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/foundation/player/data_controller.h"
#include "game/foundation/record/game_data.h"
#include "game/foundation/record/save_file.h"
#include "playtest/jobs.h"
#include "playtest/players/campaigner.h"
#include "playtest/players/hands.h"
#include "playtest/players/shown.h"
#include "playtest/verbs.h"

namespace dravola {
namespace {

constexpr auto kRecord = "data.dat";
constexpr int kRestaurants = 14;
// Between a start and its kill; the game plays many times faster than the clock on the wall.
constexpr float kShortestLifeSeconds = 0.02f;
constexpr float kLongestLifeSeconds = 1.5f;
constexpr auto kLookEvery = std::chrono::milliseconds(1);
// Each start's device clock is a week past the last's, so that a later save always bears a later time.
constexpr double kDaysBetweenStarts = 7;
constexpr double kStartUpSeconds = 10;
constexpr double kGlanceSeconds = 0.5;

struct KillsOptions {
  std::uint64_t seed = 1;
  int kills = 1000;
};

struct Saved {
  std::int64_t time = 0;
  int experience = 0;
};

std::optional<std::string> ReadBytes(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

// Throws DataError for a record that is not whole.
GameData ParseRecord(std::string_view bytes) { return GameData::Parse(Field::Parse(UnwrapText(bytes), "the record")); }

Saved ReadRecord(std::string_view bytes) {
  const GameData record = ParseRecord(bytes);
  return {record.SaveTime, record.xp};
}

[[noreturn]] void Play(const DriverOptions& game, const std::string& scriptPath, const std::string& shownPath,
                       std::uint64_t seed) {
  log::Redirect([](log::Level, std::string_view) {});
  try {
    Witness witness(shownPath);
    Hands hands(game, scriptPath);
    hands.afterEach = [&witness](const std::string& command) { witness.Look(command); };
    for (int restaurant = 1; restaurant <= kRestaurants; ++restaurant) {
      Campaigner::Tally tally;
      Campaigner(hands, "skilled", seed + restaurant).Complete(restaurant, tally);
    }
  } catch (...) {
    // Whatever stops the player early is the business of the campaign; here only the record counts.
  }
  _exit(0);
}

class Killer {
 public:
  Killer(std::uint64_t seed, const std::string& folder) : chance(seed), folder(folder) {
    game.dataFolder = folder + "/data";
    game.seed = seed;
  }

  // Answers what went wrong, if anything.
  std::optional<std::string> KillOnce(int round) {
    game.utc = game.utc.AddDays(kDaysBetweenStarts);
    ++game.seed;
    GameData before;
    if (const auto bytes = ReadBytes(RecordPath())) before = ParseRecord(*bytes);
    const pid_t player = fork();
    if (player < 0) return "cannot fork";
    if (player == 0) Play(game, folder + "/script.txt", ShownPath(), game.seed);

    using Clock = std::chrono::steady_clock;
    const auto life = std::chrono::duration<double>(chance.Between(kShortestLifeSeconds, kLongestLifeSeconds));
    const auto end = Clock::now() + std::chrono::duration_cast<Clock::duration>(life);
    std::optional<std::string> fault;
    while (!fault && Clock::now() < end) {
      fault = Look();
      std::this_thread::sleep_for(kLookEvery);
    }
    kill(player, SIGKILL);
    waitpid(player, nullptr, 0);
    if (fault) return fault;

    const auto bytes = ReadBytes(RecordPath());
    if (!bytes) return lastFinished ? std::optional("the record is gone") : std::nullopt;
    Saved left;
    try {
      left = ReadRecord(*bytes);
    } catch (const DataError& error) {
      return fmt::format("after kill {} the record is not whole: {}", round, error.what());
    }
    if (lastFinished && left.time < lastFinished->time) {
      return fmt::format("after kill {} the record is older than the last save that was finished", round);
    }
    lastFinished = left;
    lastBytes = *bytes;
    return NextStart(round, before);
  }

 private:
  std::filesystem::path RecordPath() const { return std::filesystem::path(game.dataFolder) / kRecord; }
  // Beside the data folder, where the game does not look.
  std::string ShownPath() const { return folder + "/shown.txt"; }

  // Reads the record while the player plays: whatever can be read there is a save that was finished.
  std::optional<std::string> Look() {
    const auto bytes = ReadBytes(RecordPath());
    if (!bytes || *bytes == lastBytes) return std::nullopt;
    try {
      const Saved saved = ReadRecord(*bytes);
      if (lastFinished && saved.time < lastFinished->time) return "a save went back in time";
      lastFinished = saved;
      lastBytes = *bytes;
    } catch (const DataError& error) {
      return fmt::format("a record that is not whole was seen in play: {}", error.what());
    }
    return std::nullopt;
  }

  // The game starts on what the kill left, and must take it up rather than set it aside or start afresh, and go into
  // the menu with all that the player was shown.
  std::optional<std::string> NextStart(int round, const GameData& before) {
    game.utc = game.utc.AddDays(kDaysBetweenStarts);
    Driver start(game);
    // The record is loaded when the player goes in.
    if (!start.WaitUntil([&start] { return start.CanTap("play"); }, kStartUpSeconds)) {
      return fmt::format("after kill {} the next start shows no way in", round);
    }
    start.Tap("play");
    // The player takes whatever the menu holds out again, as a pop-up that pays when it is claimed.
    for (double waited = 0; waited < kStartUpSeconds; waited += kGlanceSeconds) {
      for (const char* claim : {"level_up/claim", "reward/claim"}) {
        if (start.CanTap(claim)) start.Tap(claim);
      }
      start.Wait(kGlanceSeconds);
    }
    const GameData& record = DataController::Instance().GetGameData();
    if (std::filesystem::exists(RecordPath().string() + ".bad")) {
      return fmt::format("after kill {} the next start set the record aside", round);
    }
    if (record.xp < lastFinished->experience) {
      return fmt::format("after kill {} the next start has {} experience, not {}", round, record.xp,
                         lastFinished->experience);
    }
    const std::vector<std::string> lost = FindLost(ReadBytes(ShownPath()).value_or(""), before, record);
    if (!lost.empty())
      return fmt::format("after kill {} the next start lost what was shown: {}", round, fmt::join(lost, "; "));
    return std::nullopt;
  }

  Random chance;
  std::string folder;
  DriverOptions game;
  std::optional<Saved> lastFinished;
  std::string lastBytes;
};

bool RunKills(const KillsOptions& options, int atOnce) {
  const ScratchFolder scratch;
  const int jobCount = std::clamp(atOnce, 1, options.kills);
  std::vector<Job> jobs;
  for (int job = 0; job < jobCount; ++job) {
    const int kills = options.kills / jobCount + (job < options.kills % jobCount ? 1 : 0);
    const std::uint64_t seed = options.seed + static_cast<std::uint64_t>(job) * 100'003;
    const std::string folder = scratch / fmt::format("{}", seed);
    jobs.push_back({fmt::format("{} kills, seed {}", kills, seed), [kills, seed, folder] {
                      std::filesystem::create_directories(folder);
                      Killer killer(seed, folder);
                      Json answer{{"kills", 0}};
                      for (int round = 1; round <= kills; ++round) {
                        answer["kills"] = round;
                        if (const auto fault = killer.KillOnce(round)) {
                          answer["fault"] = *fault;
                          break;
                        }
                      }
                      return DumpJson(answer);
                    }});
  }

  int kills = 0, faults = 0;
  fmt::print("{:<24}{:>9}  {}\n", "job", "kills", "fault");
  const std::vector<JobResult> results = RunJobs(jobs, jobCount);
  for (std::size_t job = 0; job < jobs.size(); ++job) {
    const Json answer = results[job].HasFailed() ? Json{{"kills", 0}, {"fault", results[job].failure}}
                                                 : Json::parse(results[job].answer);
    kills += answer["kills"].get<int>();
    faults += answer.contains("fault");
    fmt::print("{:<24}{:>9}  {}\n", jobs[job].name, answer["kills"].get<int>(), answer.value("fault", ""));
  }
  fmt::print("{}\n", Json{{"kills", kills}, {"faults", faults}}.dump());
  return faults == 0;
}

}  // namespace

Verb KillsVerb(CLI::App& command) {
  const auto options = std::make_shared<KillsOptions>();
  command.add_option("--seed", options->seed)->capture_default_str();
  command.add_option("--kills", options->kills, "Of all jobs together")
      ->check(CLI::PositiveNumber)
      ->capture_default_str();
  return [options](int jobs) { return RunKills(*options, jobs); };
}

}  // namespace dravola
