/*
 * Runs the game against remote texts of many kinds and checks what it believes afterwards. The
 * first test goes the whole way, from a local HTTP server or a file through a launch to the title
 * screen, and its steps build on each other because a fetched value outlives the launch that
 * fetched it. The others hand texts over directly, some good and some bad, and read the result
 * from the data controllers. The rest hold the built-in catalogues to their own rules and compare
 * version numbers.
 */
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "foundation/foundation_test.h"
#include "game/foundation/catalogue/level_data_controller.h"
#include "game/foundation/catalogue/wave_text.h"
#include "game/foundation/player/event_data_controller.h"
#include "game/foundation/remote/live_event_data.h"
#include "hosts/desktop/system/disk_files.h"

namespace dravola {
namespace {

class Remote : public FoundationTest {
 protected:
  // Starts the game on `source`, and answers what it then believes of the shop switch.
  std::string ShopSwitchFrom(const std::string& source) {
    // The source is an option of the launch, so it has to be set before the game starts.
    options.deployment["remote_config.source"] = source;
    Launch();
    // Reaching the login scene is the sign that the fetch has ended, whether with an answer or
    // without one. Reading the switch any earlier could catch the value from before the fetch.
    EXPECT_TRUE(game->WaitUntil([this] { return game->Scene() == scene::kLogin; })) << source;
    return FirebaseServiceController::Instance().GetABTestShop();
  }
};

TEST_F(Remote, TheLastFetchedValuesServeWhenAFetchFails) {
  httplib::Server server;
  // One request per connection: the server then closes it, and no idle connection keeps a worker
  // busy between launches.
  server.set_keep_alive_max_count(1);
  // The spaces around the 1 are deliberate: the value is expected back without them.
  server.Get("/good", [](auto&, auto& reply) { reply.set_content(R"({"showshopfull": " 1 "})", "application/json"); });
  // Answers with success and a page that is not JSON, as a public network's sign-in page does. The
  // status alone must not make the game drop its stored values.
  server.Get("/portal", [](auto&, auto& reply) { reply.set_content("<html>Sign in</html>", "text/html"); });
  // Atomic because the handler reads it on a server thread while the test writes it.
  std::atomic<bool> isStalling = true;
  server.Get("/stall", [&isStalling](auto&, auto& reply) {
    while (isStalling) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    reply.set_content(R"({"showshopfull": "2"})", "application/json");
  });
  // Binding to any free port avoids clashes with other programs, and doing it before the thread
  // starts makes the port known in time for the address.
  const std::string address = fmt::format("http://127.0.0.1:{}", server.bind_to_any_port("127.0.0.1"));
  std::thread serving([&server] { server.listen_after_bind(); });

  // No handler has this path, so the server answers 404. It comes first, while there is no earlier
  // fetch to fall back on.
  EXPECT_EQ(ShopSwitchFrom(address + "/missing"), "");
  EXPECT_EQ(ShopSwitchFrom(address + "/good"), "1");
  EXPECT_EQ(ShopSwitchFrom(address + "/portal"), "1");
  // A server that never answers keeps the title screen waiting only until the time-out.
  EXPECT_EQ(ShopSwitchFrom(address + "/stall"), "1");
  // The stalled handler loops until this is cleared. Without it the server could not finish its
  // workers, and the join below would wait for ever.
  isStalling = false;
  server.stop();
  serving.join();
  // Nothing listens on the port any more, so this fetch fails to connect and the stored 1 serves
  // again. The 2 that the stalled handler sent too late has not replaced it.
  EXPECT_EQ(ShopSwitchFrom(address + "/good"), "1");

  // A source may also be the path of a file, and a bare number is taken as its text: 2 reads as
  // "2".
  WriteFileAtomically(scratch / "remote.json", R"({"showshopfull": 2})");
  EXPECT_EQ(ShopSwitchFrom(scratch / "remote.json"), "2");
  EXPECT_EQ(ShopSwitchFrom(""), "");
}

TEST_F(Remote, GoodTextsReplaceTheBuiltInOnes) {
  Boot();
  // The stub for restaurant 4 cuts the list there: of the fourteen built-in restaurants only 1 to
  // 3 remain.
  Load({{"res_config_1", Edited("res_config_1", "Breakfast Cafe", "Brunch Bar")},
        {"res_config_4", "{}"},
        {"res_config_52", Edited("res_config_52", "\"restaurantName\": \"", "\"restaurantName\": \"New ")},
        {"res_config_510", "{}"},
        {"level_1_1", Edited("level_1_1", "\"key\": 1", "\"key\": 3")},
        {remote_key::kItems, ""},
        {remote_key::kEventPass, R"({"active": true})"}});
  EXPECT_EQ(Data().Restaurants().front().restaurantName, "Brunch Bar");
  EXPECT_EQ(Data().Restaurants().size(), 3u) << "a stub ends the list";
  EXPECT_TRUE(EventDataController::Instance().GetRestaurantById(52)->restaurantName.starts_with("New "));
  EXPECT_EQ(LevelDataController::Instance().currentLevel->key, 3);
  // The event pass text names only `active`. What it leaves out is filled in, and does not make
  // the text a bad one.
  EXPECT_EQ(EventPassDataController::Instance().GetLevelOpenEvent(), (LevelId{2, 5}));
  EXPECT_EQ(EventPassDataController::Instance().GetTimeForLimitEvent(), 1'728'000);
  EXPECT_FALSE(Logged("Using the built-in text"));
}

TEST_F(Remote, ABadTextIsLoggedAndCostsThePlayerNothing) {
  Load();
  // Wins and an upgrade come first, so that a bad text which cost progress would show in the keys
  // or in the level of machine 110.
  WinUpTo({2, 3});
  UpgradeRestaurant(1, 2);
  const int keys = Data().GetTotalKeyGranted();
  const std::size_t restaurants = Data().Restaurants().size();
  const auto edited = [](const char* key, const char* from, const char* to) {
    return std::pair<std::string, std::string>(key, Edited(key, from, to));
  };
  // The texts fail at different depths. Some are not JSON, or nest so deep that a parser recursing
  // at each bracket could run out of stack; some are JSON of the wrong shape; the edited ones
  // differ from the built-in text in one place that breaks a rule, such as 17 where 16 belongs.
  const std::pair<std::string, std::string> kBadTexts[] = {
      {"item_config", "{\"items\": ["},
      {"version_data", "null"},
      {"event_data", std::string(50'000, '[')},
      {"res_config_1", "{}"},
      {"res_config_2", "Service unavailable"},
      {"res_config_51", "[1, 2, 3, 4, 5, 6]"},
      {"player_classify_data", R"({"adsSettingsCollection": [{}], "adsFullConditions": [{}]})"},
      {"item_event_pass_data", R"({"ItemEventPass": []})"},
      // Thirty-one tiers, and twenty-nine.
      edited("item_event_pass_data", R"(},
    {"ticketRequire": 246,)",
             R"(}, {"ticketRequire": 240, "itemFree": {"items": [{"typeReward": "Coin", "number": 1}]},
                   "itemVip": {"items": [{"typeReward": "Coin", "number": 1}]}},
    {"ticketRequire": 246,)"),
      edited("item_event_pass_data", R"(,
    {"ticketRequire": 246,)",
             R"(], "more": [{"ticketRequire": 246,)"),
      edited("item_orange_harvest_datas", "\"levelCount\": 16", "\"levelCount\": 17"),
      // Two boxes.
      edited("item_orange_harvest_datas", R"(},
    {"levelCount": 16,)",
             R"(}], "more": [{"levelCount": 16,)"),
      edited("item_config", "\"1_9\"", "\"nine\""),
      edited("res_config_1", "\"machineCounts\": [1, 2, 3]", "\"machineCounts\": [1]"),
      edited("res_config_1", "\"id\": 110,", "\"id\": 111,"),
      edited("res_config_1", "\"Restaurant1\"", "\"Nowhere\""),
      edited("level_1_1", "\"2_1", "\"5_1"),
      edited("level_1_1", "\"2_1", "\"_1"),
      edited("level_1_1", "\"2_1", "\"4_1"),
      edited("level_1_1", "\"2_1", "\"1"),
      edited("level_1_1", "\"id\": 1", "\"id\": 2"),
      edited("level_1_1", "[\"\"", "[\"1100_50-1100_50\""),
      edited("level_1_1", "customerSpeed", "speed"),
  };
  // Stands in for the game's answer on which dish sizes a level has: up to 2, for every level. It
  // is in place before the loop, so that it is there whenever a level text is checked.
  LevelDataController::Instance().hasDishOfSize = [](LevelId, int size) { return size <= 2; };
  for (const auto& [key, text] : kBadTexts) {
    // Cut to 400 characters, so that a failure does not print all fifty thousand brackets.
    SCOPED_TRACE(key + ": " + text.substr(0, 400));
    // Several texts share a key, so a line left from the round before would satisfy the check
    // below.
    logLines.clear();
    FirebaseServiceController::Instance().Activate({{key, text}});
    LoadPlayer();
    EXPECT_TRUE(Logged("built-in text for " + key));
    EXPECT_EQ(Data().Restaurants().size(), restaurants);
    EXPECT_EQ(Data().GetTotalKeyGranted(), keys);
    EXPECT_EQ(Data().GetMachineLevel(110), 2);
    // Thirty tiers and a last count of 16 are the built-in values; the edits to 31, 29 and 17 must
    // not come through.
    EXPECT_EQ(ItemEventPassDataController::Instance().ItemEventPass.size(), 30u);
    EXPECT_EQ(OrangeHarvestDataController::Instance().ItemOrangeHarvest.back().levelCount, 16);
  }
}

TEST_F(Remote, TheBuiltInCataloguesFitTogether) {
  Load();
  EXPECT_EQ(Data().Restaurants().size(), 14u);
  EXPECT_EQ(EventDataController::Instance().Restaurants().size(), 2u);
  for (const LevelData& level : LevelDataController::Instance().LoadAllLevels()) {
    SCOPED_TRACE(remote_key::Level({level.chapter, level.id}));
    EXPECT_LE(level.id, Data().GetTotalLevelsPerRestaurant(level.chapter));
    for (int stage = 0; stage < LevelData::kStages; ++stage) {
      // Only under a customer limit does the limit have to equal the number of entries in the
      // wave, so stages with another kind of limit are passed over.
      if (LimitKind{level.limitType[stage]} != LimitKind::Customers) continue;
      EXPECT_EQ(std::ssize(ParseWave(level.waves[stage])), level.limit[stage]);
    }
  }
}

TEST_F(Remote, EachWinMovesALevelOnAStageUpToTheThird) {
  Load();
  const LevelData& level = LevelDataController::Instance().GetLevelData(1, 3);
  // Stars count the wins so far and pick the stage: 0, 1 and 2 pick their own, and 3 stays on
  // stage 2, the last. The reference to the level is taken once, so both getters must look up the
  // state at each call.
  for (const auto& [stars, stage] : {std::pair{0, 0}, {1, 1}, {2, 2}, {3, 2}}) {
    Data().SetLevelState(1, 3, stars);
    EXPECT_EQ(level.Objective(), level.objective[stage]);
    EXPECT_EQ(level.GetCurrentWave(), level.waves[stage]);
  }
  EXPECT_EQ(LevelDataController::Instance().GetLevelData(1, 99).id, 99) << "a level without a text has a stand-in";
}

TEST(Version, IsComparedPartByPart) {
  // Parts compare as numbers: 9 is below 10, so 1.9.9 is older than 1.10.0, although as text it
  // would sort after it. A further part makes 1.2.1 newer than 1.2, and a published version with a
  // part that is no number, such as 1.x.0, is never newer.
  const std::tuple<const char*, const char*, bool> kCases[] = {
      {"1.2", "1.2.1", true},    {"1.9.9", "1.10.0", true}, {"1.10.0", "1.9.9", false}, {"1.2.3", "1.3", false},
      {"1.2.0", "1.2.0", false}, {"1.2.0", "", false},      {"1.2.0", "1.x.0", false}};
  for (const auto& [running, published, isNewer] : kCases) {
    EXPECT_EQ((VersionApp{published, ""}.IsNewerThan(running)), isNewer) << running << " against " << published;
  }
}

}  // namespace
}  // namespace dravola
