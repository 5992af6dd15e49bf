// The verb `campaign`: a new install, played through the real menus to the last key.

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "balance/shipped.h"
#include "driver/scratch_folder.h"
#include "game/foundation/player/data_controller.h"
#include "playtest/outing.h"
#include "playtest/players/campaigner.h"
#include "playtest/verbs.h"

namespace dravola {
namespace {

// The values here are the defaults of the command line. The clock's default comes from
// DriverOptions, written as ISO text because the option is read as text.
struct CampaignOptions {
  std::uint64_t seed = 1;
  int until = ShippedLastRestaurant();
  std::string player = "skilled";
  std::string dataFolder;
  std::string utc = DriverOptions().utc.ToIso();
};

// Keys and gold are the player's running totals at this moment, while plays, lost, upgrades and
// rests come from this restaurant's own tally. Minutes are rounded to the nearest: 100 seconds
// give 2.
Json Row(int restaurant, const Campaigner::Tally& tally, double seconds) {
  DataController& data = DataController::Instance();
  return {{"restaurant", restaurant}, {"keys", data.GetTotalKeyGranted()},   {"plays", tally.plays},
          {"lost", tally.lost},       {"upgrades", tally.upgrades},          {"rests", tally.rests},
          {"gold", data.Gold()},      {"minutes", std::lround(seconds / 60)}};
}

// Plays the restaurants in order with one Campaigner, so each starts from what the earlier ones
// left. Rows are added as it goes, and a Fault leaves the rows so far in place.
void PlayCampaign(Hands& hands, const CampaignOptions& options, Json& rows) {
  Campaigner player(hands, options.player, options.seed);
  for (int restaurant = 1; restaurant <= options.until; ++restaurant) {
    const double start = hands.Seconds();
    Campaigner::Tally tally;
    try {
      player.Complete(restaurant, tally);
    } catch (const Fault&) {
      // The restaurant that could not be finished still gets its row, with the tally up to the
      // fault, before the fault goes on to the job.
      rows.push_back(Row(restaurant, tally, hands.Seconds() - start));
      throw;
    }
    rows.push_back(Row(restaurant, tally, hands.Seconds() - start));
    fmt::print(stderr, "restaurant {} complete\n", restaurant);

    // Complete has returned, so every level's key should have been granted. A restaurant of 30
    // levels with 29 keys ends the campaign as Broken.
    DataController& data = DataController::Instance();
    if (data.GetRestaurantKeyGranted(restaurant) != data.GetTotalLevelsPerRestaurant(restaurant)) {
      throw Fault(Fault::Kind::Broken, fmt::format("restaurant {} shows no box, but has keys left", restaurant));
    }
  }
}

bool RunCampaign(const CampaignOptions& options) {
  const ScratchFolder scratch;
  DriverOptions game;
  game.seed = options.seed;
  // The optional is read without a test, because the check on --utc has refused text that does not
  // parse.
  game.utc = *DateTime::FromIso(options.utc);
  game.dataFolder = options.dataFolder.empty() ? scratch / "data" : options.dataFolder;
  Outing outing("campaign", game);
  // Options and outing are captured by reference, which holds because RunJobs has returned before
  // either goes out of scope.
  const Job job =
      outing.AsJob([&options](Hands& hands, Json& figures) { PlayCampaign(hands, options, figures["rows"]); });
  Json figures;
  outing.Conclude(RunJobs({job}, 1).front(), figures);

  int keys = 0, plays = 0, lost = 0;
  for (const Json& row : figures["rows"]) {
    if (plays == 0) {
      for (const auto& column : row.items()) fmt::print("{:>11}", column.key());
      fmt::print("\n");
    }
    for (const Json& figure : row) fmt::print("{:>11}", figure.dump());
    fmt::print("\n");
    // The keys are a running total, so the last row's number stands. Plays and lost are counted
    // per restaurant and have to be added up.
    keys = row["keys"];
    plays += row["plays"].get<int>();
    lost += row["lost"].get<int>();
  }
  // These three flags compare one verdict, so at most one of them is 1.
  const Json summary{{"keys", keys},
                     {"plays", plays},
                     {"lost", lost},
                     {"stuck", static_cast<int>(outing.verdict == Outing::Verdict::Stuck)},
                     {"crashes", static_cast<int>(outing.verdict == Outing::Verdict::Crashed)},
                     {"broken", static_cast<int>(outing.verdict == Outing::Verdict::Broken)},
                     {"game_seconds", std::lround(figures.value("game_seconds", 0.0))}};
  fmt::print("{}\n", summary.dump());
  return outing.verdict == Outing::Verdict::Clean;
}

}  // namespace

// The options are shared because CLI11 writes to them when it parses, after this function has
// returned, and the verb reads them later still.
Verb CampaignVerb(CLI::App& command) {
  const auto options = std::make_shared<CampaignOptions>();
  command.add_option("--seed", options->seed)->capture_default_str();
  // The upper bound is taken from the default, before parsing can change it.
  command.add_option("--until", options->until, "The last restaurant to complete")
      ->type_name("RESTAURANT")
      ->check(CLI::Range(1, options->until));
  command.add_option("--player", options->player)->check(CLI::IsMember({"skilled", "casual"}))->capture_default_str();
  // CLI11 takes an empty text from a check as a pass and any other as the error message.
  command.add_option("--utc", options->utc, "The device clock at the start")
      ->check([](const std::string& text) { return DateTime::FromIso(text) ? "" : "not a time"; })
      ->capture_default_str();
  command.add_option("--data", options->dataFolder, "An empty folder, where the save is left")->type_name("DIR");
  return [options](int /*jobs*/) { return RunCampaign(*options); };
}

}  // namespace dravola
