/*
 * Takes the event pass through a season as a player would, by pressing named buttons and then
 * comparing the screen, the stored settings and the player's goods. Tests about the introduction
 * arrive in the menu with a win, while the others mostly write the joined state and the tickets
 * directly and enter the menu to have them read. Season, tickets and claim states live in
 * settings, so restarts and clock jumps can show what is kept, paid late or cleared. Two tests
 * leave the screen aside and compare what a card shows with what its claim would pay.
 */
#include <fmt/core.h>

#include "engine/draw/image.h"
#include "engine/widgets/scroll_view.h"
#include "events/events_test.h"
#include "game/events/event_guide.h"
#include "game/events/pass/event_pass_controller.h"
#include "game/events/pass/pass_season.h"
#include "game/shop/sales/packs_logic_controller.h"
#include "game/ui/item_message_panel.h"

namespace dravola {
namespace {

using event_pass::Status;
using event_pass::Track;

class EventPass : public EventsTest {
 protected:
  // Sets the tickets directly instead of counting wins, and marks the lesson as seen so that its
  // hint does not cover the panel. The menu is entered last, once everything it reads is in place.
  void StartSeason(int tickets) {
    Prepare({2, 5});
    event_pass::StartSeason();
    event_pass::Join();
    event_pass::kFirstTutorial.Set(kLessonSeen);
    event_pass::kTickets.Set(tickets);
    EnterMenu();
  }

  // A win that brings the pass's introduction, with the harvest's already behind the player.
  void ArriveAtTheIntroduction() {
    Prepare({2, 5});
    Settings::Instance().SetInt("HasShowOrangeHarvest", 2);
    ArriveWithWin({2, 5}, 0);
    // The win may also have raised the player's level, and that panel would lie over the hint.
    if (Top() == UIType::LevelUpPanel) game->Back();
    ASSERT_TRUE(game->WaitUntil([this] { return game->CanTap("hint/target"); }, 10));
  }

  // The card opens the reward panel, and the second press takes the reward; a test that wants to
  // interrupt a claim presses the card alone.
  void Claim(const std::string& card) {
    Press(card);
    Press("reward/claim");
  }
};

TEST_F(EventPass, ASeasonRunsFromItsIntroductionThroughBothTracksToItsEnd) {
  Prepare({2, 5});
  Settings::Instance().SetInt("HasShowOrangeHarvest", 2);
  ArriveWithWin({2, 5}, 0);
  if (Top() == UIType::LevelUpPanel) game->Back();
  ExpectLessonAfterPanelOpens(UIType::EventPassPanel);
  Press("hint/target");
  Press("hint/target");
  EXPECT_EQ(Stored("ep_FirstTutorial"), 2);

  const int gold = Data().Gold();
  Claim("tier_0/free");
  EXPECT_EQ(Data().Gold(), gold + 100);
  // Without the gold pass, a press on a gold card brings up the words that sell it instead of a
  // reward.
  Press("tier_0/gold");
  EXPECT_TRUE(Shows("Get the Gold Pass"));
  Press("pass/close");

  // This win adds the 3 tickets it shows, so a stored 6 means that 3 had been counted before it.
  Win();
  EXPECT_TRUE(Shows("+3"));
  EXPECT_EQ(Stored("ep_CountLevelPlay"), 6);
  // At 3 tickets a win, 80 wins are worth 240, enough to bring the bar to its end without playing
  // the levels.
  for (int win = 0; win < 80; ++win) event_pass::CountWin();
  RestartIntoMenu();
  Press("event_pass");
  EXPECT_TRUE(Shows("MAX"));
  // Before the pass is bought, the chest's button leads to the gold offer, where the purchase is
  // made.
  Press("chest/buy");
  Buy("gold_offer/buy");

  const int rubies = Data().Ruby();
  Claim("chest/claim");
  // The chest's amount is checked as a range, from 50 to 400 rubies, not as one value.
  EXPECT_GE(Data().Ruby(), rubies + 50);
  EXPECT_LE(Data().Ruby(), rubies + 400);
  ScrollView& tracks = *FindOnStage<Node>("pass")->Find<ScrollView>();
  for (int tier = 0; tier < event_pass::kTiers; ++tier) {
    // Brings the tier's column to the middle of the view first, so that its two cards can be
    // pressed.
    tracks.SetOffset(tracks.OffsetToCentre(tracks.Find(fmt::format("tier_{}", tier))->position.x));
    // Tier 0's free reward was claimed at the start of this test, so the free track continues from
    // tier 1.
    if (tier > 0) Claim(fmt::format("tier_{}/free", tier));
    Claim(fmt::format("tier_{}/gold", tier));
  }
  EXPECT_FALSE(event_pass::HasRewardWaiting());
  EXPECT_EQ(Data().Energy(), 8);
  EXPECT_TRUE(Data().HasUnlockCustomerSkin(RewardId::CustomerSkin));
  EXPECT_EQ(Data().GetItemQuantity(ItemType::AutoServe), 6) << "each row pays the amount it shows";
  EXPECT_EQ(Events("event_pass_reward_golden").back(), R"({"source":"golden_30"})");
  Press("pass/close");
  Press("event_pass");
  // The panel has been opened twice with the track at its end, yet the completion is logged once.
  EXPECT_EQ(std::ranges::count(Events("event_pass"), R"({"action":"complete"})"), 1);

  // The season lasts 20 days, so this passes its end by at least 100 seconds while the panel is
  // open. The panel must close by itself, and the energy falls from the raised 8 back to 5.
  game->JumpClock(20 * kDay + 100);
  game->Wait(1);
  EXPECT_TRUE(Stack().empty());
  EXPECT_EQ(Data().Energy(), 5);
  // Turning the clock back to a time within the old season must not revive it: the button stays
  // away, and a win counted now leaves the tickets at 0.
  game->JumpClock(-10 * kDay);
  RestartIntoMenu();
  event_pass::CountWin();
  EXPECT_FALSE(game->CanTap("event_pass"));
  EXPECT_EQ(DataController::MaxEnergy(), 5);
  EXPECT_EQ(Stored("ep_CountLevelPlay"), 0);
}

// The countdown is redrawn more often than once a second, so one of its redraws falls within the second shown.
TEST_F(EventPass, TheButtonCountsDownInItsTwoLargestUnitsWithABlankBetweenThemOnceThePlayerHasJoined) {
  ArriveAtTheIntroduction();
  // Before the player joins, the two units stand together, as in 19d23h; the loop below expects a
  // blank between them.
  EXPECT_TRUE(Shows(" 19d23h"));
  Press("hint/target");
  for (int lesson = 0; lesson < 2; ++lesson) Press("hint/target");
  Press("pass/close");

  for (const auto& [left, shown] : {std::pair{kDay + 3601, " 01d 01h"}, {3661., " 01h 01m"}, {61., " 01m 01s"}}) {
    // Leaves 1.5 seconds more than the time wanted, so the text is still to come when the wait
    // begins. For 61 the clock stands at 62.5 seconds left and runs down into the second that
    // reads 01m 01s.
    game->JumpClock(event_pass::kSeasonEnd.SecondsLeft() - left - 1.5);
    EXPECT_TRUE(game->WaitUntil([this, shown] { return Shows(shown); }, 3)) << shown;
  }
}

TEST_F(EventPass, ARewardIsPaidOnceHoweverItsClaimIsInterrupted) {
  StartSeason(6);
  const int stock = Data().GetItemQuantity(ItemType::Add_Seconds);
  Press("event_pass");
  Press("tier_1/free");
  // Loading the menu while the reward panel is still open takes the place of the claim button, and
  // the reward must be paid all the same.
  EnterMenu();
  EXPECT_EQ(Data().GetItemQuantity(ItemType::Add_Seconds), stock + 1);
  EXPECT_EQ(event_pass::StatusOf(Track::Free, 1), Status::Claimed);

  const int gold = Data().Gold();
  Press("event_pass");
  // The position is read before the first tap, because the taps go to a point on the screen and
  // not to a named button. The second and third land there whatever has opened meanwhile.
  const Vec2 card = FindOnStage<Node>("tier_0")->Find("free")->WorldPosition();
  for (int tap = 0; tap < 3; ++tap) game->TapAt(card);
  // The season runs out beneath the open reward. The pass panel goes, but the reward panel stays,
  // and its 100 gold must still arrive after the restart.
  game->JumpClock(21 * kDay);
  game->Wait(1);
  EXPECT_EQ(Stack(), std::vector{UIType::RewardPanel});
  RestartIntoMenu();
  EXPECT_EQ(Data().Gold(), gold + 100);
  EXPECT_EQ(event_pass::StatusOf(Track::Free, 0), Status::Claimed);
}

TEST_F(EventPass, ARewardShownWhenTheGameIsKilledIsPaidAtTheNextStartAndNeverAgain) {
  StartSeason(6);
  const int stock = Data().GetItemQuantity(ItemType::Add_Seconds);
  Press("event_pass");
  Press("tier_1/free");
  ASSERT_EQ(Stack().back(), UIType::RewardPanel);

  StartAgain(Driver::Exit::Kill);
  EXPECT_EQ(Data().GetItemQuantity(ItemType::Add_Seconds), stock + 1);
  EXPECT_EQ(event_pass::StatusOf(Track::Free, 1), Status::Claimed);
  // A second kill and start shows that the late payment was itself recorded; if it were still
  // pending, the stock would rise to two above its first value.
  StartAgain(Driver::Exit::Kill);
  EXPECT_EQ(Data().GetItemQuantity(ItemType::Add_Seconds), stock + 1);
}

TEST_F(EventPass, TheBarReplaysNewTiersOnce) {
  // Twelve tickets reach tier 2 and leave 3 of the 6 that tier 3 takes, so tier 2 is reached at 9.
  StartSeason(12);
  Press("event_pass");
  // The first opening begins at the empty bar and runs up to 3/6. The second must show 3/6 at
  // once, since the tiers already replayed are remembered.
  EXPECT_TRUE(Shows("0/3"));
  EXPECT_TRUE(game->WaitUntil([this] { return Shows("3/6"); }, 12));
  game->Wait(1);
  Press("pass/close");
  Press("event_pass");
  EXPECT_TRUE(Shows("3/6"));
  EXPECT_EQ(event_pass::StatusOf(Track::Free, 2), Status::Claimable);
  EXPECT_EQ(event_pass::StatusOf(Track::Free, 3), Status::Locked);
}

TEST_F(EventPass, AnIntroductionTakenUpTooLateGivesTwoMoreDays) {
  Prepare({2, 5});
  Settings::Instance().SetInt("HasShowOrangeHarvest", 2);
  ArriveWithWin({2, 5}, 0);
  if (Top() == UIType::LevelUpPanel) game->Back();
  // One day after the 20-day season would have ended, with the introduction still waiting for its
  // tap.
  game->JumpClock(21 * kDay);
  Press("hint/target");
  EXPECT_EQ(Top(), UIType::EventPassPanel);
  // The two days are added to the old end and not to the present: 20 + 2 - 21 leaves 1 day. The
  // tolerance and the two accepted texts allow for the time spent on the way.
  EXPECT_NEAR(event_pass::kSeasonEnd.SecondsLeft(), kDay, 120);
  EXPECT_TRUE(Shows("23h59m") || Shows("23h58m"));
  for (int lesson = 0; lesson < 2; ++lesson) Press("hint/target");
  Press("pass/close");
  EXPECT_TRUE(game->CanTap("event_pass"));
}

// Neither its introduction nor its lesson lies over a pop-up: each waits for it, and the back key is the pop-up's.
TEST_F(EventPass, ItsHintsWaitForThePopupsThatOpenOverThem) {
  ArriveAtTheIntroduction();
  // As a notice that comes by itself, such as a sign-in that has failed.
  ItemMessagePanel::Show(Text("A message"));
  game->Wait(0.5);
  EXPECT_FALSE(game->CanTap("hint/target"));
  EXPECT_FALSE(Shows(Tr("pass_introduction").Resolve()));
  // The back key must work while the message is up, although a hint is waiting beneath it. Closing
  // the message brings the hint back to be tapped.
  EXPECT_TRUE(UIController::Instance().CanBack());
  game->Back();
  Press("hint/target");
  ASSERT_EQ(Stack(), std::vector{UIType::EventPassPanel});

  // Over the panel, before its lesson begins.
  ExpectTheHintToGiveWayToAMessage(Tr("pass_lesson_tickets").Resolve(), 2);
  for (int lesson = 0; lesson < 2; ++lesson) Press("hint/target");
  // The interruption must not lose the lesson: it still ends as seen, and the back key is free
  // again.
  EXPECT_EQ(Stored("ep_FirstTutorial"), 2);
  EXPECT_TRUE(UIController::Instance().CanBack());
}

TEST_F(EventPass, TheDotShowsOnlyARewardThatThePlayerCanClaim) {
  // Looks for an active alert picture below the pass's button each time it is called, because
  // entering the menu again may have rebuilt the button.
  const auto dotShows = [] {
    const auto images = FindOnStage<Node>("event_pass")->FindAll<Image>();
    return std::ranges::any_of(images,
                               [](Image* image) { return image->PictureName() == "ui/alert" && image->IsActive(); });
  };
  // Tiers 0 to 4 are reached: every reward but tier 4's gold one has been claimed.
  StartSeason(21);
  for (int tier = 0; tier <= 4; ++tier) {
    // In these settings 2 is a claimed reward and 1 one that is reached but not yet claimed. They
    // are written after the season has started, and the menu is entered again to read them.
    Settings::Instance().SetInt(fmt::format("free_item_status_{}", tier), 2);
    Settings::Instance().SetInt(fmt::format("vip_item_status_{}", tier), tier == 4 ? 1 : 2);
  }
  EnterMenu();
  EXPECT_FALSE(dotShows()) << "a gold reward waits for the gold pass";

  // Stands in for buying the gold pass, after which the same unclaimed reward of tier 4 must light
  // the dot.
  Settings::Instance().SetInt("ep_BuyPack", 1);
  EnterMenu();
  EXPECT_TRUE(dotShows());
  Press("event_pass");
  Press("tier_4/gold");
  Press("reward/claim");
  EXPECT_FALSE(dotShows());

  // A claimable chest alone leaves the dot as it was, and a new visit to the menu begins without it.
  for (int tier = 0; tier < event_pass::kTiers; ++tier) {
    Settings::Instance().SetInt(fmt::format("free_item_status_{}", tier), 2);
    Settings::Instance().SetInt(fmt::format("vip_item_status_{}", tier), 2);
  }
  Settings::Instance().SetInt(fmt::format("vip_item_status_{}", event_pass::kChest), 1);
  EnterMenu();
  EXPECT_FALSE(dotShows());
}

TEST_F(EventPass, AClaimPaysGoldRubiesOrMinutesAloneAndAnyOtherRewardAsItsItem) {
  Prepare({2, 5});
  // A reference into the shared catalogue, so each case below overwrites the rewards that ClaimOf
  // and RewardsOf then read.
  auto& tiers = ItemEventPassDataController::Instance().ItemEventPass;
  const struct {
    Track track;
    int tier;
    std::vector<Item> rewards;
    std::vector<Items> paid;
  } cases[] = {
      {Track::Gold, 0, {{"Coin", 50}, {"Gem", 20}, {"Energy", 1}}, {{RewardId::Gold, 50}}},
      {Track::Gold, 0, {{"Gem", 20}, {"Coin", 50}, {"Instant", 1}}, {{RewardId::Ruby, 20}}},
      {Track::Gold, 0, {{"Limitless Energy", 30}, {"Gem", 20}, {"Instant", 1}}, {{RewardId::UnlimitedEnergy, 30}}},
      {Track::Gold,
       0,
       {{"Anti Over", 2}, {"Add Time", 1}, {"Instant", 3}},
       {{ItemType::Anti_OverCook, 2}, {ItemType::Add_Seconds, 1}, {ItemType::Instant_Cook, 3}}},
      {Track::Gold,
       0,
       {{"Energy", 1}, {"Customer New", 1}, {"Gem", 20}, {"Coin", 9}},
       {{RewardId::EnergyCap, 1}, {RewardId::CustomerSkin, 1}, {0, 20}}},
      {Track::Free, 0, {{"Limitless Energy", 30}}, {{RewardId::UnlimitedEnergy, 30}}},
      {Track::Free, 4, {{"Caramen", 2}}, {{ItemType::Pudding, 2}}},
      {Track::Gold, 4, {{"Cake", 4}}, {{0, 4}}},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.rewards.front().typeReward + " first, on tier " + std::to_string(each.tier));
    (each.track == Track::Free ? tiers.at(each.tier).itemFree : tiers.at(each.tier).itemVip).items = each.rewards;
    EXPECT_EQ(event_pass::ClaimOf(each.track, each.tier).Entries(), each.paid);
    // Tier 0's gold card shows three rewards even where the claim pays one; the other cards tested
    // here show a single reward.
    EXPECT_EQ(event_pass::RewardsOf(each.track, each.tier).size(), each.track == Track::Gold && each.tier == 0 ? 3 : 1);
  }
  // Reads what the case led by Energy left on tier 0's gold card, since the cases after it write
  // to other cards. The third entry, 20 gems, is therefore the last one shown.
  EXPECT_EQ(event_pass::RewardsOf(Track::Gold, 0).back(), (Items{RewardId::Ruby, 20})) << "the card shows a gem";
}

TEST_F(EventPass, EveryCardOfTheBuiltInTrackPaysWhatItShows) {
  Prepare({2, 5});
  for (int tier = 0; tier < event_pass::kTiers; ++tier) {
    for (const Track track : {Track::Free, Track::Gold}) {
      // The catalogue is left as it was loaded here, so this guards its data as well as the two
      // functions.
      EXPECT_EQ(event_pass::ClaimOf(track, tier).Entries(), event_pass::RewardsOf(track, tier)) << "tier " << tier;
    }
  }
}

TEST_F(EventPass, TheShopSellsTheGoldPassUntilItIsOwned) {
  StartSeason(3);
  Press("open_shop");
  Press("shop/tab_rubies");
  Press("gold_pass/open");
  Buy("gold_offer/buy");
  EXPECT_TRUE(event_pass::HasGoldPass());
  // The offer closes itself after the purchase and leaves the shop open, where the entry for the
  // pass must be gone.
  EXPECT_EQ(Stack(), std::vector{UIType::ShopPanel});
  EXPECT_FALSE(game->CanTap("gold_pass/open"));
}

// Closing the panel settles the season, as a new visit to the menu would; the end of the season closes it without.
TEST_F(EventPass, ThePanelCountsDownInItsThreeLargestUnitsAfterABlank) {
  StartSeason(0);
  Press("event_pass");
  for (const auto& [left, shown] : {std::pair{kDay + 3661, " 01d01h01m"}, {3661., " 01h01m01s"}, {61., " 01m01s"}}) {
    // The same 1.5 seconds of lead as for the button. A day and 3661 seconds is 1 day, 1 hour, 1
    // minute and 1 second, of which the panel drops the seconds.
    game->JumpClock(event_pass::kSeasonEnd.SecondsLeft() - left - 1.5);
    EXPECT_TRUE(game->WaitUntil([this, shown] { return Shows(shown); }, 3)) << shown;
  }
}

TEST_F(EventPass, ClosingThePanelSettlesTheSeasonAndStoresWhatItShowed) {
  StartSeason(21);
  // The first round closes by the button with the schedule on, the second by the back key with it
  // off. The menu is not entered again between closing and checking, so the button's state comes
  // from the closing itself.
  for (const bool byKey : {false, true}) {
    Press("event_pass");
    EventPassDataController::Instance().schedule.active = !byKey;
    byKey ? game->Back() : game->Tap("pass/close");
    game->Wait(0.5);
    // Tickets for tiers 0 to 4 are stored as a count of 5.
    EXPECT_EQ(Stored("level_reward"), 5);
    EXPECT_EQ(game->CanTap("event_pass"), !byKey);
    EXPECT_TRUE(Stack().empty());
  }
}

TEST_F(EventPass, SwitchedOffItCountsNothingAndTakesTheCapBack) {
  StartSeason(3);
  // Stands for a cap raised by a reward, to see that switching the event off lowers it to 5 again.
  DataController::SetMaxEnergy(8);
  EventPassDataController::Instance().schedule.active = false;
  EnterMenu();
  event_pass::CountWin();
  EXPECT_FALSE(game->CanTap("event_pass"));
  EXPECT_EQ(DataController::MaxEnergy(), 5);
  // Unlike a season that has ended, one that is switched off keeps its tickets: the 3 remain,
  // without the win just counted.
  EXPECT_EQ(Stored("ep_CountLevelPlay"), 3);
}

TEST_F(EventPass, APanelThatIsOpenUnderAnotherIsNotOpenedAgain) {
  Prepare({2, 5});
  event_pass::StartSeason();
  event_pass::Join();
  event_pass::kFirstTutorial.Set(kLessonSeen);
  Data().SetUserIapValue(0.99f);
  EnterMenu();
  Press("sale");
  ASSERT_EQ(Stack(), std::vector{UIType::SalePackPanel});

  // The pass opens over the sale by itself, as its introduction does; then each is asked for again.
  auto& pass = *FindOnStage<EventPassController>();
  // Calls the controllers directly, because the open panels cover the buttons that would normally
  // do it.
  pass.OpenPackPanel();
  FindOnStage<PacksLogicController>()->OnClickOpenPackPanel();
  pass.OpenPackPanel();
  Press("pass/info");
  ShowPopup<EventRulesPanel>(std::vector<EventRulesPanel::Rule>{});
  game->Wait(0.5);
  EXPECT_EQ(Stack(), (std::vector{UIType::SalePackPanel, UIType::EventPassPanel, UIType::ItemMessagePanel}));
  // The stack alone could hide a second copy, so the pop-ups on the stage are counted by name too.
  for (const char* name : {"sale_pack", "pass", "rules"}) {
    EXPECT_EQ(std::ranges::count(FindAllOnStage<Popup>(), std::string_view(name), &Popup::name), 1) << name;
  }

  // The gold pass's offer is no second sale pack.
  game->Back();
  Press("pass/gold_pass");
  // The gold offer is on the stack as none, not as another SalePackPanel, so the sale beneath it
  // is not mistaken for it. Three presses on close then take the panels off one at a time.
  EXPECT_EQ(Stack(), (std::vector{UIType::SalePackPanel, UIType::EventPassPanel, UIType::none}));
  for (int panel = 0; panel < 3; ++panel) Press("close");
  EXPECT_TRUE(Stack().empty());
}

}  // namespace
}  // namespace dravola
