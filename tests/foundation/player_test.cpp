/*
 * Checks the player's record and the rules derived from it: gold, energy, boosters, stars and
 * keys, upgrades, difficulty tiers, paying classes and event progress. Most tests load a player,
 * change the record through its controller and read the result back. Time is moved by jumping the
 * clock or by writing an older stamp. The catalogue supplies many of the expected numbers, so
 * those checks follow its data.
 */
#include "foundation/foundation_test.h"
#include "game/foundation/catalogue/level_data_controller.h"
#include "game/foundation/message_manager.h"
#include "game/foundation/player/event_data_controller.h"
#include "game/foundation/player/player_classify_controller.h"
#include "platform/settings.h"

namespace dravola {
namespace {

constexpr int kToaster = 110;
constexpr int kToast = 1100;
constexpr int kBacon = 35;  // from level 10
constexpr double kDay = 86'400;

class Player : public FoundationTest {
 protected:
  static PlayerClassifyController& Classes() { return PlayerClassifyController::Instance(); }
  static EventDataController& Events() { return EventDataController::Instance(); }

  // 'w' is a win, 'l' a loss and 'b' a loss with a booster.
  static void Finish(std::string_view results) {
    for (const char result : results) Classes().SaveGameResult(result == 'w', result == 'b');
  }
};

TEST_F(Player, GoldIsAnnouncedBeforeItIsStoredAndReportedAfter) {
  struct Witness : Trackable, IMessageHandle {
    // Notes the gold as stored at the moment of the call, which is how the test tells an
    // announcement made before the change from one made after it.
    void Handle(const Message& message) override { Note(fmt::format("bus{:+}", message.IntAt(0))); }
    void Note(const std::string& what) { seen += fmt::format("{}@{} ", what, Data().Gold()); }
    std::string seen;
  };
  Load();
  Data().SetGold(100);
  Witness witness;
  MessageManager::Instance().AddSubcriber(DazozodMessageType::OnCoinChange, witness);
  Data().onDataChange.Connect(witness, [&witness] { witness.Note("display"); });
  Data().goldChanged.Connect(witness, [&witness](int) { witness.Note("achievement"); });
  Data().SetGold(250);
  // The bus carries the difference, +150, while the record still holds 100. Both signals then see
  // 250, goldChanged ahead of onDataChange although the display was connected first.
  EXPECT_EQ(witness.seen, "bus+150@100 achievement@250 display@250 ");
}

TEST(PlayerLevel, FollowsBothTiersOfTheCurve) {
  // Level 1 costs 350 and level 2 costs 360, so 709 is one short of level 3, at 359 of 360. The
  // first nine costs add up to 3510, where level 10 begins with the steeper 2051; 3510 + 2051 =
  // 5561 opens level 11.
  for (const auto& [xp, level, cost, rest] :
       {std::array{0, 1, 350, 0}, {709, 2, 360, 359}, {710, 3, 370, 0}, {3510, 10, 2051, 0}, {5561, 11, 2166, 0}}) {
    GameData record;
    record.xp = xp;
    EXPECT_EQ((std::array{record.Level(), record.GetLevelUpExperience(), record.GetLevelRemainExperience()}),
              (std::array{level, cost, rest}));
  }
}

TEST_F(Player, TheEnergyClockRestartsOnLeavingOrOverflowingAFullBar) {
  Load();
  // Going from 5 to 4, or from 3 to 9, which is held at 5, sets the clock to now. Going from 5 to
  // 3, or from 1 to -1, which is held at 0, leaves it alone.
  for (const auto& [from, to, stored, restarts] : {std::array{5, 4, 4, 1}, {5, 3, 3, 0}, {3, 9, 5, 1}, {1, -1, 0, 0}}) {
    Data().SetEnergy(from);
    // A stamp of 1 cannot be mistaken for the present, so it shows whether the clock was touched.
    Data().SetEnergyTimeStamp(1);
    Data().SetEnergy(to);
    EXPECT_EQ(Data().Energy(), stored);
    EXPECT_EQ(Data().EnergyTimeStamp(), restarts ? UtcStamp() : 1) << from << " to " << to;
  }
}

TEST_F(Player, UnlimitedEnergyAddsUpAndRunsOut) {
  Load();
  Data().AddUnlimitedEnergy(30);
  game->JumpClock(1000);
  Data().AddUnlimitedEnergy(30);
  // Two spans of 30 minutes make 3600 seconds from the first call. After 1000 + 2599 one second is
  // left, and the next 1.5 use it up.
  game->JumpClock(2599);
  EXPECT_TRUE(Data().IsUnlimitedEnergy());
  game->JumpClock(1.5);
  EXPECT_FALSE(Data().IsUnlimitedEnergy());

  // A span that has run out unseen takes nothing from the next.
  game->JumpClock(86'400);
  Data().AddUnlimitedEnergy(30);
  game->JumpClock(1799);
  EXPECT_TRUE(Data().IsUnlimitedEnergy());
  game->JumpClock(1.5);
  EXPECT_FALSE(Data().IsUnlimitedEnergy());
}

TEST_F(Player, BoostersOpenWithTheLevelBeforeTheirsAndNeverGoBelowZero) {
  Load();
  WinUpTo({1, 7});
  EXPECT_TRUE(Data().IsItemUnlocked(ItemType::Add_Seconds));
  EXPECT_FALSE(Data().IsItemUnlocked(ItemType::Anti_OverCook));
  EXPECT_EQ(Data().GetItemUnlockMessage(ItemType::Anti_OverCook).Resolve(), "Unlocks at level 9 of Breakfast Cafe");
  WinUpTo({1, 8});
  // On the level that a booster is made for, that booster is the one recommended.
  LevelDataController::Instance().LoadLevel(1, 9);
  EXPECT_EQ(LevelDataController::Instance().GetRecommendItemId(), ItemType::Anti_OverCook);

  Data().AddItem(ItemType::Anti_OverCook, 3);
  // Using more than is held empties the stock: 5 from 3 gives 0, not -2.
  Data().UseItem(ItemType::Anti_OverCook, 5);
  EXPECT_EQ(Data().GetItemQuantity(ItemType::Anti_OverCook), 0);
  // An id outside the catalogue has no price and counts as already claimed, so nothing is given
  // away for it.
  EXPECT_EQ(Data().GetItemCost(999), -1);
  EXPECT_TRUE(Data().HasClaimFree(999));
}

TEST_F(Player, StarsLeadThroughARestaurantAndKeysOpenTheNext) {
  Load();
  for (int level = 1; level <= 8; ++level) Data().SetLevelState(1, level, 1);
  Data().currentChapter = 1;
  EXPECT_EQ(Data().GetHighestLevel(1), 8);
  EXPECT_EQ(Data().GetNextLevel(1), 9);
  // Levels 1 to 8 have one star each, which is enough for their keys except at level 6, so the
  // player is sent back there.
  EXPECT_EQ(Data().GetFocusKeyLevel(1), 6) << "its key takes two stars";
  EXPECT_FALSE(Data().IsIngredientUnlocked(kBacon, -1));
  EXPECT_TRUE(Data().IsIngredientUnlocked(kBacon, 10));

  for (int level = 9; level <= 15; ++level) Data().SetLevelState(1, level, 1);
  // With all 15 levels passed there is no level ahead, and the answer returns to the first.
  EXPECT_EQ(Data().GetNextLevel(1), 1);
  // Fifteen levels give 14 keys while level 6 lacks its second star. That star brings the key that
  // opens the second restaurant.
  EXPECT_EQ(Data().GetTotalKeyGranted(), 14);
  EXPECT_FALSE(Data().IsRestaurantUnlocked(2));
  Data().SetLevelState(1, 6, 2);
  EXPECT_TRUE(Data().IsRestaurantUnlocked(2));
  EXPECT_EQ(Data().GetHighestRestaurant(), 2);

  // A reward noted under its own key is taken into the record on first asking, and the list is
  // filled with zeros up to its place.
  Settings::Instance().SetInt("res_reward3", 1);
  EXPECT_TRUE(Data().HasRestaurantRewarded(3));
  EXPECT_EQ(Data().GetGameData().restaurantRewardRecords, (std::vector{0, 0, 1}));
}

TEST_F(Player, TestersHaveEveryRestaurantButABlankIdMakesNobodyOne) {
  Load({{remote_key::kTesters, R"({"deviceId": ["", "Cook"]})"}});
  // The player has no id yet, and the tester list contains an empty one; the two must not match.
  EXPECT_FALSE(Data().IsTestUser());
  Data().SaveUserID("Cook");
  EXPECT_EQ(Data().GetTotalKeyGranted(), 385);
  EXPECT_TRUE(Data().IsRestaurantUnlocked(16));
}

TEST_F(Player, UpgradesMoveAlongTheCatalogue) {
  Load();
  Data().currentChapter = 1;
  const MachineData toaster = *Data().CurrentRestaurant().GetMachine(kToaster);
  EXPECT_EQ(Data().GetRecommendUpgradeId(), kToaster);
  EXPECT_EQ(Data().GetRecommendIngredientUpgradeId(), kToast);
  // A new machine works at index 0 of its lists, and the price of the next upgrade stands at index
  // 1.
  EXPECT_EQ(Data().GetMachineUpgradeCost(kToaster), toaster.upgradePrices[1]);
  EXPECT_EQ(Data().GetMachineWorkTime(kToaster), toaster.workTimes[0]);
  EXPECT_EQ(Data().GetMachineNextLevelWorkTime(kToaster), toaster.workTimes[1]);

  UpgradeRestaurant(1, 3);
  // At the third and last level, the next machine count stays at the last entry instead of reading
  // past it.
  EXPECT_EQ(Data().GetNextLevelMachineCount(kToaster), toaster.machineCounts[2]);
  EXPECT_EQ(Data().GetRecommendUpgradeId(), -1);
  // With plenty of gold, an empty list means that nothing is left to upgrade, not that the player
  // cannot pay.
  Data().SetGold(999'999);
  EXPECT_TRUE(Data().GetAllUpgradeableMachines().empty());
  EXPECT_TRUE(Data().GetAllUpgradeableIngredients().empty());
}

TEST_F(Player, TheTierFollowsTheLastResults) {
  // Five wins in a row raise the tier, and three losses take it back. From neutral, four plain
  // losses lower it, or three with a booster, but a plain loss among the boosted ones breaks that
  // shorter run. One win ends a low tier, and four losses from the raised tier lead to 0, not to
  // -1.
  const std::pair<const char*, int> kRuns[] = {{"wwww", 0},    {"wwwww", 1},    {"wlll", 0},     {"wllll", -1},
                                               {"wbbb", -1},   {"bblb", 0},     {"llllw", 0},    {"lllll", -1},
                                               {"wwwwwll", 1}, {"wwwwwlll", 0}, {"wwwwwllll", 0}};
  Load();
  Data().currentChapter = 2;
  for (const auto& [results, tier] : kRuns) {
    // Clears the results of the run before, which would otherwise count towards this one.
    Data().ResetData();
    Finish(results);
    EXPECT_EQ(Classes().GetPlayerTier(), tier) << results;
  }
}

TEST_F(Player, AStrugglingPlayerIsHelpedFromTheSecondRestaurantOn) {
  Load();
  Data().currentChapter = 1;
  Finish("llll");
  Data().currentChapter = 2;
  // Vectors compare by their first differing entry, so this picks the machine with the longest
  // first work time.
  const MachineData& machine =
      *std::ranges::max_element(Data().CurrentRestaurant().machines, {}, &MachineData::workTimes);
  const std::array dish{Data().CurrentRestaurant().ingredients.front().id};
  const int gold = Data().GetFoodValue(dish);
  const LevelData& level = LevelDataController::Instance().GetLevelData(2, 1);
  EXPECT_EQ(gold, Data().GetIngredientValue(dish[0])) << "the first restaurant's losses do not count";

  // Four losses in the second restaurant bring the help: food worth half as much again, machines
  // at 0.7 of their time and guests who wait 5 longer. The flag asks for the work time without the
  // help.
  Finish("llll");
  EXPECT_EQ(Data().GetFoodValue(dish), gold * 3 / 2);
  EXPECT_FLOAT_EQ(Data().GetMachineWorkTime(machine.id), machine.workTimes[0] * 0.7f);
  EXPECT_FLOAT_EQ(Data().GetMachineWorkTime(machine.id, true), machine.workTimes[0]);
  EXPECT_EQ(level.GetCustomerWaitTime(), level.customerWaitTime[0] + 5);
}

TEST_F(Player, PurchasesAndKeysSetTheClasses) {
  Load();
  WinUpTo({1, 15});
  // The codes change above their amounts: 300 is still i150, and 301 is i300.
  const std::tuple<float, int, const char*> kClasses[] = {
      {0, 1, "f2"}, {-2, 0, "f1"}, {3, 3, "i1"}, {5.99f, 4, "i3"}, {300, 4, "i150"}, {301, 4, "i300"}, {-1, 4, "i10"}};
  Settings::Instance().SetFloat(stored::kIapValue, 12.5f);
  for (const auto& [spent, advertClass, code] : kClasses) {
    Data().SetUserIapValue(spent);
    Classes().UpdatePlayerClassifyLevel();
    EXPECT_EQ(Classes().GetPlayerClassifyLevel(), advertClass) << spent;
    EXPECT_EQ(Data().PayingType(), code) << spent;
  }
}

TEST_F(Player, EventProgressIsKeptApartAndLastsAWeek) {
  const auto startWeekAgo = [](double seconds) {
    Settings::Instance().SetFloat(EventDataController::EVENT_TIME_STAMP, static_cast<float>(UtcStamp() - seconds));
    // Written out at once, so that the changed stamp is there for the launch that follows.
    Settings::Instance().Flush();
  };
  Load();
  Events().SetLevelState(51, 1, 1);
  Events().SetRestaurantRewarded(51, 2);
  startWeekAgo(6 * kDay);
  Load();
  EXPECT_EQ(Events().GetLevelState(51, 1), 1);
  EXPECT_EQ(Events().GetTotalKeyGranted(), 1);
  EXPECT_TRUE(Events().HasRestaurantRewarded(51, 2));
  // The same restaurant and level in the ordinary record stay at 0, so event stars cannot count as
  // normal progress.
  EXPECT_EQ(Data().GetLevelState(51, 1), 0);

  startWeekAgo(23 * kDay);
  Boot();
  // The title must not use up the expiry: the later start that does load the record still has to
  // clear it.
  game->Restart();  // left at the title, before the record was loaded
  LoadPlayer();
  EXPECT_EQ(Events().GetLevelState(51, 1), 0);
  EXPECT_FALSE(Events().HasRestaurantRewarded(51, 2));
  // The stamp moves on by whole weeks: 23 days less 3 x 7 leaves 2. A float between 2^30 and 2^31,
  // where Unix seconds now lie, goes in steps of 128, hence the tolerance.
  EXPECT_NEAR(UtcStamp() - Settings::Instance().GetFloat(EventDataController::EVENT_TIME_STAMP), 2 * kDay, 128);
}

}  // namespace
}  // namespace dravola
