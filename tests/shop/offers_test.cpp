/*
 * Follows the shop's timed offers, which are sale packs, the starter pack, the piggy bank and
 * holidays, by moving the clock and returning to the menu. A test prepares a buyer, arrives in the
 * menu with or without a win, and looks at which panel has opened by itself, which buttons can be
 * tapped and what a purchase leaves in the player's record. Offers run from stored stamps, so the
 * order of clock jumps and menu visits is part of what is tested.
 */
#include "game/foundation/player/player_classify_controller.h"
#include "game/foundation/player/stored_keys.h"
#include "game/foundation/record/time_stamp.h"
#include "game/goals/quest_controller.h"
#include "game/shop/holidays/holiday.h"
#include "game/shop/piggy/piggy_bank.h"
#include "game/shop/sales/sale_chain.h"
#include "game/shop/sales/starter_pack_controller.h"
#include "game/shop/store/packs.h"
#include "game/ui/item_message_panel.h"
#include "shop/shop_test.h"

namespace dravola {
namespace {

// While this id is in the tutorial data the bank's introduction counts as seen, so tests erase it
// to have the introduction play.
constexpr int kPiggyIntroduction = 209;

class OffersTest : public ShopTest {
 protected:
  // slot is a pointer to member, so this opens the one event in eventData that belongs to the
  // holiday. The test clock must lie between the two dates.
  static void OpenHoliday(const Holiday& holiday) {
    PlayerClassifyController::Instance().eventData.*holiday.slot = {true, "2026/3/1", "2026/4/1", 1, 8};
  }

  // A player of payer class 3, whose slots are 4 and 5.
  void PrepareSmallPayer() {
    PrepareBuyer();
    Data().SetUserIapValue(0.99f);
  }
};

TEST_F(OffersTest, TheSaleChainCutsItsPriceTwiceInEachSlotAndThenStartsOver) {
  PrepareSmallPayer();
  const std::vector<std::pair<SalePack, double>> chain{{{4, 0}, 48}, {{4, 1}, 24}, {{4, 2}, 12}, {{5, 0}, 48},
                                                       {{5, 1}, 24}, {{5, 2}, 12}, {{4, 0}, 48}};
  for (const auto& [pack, hours] : chain) {
    EXPECT_EQ(ChooseActivePack(3), pack);
    // For a 48-hour pack this jumps 47 hours, looks again, then goes 200 s past the end. That
    // margin is wider than the 64 s grid on which stamps are kept, so rounding cannot keep the old
    // pack on.
    game->JumpClock(hours * kHour - kHour);
    EXPECT_EQ(ChooseActivePack(3), pack);
    game->JumpClock(kHour + 200);
  }
  EXPECT_FALSE(ChooseActivePack(0));
}

TEST_F(OffersTest, ASaleOpensByItselfAndBuyingItSkipsItsDiscounts) {
  PrepareSmallPayer();
  const int rubies = Data().Ruby();
  Data().currentChapter = -1;
  Arrive();
  ASSERT_EQ(Stack(), std::vector{UIType::SalePackPanel});
  Buy("sale_pack/buy");
  EXPECT_EQ(Data().Ruby(), rubies + 450);
  EXPECT_EQ(Data().RemoveAds(), 1);
  EXPECT_TRUE(Data().IsUnlimitedEnergy());

  Arrive();
  EXPECT_TRUE(Stack().empty()) << "it has opened too recently";
  // This is an hour past the first pack's 48. Had slot 4 not been bought, {4, 1} would be next at
  // a lower price; the purchase moves the chain on to slot 5.
  game->JumpClock(49 * kHour);
  EXPECT_EQ(ChooseActivePack(3), (SalePack{5, 0}));
}

// Stamps are kept in 32-bit floats, on a grid 64 s wide. Each countdown is started at eight points 8 s apart, so that
// some would be rounded up by half a minute, and must never show more than its full time.
TEST_F(OffersTest, NoCountdownStartsAboveItsFullTime) {
  // start sets the countdown going anew, whatever an earlier point left behind, and left gives the
  // seconds it still has.
  struct Timer {
    const char* name;
    double full;
    std::function<void()> start;
    std::function<double()> left;
  };
  PrepareSmallPayer();
  WinUpTo({2, 1});
  EnterMenu();
  const SalePack sale{4, 0};
  const Holiday& holiday = Holidays().front();
  const Timer timers[]{
      {"sale pack", 48 * kHour,
       [&] {
         Settings::Instance().SetFloat("time_stamp_" + sale.PackId(), 0);
         ChooseActivePack(3);
       },
       [&] { return sale.WindowEnd() - UtcStamp(); }},
      {"starter pack", IAPPackHelper::GetPackLifeTime(ProductId("starterpack")),
       [] {
         Settings::Instance().SetFloat(stored::kStarterPackStamp, 0);
         StarterPackController::MakeFirstOffer();
       },
       [] {
         return Settings::Instance().GetFloat(stored::kStarterPackStamp) +
                IAPPackHelper::GetPackLifeTime(ProductId("starterpack")) - UtcStamp();
       }},
      {"holiday", 48 * kHour, [&] { holiday.Begin(); }, [&] { return holiday.RollPeriod() - LocalStamp(); }},
      {"quests", 12 * kHour,
       [this] {
         Settings::Instance().SetFloat("quest_timestamp", 0);
         game->Restart();
         LoadPlayer();
         EnterMenu();
         game->WaitUntil([] { return QuestController::SecondsToNextDraw() > 0; });
       },
       [] { return QuestController::SecondsToNextDraw(); }},
  };
  for (int point = 0; point < 8; ++point) {
    for (const Timer& timer : timers) {
      SCOPED_TRACE(timer.name);
      timer.start();
      const double left = timer.left();
      EXPECT_LE(left, timer.full);
      // Rounding a stamp down may cost up to 64 s, and the other 11 allow for the time that start
      // takes. For 48 hours, left must be above 172725 and at most 172800.
      EXPECT_GT(left, timer.full - 75);
    }
    game->JumpClock(8);
  }
}

TEST_F(OffersTest, TheSaleButtonsCountdownStopsAtZero) {
  PrepareSmallPayer();
  EnterMenu();
  // Two hours past the sale's 48, without a new visit to the menu, so the button still belongs to
  // the ended sale and must not count below zero.
  game->JumpClock(50 * kHour);
  game->Wait(2);
  EXPECT_TRUE(Shows("0m 0s"));
}

TEST_F(OffersTest, TheStarterPackIntroducesThePiggyBankAndIsCheaperOnItsSecondDay) {
  PrepareBuyer({1, 7});
  std::erase(Data().GetTutorialData(), kPiggyIntroduction);
  const int puddings = Data().GetItemQuantity(ItemType::Pudding);
  ArriveWithWin({1, 7});
  EXPECT_TRUE(Shows("$1.99"));
  // Its own form: no blank after the label, and no unit after the seconds.
  const auto texts = game->Texts();
  EXPECT_TRUE(std::ranges::any_of(texts, [](const auto& shown) {
    return shown.text.starts_with("Sale time left:23h 59m ") && !shown.text.ends_with("s");
  }));
  Press("starter_pack/close");
  for (int hint = 0; hint < 3; ++hint) Press("hint/target");
  EXPECT_EQ(Stack(), std::vector{UIType::PiggybankPanel});
  Press("piggy_bank/close");

  RevisitAfter(25 * kHour);
  Press("starter");
  EXPECT_TRUE(Shows("$0.99"));
  Buy("starter_pack/buy");
  EXPECT_EQ(Data().GetItemQuantity(ItemType::Pudding), puddings + 3);
  EXPECT_FALSE(game->CanTap("starter"));
  EXPECT_FALSE(game->CanTap("hint/target"));
}

// As the menu's hints do, the bank's introduction gives way to a pop-up that opens over it, and lets the game's time
// and the back key go meanwhile.
TEST_F(OffersTest, ThePiggyBanksIntroductionWaitsForAPopupThatOpensOverIt) {
  PrepareBuyer({1, 7});
  std::erase(Data().GetTutorialData(), kPiggyIntroduction);
  ArriveWithWin({1, 7});
  Press("starter_pack/close");
  ASSERT_TRUE(game->WaitUntil([this] { return game->CanTap("hint/target"); }, 2));
  EXPECT_EQ(Time::Scale(), 0);
  ItemMessagePanel::Show(Text("A message"));
  game->Wait(0.5);
  EXPECT_FALSE(Shows(Tr("piggy_hint_meet").Resolve()));
  EXPECT_TRUE(game->CanTap("message/ok"));
  EXPECT_TRUE(UIController::Instance().CanBack());
  EXPECT_EQ(Time::Scale(), 1);
  // Back closes the message, and then three taps are needed again, as in an introduction that
  // nothing interrupts.
  game->Back();
  for (int hint = 0; hint < 3; ++hint) Press("hint/target");
  EXPECT_EQ(Stack(), std::vector{UIType::PiggybankPanel});
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_TRUE(UIController::Instance().CanBack());
}

TEST_F(OffersTest, OnlyThoseWhoHaveSpentNothingGetTheStartersSecondWindow) {
  PrepareBuyer({1, 7});
  ArriveWithWin({1, 7});
  Data().SetUserIapValue(0.99f);
  RevisitAfter(25 * kHour);
  EXPECT_FALSE(game->CanTap("starter"));
  // The second window is still running here, 25 hours after the first offer; 24 more hours make
  // 49, which is past both days.
  Data().SetUserIapValue(0);
  RevisitAfter(0);
  EXPECT_TRUE(game->CanTap("starter"));
  RevisitAfter(24 * kHour);
  EXPECT_FALSE(game->CanTap("starter"));
}

TEST_F(OffersTest, ThePiggyBankFillsIsCelebratedAndPaysEvenIfTheGameDiesAsItBreaks) {
  PrepareBuyer();
  WinUpTo({1, 8}, 2);
  EnterMenu();
  const int rubies = Data().Ruby();
  // Feeds of 20 give 20, 40, 60, 80 and 100: the bank can be bought from 60 on and is full at 100,
  // which is what the purchase pays.
  for (const bool canBuy : {false, false, true, true, true}) {
    EXPECT_EQ(FeedPiggyBank(), 20);
    EXPECT_EQ(CanBuyPiggy(), canBuy);
  }
  ArriveWithWin({1, 8});
  Buy("piggy_bank/buy");
  EXPECT_EQ(Events("show_piggy").size(), 1u);

  KillAndReload();
  EnterMenu();
  EXPECT_EQ(Data().Ruby(), rubies + 100);
  EXPECT_EQ(Data().PbLevel(), 2);
  EXPECT_EQ(Data().PbRuby(), 0);
  EXPECT_NEAR(PiggySecondsLeft(), 24 * kHour, 10);
}

TEST_F(OffersTest, EachPiggyLevelTakesItsNumberOfWinsToFillAndTheLastLevelStays) {
  PrepareBuyer();
  WinUpTo({1, 8}, 2);
  constexpr std::array kWinsToFill{5, 7, 8, 8, 10, 10, 11, 12};
  for (int level = 1; level <= 8; ++level) {
    SCOPED_TRACE(level);
    Data().SetPbLevel(level);
    Data().SetPbRuby(0);
    int wins = 0;
    while (FeedPiggyBank() > 0) ++wins;
    EXPECT_EQ(wins, kWinsToFill.at(level - 1));
    EXPECT_TRUE(Data().IsFullPB());
  }
  EnterMenu();
  Press("piggy");
  Buy("piggy_bank/buy");
  game->Wait(5);
  EXPECT_EQ(Data().PbLevel(), 8);
  EXPECT_EQ(Data().PbRuby(), 0);
}

TEST_F(OffersTest, AFullPiggyBankThatIsNotBoughtInTimeIsEmptied) {
  PrepareBuyer();
  WinUpTo({1, 8}, 2);
  EnterMenu();
  while (FeedPiggyBank() > 0) continue;
  RevisitAfter(kHour);
  EXPECT_TRUE(game->CanTap("piggy"));
  // Two hours and a second in all since the bank was filled. Letting it lapse empties it but,
  // unlike a purchase, leaves its level at 1.
  RevisitAfter(kHour + 1);
  EXPECT_FALSE(game->CanTap("piggy"));

  Data().SaveData(false);
  KillAndReload();
  EnterMenu();
  EXPECT_EQ(Data().PbRuby(), 0);
  EXPECT_EQ(Data().PbLevel(), 1);
}

TEST_F(OffersTest, EveryHolidayOpensAfterAWinAndSellsItsFourTiers) {
  PrepareBuyer();
  for (const Holiday& holiday : Holidays()) {
    SCOPED_TRACE(holiday.name);
    OpenHoliday(holiday);
    Data().SetExperience(0);  // a level-up would come first
    ArriveWithWin({1, 8});
    ASSERT_EQ(Stack(), std::vector{holiday.panelType});
    EXPECT_FALSE(game->CanTap("tier_3/buy"));
    Buy("tier_1/buy");
    // Tiers 1 and 3 share a place, and so do 2 and 4, so a card can be bought once the one before
    // it in its place has gone.
    for (const char* card : {"tier_3/buy", "tier_2/buy", "tier_4/buy"}) {
      Press("holiday");
      Buy(card);
    }
    EXPECT_FALSE(game->CanTap("holiday"));
  }
  EXPECT_NE(Events("event_year").at(31).find("CheeseBurgerDay_12"), std::string::npos);
}

TEST_F(OffersTest, AHolidaysPeriodClosesItsPanelAndRollsOnOneStepAtATime) {
  PrepareBuyer();
  OpenHoliday(Holidays().back());
  ArriveWithWin({1, 8});
  game->JumpClock(78 * kHour + 600);
  game->Wait(1);
  EXPECT_TRUE(Stack().empty());
  RevisitAfter(0);
  EXPECT_TRUE(Shows(" 17:"));

  RevisitAfter(118 * kHour);
  // Each visit rolls the period on by one step, so after 118 hours it takes three visits to catch
  // up.
  for (const bool isBack : {false, false, true}) {
    EXPECT_EQ(game->CanTap("holiday"), isBack);
    RevisitAfter(0);
  }
  // The event runs for 31 days and more than 38 have passed since the test began, so it is over
  // wherever in March the test started.
  RevisitAfter(30 * 24 * kHour);
  EXPECT_FALSE(game->CanTap("holiday"));
}

TEST_F(OffersTest, ABuiltInHolidayOpensOnceInEachOfItsSeasonsAndSellsItsTiersAgain) {
  options.utc = *DateTime::FromIso("2027-03-05T10:00:00");
  PrepareBuyer({1, 10});
  const auto winOnce = [this] {
    Data().SetExperience(0);  // a level-up would come first
    ArriveWithWin({1, 10});
    return Stack();
  };
  ASSERT_EQ(winOnce(), std::vector{UIType::WomenDayPackPanel});
  Buy("tier_1/buy");
  EXPECT_FALSE(game->CanTap("tier_1/buy"));
  EXPECT_NE(winOnce(), std::vector{UIType::WomenDayPackPanel}) << "once in a season";

  // From 5 March 2027 this leads to 4 March 2028, because 29 February lies between: another year's
  // season, in which tier 1 is for sale again.
  game->JumpClock(365 * 24 * kHour);  // 2028, a leap year
  ASSERT_EQ(winOnce(), std::vector{UIType::WomenDayPackPanel});
  EXPECT_TRUE(game->CanTap("tier_1/buy"));
  Buy("tier_1/buy");
  game->Back();
  RevisitAfter(0);
  EXPECT_TRUE(game->CanTap("holiday"));
  EXPECT_NE(winOnce(), std::vector{UIType::WomenDayPackPanel});
}

TEST_F(OffersTest, AHolidayOffersTheFirstUnboughtTierOfEachPlace) {
  PrepareBuyer();
  const Holiday& holiday = Holidays().front();
  const std::vector<std::pair<std::array<int, 4>, std::vector<int>>> cases{
      {{0, 0, 0, 0}, {1, 2}}, {{1, 0, 0, 0}, {3, 2}}, {{1, 1, 0, 0}, {3, 4}}, {{1, 1, 1, 0}, {4}},
      {{0, 1, 0, 0}, {1, 4}}, {{1, 0, 1, 0}, {2}},    {{0, 0, 1, 1}, {1, 2}}, {{1, 1, 1, 1}, {}},
  };
  for (const auto& [bought, offered] : cases) {
    // All four flags are written for each case, so none is left from the case before. For {0, 1,
    // 0, 0} the first place still offers 1 and the second has moved on to 4.
    for (int tier = 1; tier <= Holiday::kTiers; ++tier) {
      Settings::Instance().SetInt(holiday.PackId(tier), bought.at(tier - 1));
    }
    EXPECT_EQ(holiday.TiersOnOffer(), offered) << bought[0] << bought[1] << bought[2] << bought[3];
  }
}

TEST_F(OffersTest, AHolidayCardWithAMissingOrShortRowIsNotOffered) {
  PrepareBuyer();
  // This table replaces the built-in one whole, so es2 and es4 have no row and the second place
  // offers nothing. es1 has two amounts for seven items and is passed over, which leaves 3 for the
  // first place.
  SetRemote(remote_key::kPacks, R"({"packs": [
      {"id": ")" + ProductId("es1") +
                                    R"(", "itemIds": [1, 2, 3, 4, 5, 6, 7], "itemAmounts": [1, 1]},
      {"id": ")" + ProductId("es3") +
                                    R"(", "itemIds": [1, 2, 3, 4, 5, 6, 7], "itemAmounts": [1, 1, 1, 1, 1, 1, 1]}]})");
  EXPECT_EQ(Holidays().front().TiersOnOffer(), std::vector{3});
  EXPECT_TRUE(Logged("es1 is missing or short"));
}

}  // namespace
}  // namespace dravola
