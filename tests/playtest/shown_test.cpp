/*
 * Tests the two ends of a log of what the player has been shown. FindLost is given log text with
 * the records from before and after a restart, and must name whatever was shown but is not in the
 * later record. Witness writes such a log while the real game plays, and must add a line once when
 * the screen shows something new, however often Look is called.
 */
#include "playtest/players/shown.h"

#include <fmt/format.h>

#include <sstream>

#include "game/foundation/catalogue/level_data_controller.h"
#include "game/foundation/record/game_data.h"
#include "game/menu/upgrades/upgrade_kind.h"
#include "game/wallet/reward_panel_controller.h"
#include "hosts/desktop/system/disk_files.h"
#include "support/level_test.h"
#include "support/restaurant_test.h"

namespace dravola {
namespace {

// The defaults are what kShown leads to: 55 rubies are the 10 from before plus the 5 and 40 shown,
// and machine 100 stands at level 2. A case then spells out just what it is about.
GameData Record(int xp, std::vector<LevelState> stages, std::vector<int> rewarded = {}, int rubies = 55) {
  GameData record;
  record.xp = xp;
  record.ruby = rubies;
  record.levelStates = std::move(stages);
  record.restaurantRewardRecords = std::move(rewarded);
  record.machineStates = {{100, 2}};
  return record;
}

// Two lines of one win, the second showing more; a second win; a box, two pop-ups with rubies and an upgrade.
constexpr auto kShown =
    "won 1 1 3 1 20 40\nwon 1 1 3 2 26 50\nwon 2 1 4 1 30 60\nrubies 1 5\nbox 1\nrubies 2 40\n"
    "upgrade machines 100 1\nupgrade machines 100 2\n";

TEST(FindLost, EachWinBoxRubyAndUpgradeShownMustBeInTheNextStartsRecord) {
  const GameData before = Record(100, {{1, 3, 1}}, {}, 10);
  struct Case {
    const char* what;
    GameData after;
    std::vector<std::string> lost;
  };
  // A win's lines share its number and the later one replaces the earlier, so the experience due
  // is 100 + 26 + 30 = 156, without the 20. The reward records go by position: {0, 1} leaves
  // restaurant 1 without its box.
  const std::vector<Case> cases{
      {"all of it, and more", Record(170, {{1, 3, 3}, {1, 4, 1}}, {1}), {}},
      {"the second pop-up's rubies",
       Record(156, {{1, 3, 2}, {1, 4, 1}}, {1}, 54),
       {"54 rubies, not the 10 from before and 45 shown in 2 pop-ups"}},
      {"the last win",
       Record(126, {{1, 3, 2}}, {1}),
       {"level 4 of restaurant 1 has 0 stars, not the 1 shown",
        "126 experience, not the 100 from before and 56 shown in 2 wins"}},
      {"the first win's stage",
       Record(156, {{1, 3, 1}, {1, 4, 1}}, {1}),
       {"level 3 of restaurant 1 has 1 stars, not the 2 shown"}},
      {"the box", Record(156, {{1, 3, 2}, {1, 4, 1}}, {0, 1}), {"the box of restaurant 1"}},
  };
  GameData unbought = cases.front().after;
  unbought.machineStates = {{100, 1}};
  EXPECT_EQ(FindLost(kShown, before, unbought),
            std::vector<std::string>{"the machines upgrade 100 is at level 1, not the 2 shown"});
  for (const Case& c : cases) EXPECT_EQ(FindLost(kShown, before, c.after), c.lost) << c.what;
  EXPECT_TRUE(FindLost("", before, before).empty());
  // The cut line has no stars or experience and is passed over: 105 experience covers the 5 of the
  // first win, and only its third star is missing.
  EXPECT_EQ(FindLost("won 1 1 3 3 5 0\nwon 2 1 3", before, Record(105, {{1, 3, 2}}, {}, 10)),
            std::vector<std::string>{"level 3 of restaurant 1 has 2 stars, not the 3 shown"})
      << "a replay, and a line cut short by the kill";
}

// A file that cannot be read counts as one without lines.
std::vector<std::string> LinesOf(const std::string& path) {
  std::istringstream lines(ReadWholeFile(path).value_or(""));
  std::vector<std::string> all;
  for (std::string line; std::getline(lines, line);) all.push_back(line);
  return all;
}

using WitnessTest = LevelTest;

TEST_F(WitnessTest, NotesTheWinPanelAsItFillsAndEachPopUpOnce) {
  const std::string path = scratch / "shown.txt";
  const auto written = [&path] { return LinesOf(path); };
  Witness witness(path);
  StartLevel({1, 3});
  WinLevel();
  witness.Look("wait 0.10");
  game->Wait(3);
  witness.Look("wait 3.00");
  witness.Look("wait 3.00");
  const std::string won =
      fmt::format("won 1 1 3 1 {} {}", Catalogue().currentLevel->GetRewardExperience(), Catalogue().collectedGold);
  // back() on an empty vector is undefined, so the test must stop here if nothing was written.
  ASSERT_FALSE(written().empty());
  EXPECT_EQ(written().back(), won);
  EXPECT_EQ(std::ranges::count(written(), won), 1);

  RewardPanelController::Init({.gold = 5, .rubies = 40});
  game->Wait(0.5);
  witness.Look("wait 0.50");
  witness.Look("wait 0.50");
  EXPECT_EQ(written().back(), "rubies 1 40");
  EXPECT_EQ(std::ranges::count(written(), "rubies 1 40"), 1);
}

using UpgradeWitnessTest = RestaurantTest;

TEST_F(UpgradeWitnessTest, NotesAnUpgradeOnceItsTileShowsTheNewLevel) {
  const std::string path = scratch / "shown.txt";
  Witness witness(path);
  PreparePlayer({1, 8});
  Open(DetailTab::Machines);
  const UpgradeKind& machines = UpgradeKind::Machines();
  const int id = machines.RecommendedId();
  witness.Look("wait 1.00");
  const std::string bought = fmt::format("upgrade machines {} 2", id);
  EXPECT_EQ(std::ranges::count(LinesOf(path), bought), 0);

  // The gold is exactly one upgrade's price, and the two looks after the purchase must leave a
  // single line.
  Data().SetGold(machines.PriceOf(id));
  Press("upgrade");
  witness.Look("tap upgrade");
  witness.Look("wait 0.40");
  EXPECT_EQ(std::ranges::count(LinesOf(path), bought), 1);
}

}  // namespace
}  // namespace dravola
