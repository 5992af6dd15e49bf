// The verb `levels`: one player tries every stage, and is held to the balance targets.

#include <CLI/CLI.hpp>
#include <fmt/os.h>
#include <nlohmann/json.hpp>

#include "balance/targets.h"
#include "balance/test_kitchen.h"
#include "playtest/jobs.h"
#include "playtest/verbs.h"

namespace dravola {

// PlayThrough writes its results as JSON text and PlayAll reads them back through this same list,
// so a field left out here would arrive with its default value.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(PlayResult, isWon, hasKeptCondition, gain, pay, playSeconds, gameSeconds)

namespace {

using Records = std::vector<StageRecord>;

// Relies on LevelsVerb to admit only known names: Upgrades() takes whatever is not "none" as
// recommended, and Player() dereferences the skill that it looks up.
struct LevelsOptions {
  Career::Upgrades Upgrades() const {
    return upgrades == "none" ? Career::Upgrades::None : Career::Upgrades::Recommended;
  }

  // Only the player who is meant to keep winning would stay in the strong tier.
  Contestant Player() const {
    const bool isWinner = player == kSkilledPlayer.name && Upgrades() == Career::Upgrades::Recommended;
    // An explicit tier wins. The skilled player with upgrades is strong unless --tier normal is
    // given; the casual one is normal unless --tier strong is given.
    return {*PlayerSkill::Named(player), tier.empty() ? isWinner : tier == "strong"};
  }

  // Zero stands for the whole game. Another value has to match a catalogue id, or RunLevels
  // throws.
  int restaurant = 0;
  std::string player = "skilled";
  std::string upgrades = "recommended";
  std::string tier;
  std::uint64_t seed = 1;
  int seeds = 1;
  std::string csvFile;
};

// Calls `visit` before each stage, which then counts as won.
void GoThrough(const ShippedRestaurant& restaurant, Career::Upgrades upgrades,
               const std::function<void(const LevelData&, const Career&)>& visit) {
  // PlayAll counts on this walk giving the same stages in the same order every time: it lists the
  // records with one walk and fills them, by position, from the walks of the jobs.
  Career career(restaurant.catalogue, upgrades);
  for (const StageId id : StagesInOrder(restaurant.levels)) {
    // Level ids count from 1, the vector from 0.
    const LevelData& level = restaurant.levels[id.level - 1];
    visit(level, career);
    // Comes after the visit, which therefore sees the career on the eve of the stage. The real
    // outcome plays no part, so a lost stage does not hold back the later ones.
    career.Win(level);
  }
}

std::string PlayThrough(const ShippedRestaurant& restaurant, const LevelsOptions& options, std::uint64_t seed) {
  TestKitchen kitchen;
  nlohmann::json results = nlohmann::json::array();
  GoThrough(restaurant, options.Upgrades(), [&](const LevelData& level, const Career& career) {
    results.push_back(kitchen.Play(level, career, options.Player(), seed));
  });
  return results.dump();
}

void Add(StageRecord& record, const PlayResult& play) {
  ++record.plays;
  record.won += play.isWon;
  record.conditionsBroken += !play.hasKeptCondition;
  record.gain += play.gain;
  record.pay += play.pay;
  record.playSeconds += play.playSeconds;
  record.gameSeconds += play.gameSeconds;
}

Records PlayAll(const std::vector<ShippedRestaurant>& restaurants, const LevelsOptions& options, int atOnce) {
  Records records;
  std::vector<Job> jobs;
  std::vector<std::size_t> firstRecords;
  for (const ShippedRestaurant& restaurant : restaurants) {
    for (std::uint64_t seed = options.seed; seed < options.seed + options.seeds; ++seed) {
      // The job refers to the restaurant and the options, which outlive RunJobs, but copies the
      // seed, which changes with the loop. With --seed 5 --seeds 3 the jobs get 5, 6 and 7.
      jobs.push_back({fmt::format("restaurant {}, seed {}", restaurant.catalogue.id, seed),
                      [&restaurant, &options, seed] { return PlayThrough(restaurant, options, seed); }});
      // Taken before the restaurant's records are added, so it is the index of the first of them.
      // With two seeds and 90 stages in the first restaurant, the first four jobs get 0, 0, 90,
      // 90.
      firstRecords.push_back(records.size());
    }
    GoThrough(restaurant, options.Upgrades(), [&](const LevelData& level, const Career& career) {
      // The seeds share one record for a stage. The stars held before a stage serve as its index,
      // counted from 0.
      records.push_back({&restaurant, {level.id, career.Stars(level.id)}, career.ShareBought()});
    });
  }

  const std::vector<JobResult> results = RunJobs(jobs, atOnce);
  for (std::size_t job = 0; job < jobs.size(); ++job) {
    if (results[job].HasFailed()) throw std::runtime_error(jobs[job].name + " " + results[job].failure);
    std::size_t next = firstRecords[job];
    // The answer does not name its stages: the first result belongs to the restaurant's first
    // record, and so on.
    for (const auto& play : nlohmann::json::parse(results[job].answer)) Add(records[next++], play.get<PlayResult>());
  }
  return records;
}

void PrintRow(const ShippedRestaurant& restaurant, const Records& records) {
  WinCount all, lastThird;
  LevelData::PerStage<WinCount> stages;
  double seconds = 0;
  for (const StageRecord& record : records) {
    if (record.restaurant != &restaurant) continue;
    all.Add(record);
    stages[record.id.stage].Add(record);
    if (record.IsInLastThird()) lastThird.Add(record);
    seconds += record.playSeconds;
  }
  fmt::print("{:>2} {:<24}{:>6}", restaurant.catalogue.id, restaurant.catalogue.restaurantName, all.plays);
  for (const WinCount& count : {all, stages[0], stages[1], stages[2], lastThird}) {
    // A dash where nothing was played, since there is no percentage of zero plays.
    fmt::print("{:>12}", count.plays == 0 ? "-" : fmt::format("{:.1f} %", count.Percent()));
  }
  fmt::print("{:>9.0f}\n", seconds / all.plays);
}

void PrintSummary(const Records& records) {
  WinCount all;
  double seconds = 0;
  std::vector<std::string> neverWon;
  for (const StageRecord& r : records) {
    all.Add(r);
    seconds += r.gameSeconds;
    // Lost with every seed that was tried. "3_12_2" is restaurant 3, level 12, second stage, whose
    // index is 1.
    if (r.won == 0) neverWon.push_back(fmt::format("{}_{}_{}", r.restaurant->catalogue.id, r.id.level, r.id.stage + 1));
  }
  const Json summary{{"plays", all.plays},
                     {"won", all.won},
                     {"never_won", neverWon.size()},
                     {"game_seconds", std::llround(seconds)},
                     {"never_won_stages", neverWon}};
  fmt::print("{}\n", summary.dump());
}

void WriteCsv(const std::string& path, const Records& records) {
  auto file = fmt::output_file(path);
  file.print("restaurant,level,stage,bought,goal,plays,won,conditions_broken,mean_gain,mean_pay,mean_seconds\n");
  for (const StageRecord& r : records) {
    // A double, so that the means keep their fractions: a gain of 7 over 2 plays gives 3.5.
    const double plays = r.plays;
    file.print("{},{},{},{:.2f},{},{},{},{},{:.1f},{:.0f},{:.0f}\n", r.restaurant->catalogue.id, r.id.level,
               r.id.stage + 1, r.shareBought, r.restaurant->levels[r.id.level - 1].objective[r.id.stage], r.plays,
               r.won, r.conditionsBroken, r.gain / plays, r.pay / plays, r.playSeconds / plays);
  }
}

bool RunLevels(const LevelsOptions& options, int jobs) {
  std::vector<ShippedRestaurant> restaurants = ReadShippedRestaurants();
  const bool isWholeGame = options.restaurant == 0;
  // The vector gets its final form here. The records of PlayAll point into it and PrintRow
  // compares those addresses, so it must not change afterwards.
  std::erase_if(restaurants, [&](const auto& each) { return !isWholeGame && each.catalogue.id != options.restaurant; });
  if (restaurants.empty()) throw std::runtime_error(fmt::format("there is no restaurant {}", options.restaurant));
  for (const ShippedRestaurant& restaurant : restaurants) {
    // GoThrough and WriteCsv index the levels by their ids, and rest on this count.
    if (std::ssize(restaurant.levels) == restaurant.catalogue.LevelCount()) continue;
    throw std::runtime_error(fmt::format("restaurant {} has {} level files for its {} levels", restaurant.catalogue.id,
                                         restaurant.levels.size(), restaurant.catalogue.LevelCount()));
  }

  const Records records = PlayAll(restaurants, options, jobs);
  // Written before the verdicts, so the file is there even when a target is missed.
  if (!options.csvFile.empty()) WriteCsv(options.csvFile, records);
  fmt::print("{:<27}{:>6}{:>12}{:>12}{:>12}{:>12}{:>12}{:>9}\n", "restaurant", "plays", "won", "stage 1", "stage 2",
             "stage 3", "last third", "seconds");
  for (const ShippedRestaurant& restaurant : restaurants) PrintRow(restaurant, records);

  const std::vector<Verdict> verdicts = Judge(records, options.Player().skill, options.Upgrades(), isWholeGame);
  for (const Verdict& verdict : verdicts) {
    fmt::print("{}: {} (won {} of {}, {:.1f} %)\n", verdict.isMet ? "met" : "MISSED", verdict.target, verdict.count.won,
               verdict.count.plays, verdict.count.Percent());
  }
  PrintSummary(records);
  // Becomes the exit code in main, where one missed target is enough for 1. Without any verdicts
  // the result is true.
  return std::ranges::all_of(verdicts, &Verdict::isMet);
}

}  // namespace

Verb LevelsVerb(CLI::App& command) {
  // Shared, because the returned verb runs after this function has ended and CLI11 has filled the
  // options in.
  const auto options = std::make_shared<LevelsOptions>();
  // Applies only to options that are added after it, so it has to stay first.
  command.option_defaults()->always_capture_default();
  command.add_option("--restaurant", options->restaurant, "Only this one");
  command.add_option("--player", options->player)->check(CLI::IsMember({"skilled", "casual", "idle"}));
  command.add_option("--upgrades", options->upgrades)->check(CLI::IsMember({"recommended", "none"}));
  command.add_option("--tier", options->tier, "By default strong for the skilled player with upgrades")
      ->check(CLI::IsMember({"normal", "strong"}));
  command.add_option("--seed", options->seed, "The first seed");
  // At least one seed, so that a record has plays to divide by.
  command.add_option("--seeds", options->seeds, "How many seeds")->check(CLI::PositiveNumber);
  command.add_option("--csv", options->csvFile, "Also write a line for each stage there")->type_name("FILE");
  return [options](int jobs) { return RunLevels(*options, jobs); };
}

}  // namespace dravola
