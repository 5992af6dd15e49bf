/*
 * Plays through the menu, the level panel and the shop with chosen hints unseen, and checks what
 * each hint says, where its tap leads, and when it has to wait or let go of the screen.
 * PrepareNovice must run before the menu is entered, since it decides which hints are due.
 * EnterMenu or ArriveWithWin then brings the player in, Follow waits for a hint and taps it, and
 * Enters or ExpectNoMoreHints ends the walk. The parameterised tests repeat the dragging cases in
 * windows of three shapes.
 */
#include <fmt/format.h>

#include "engine/scene/scenes.h"
#include "engine/scene/stage.h"
#include "game/foundation/catalogue/item_type.h"
#include "game/foundation/catalogue/level_data_controller.h"
#include "game/foundation/player/data_controller.h"
#include "game/foundation/scenes/scene_names.h"
#include "game/foundation/ui_controller.h"
#include "game/guidance/hints/hint.h"
#include "game/guidance/hints/hint_ids.h"
#include "game/shop/stalls/shop_controller.h"
#include "game/ui/button.h"
#include "game/ui/item_message_panel.h"
#include "game/ui/popup.h"
#include "game/ui/spotlight.h"
#include "platform/settings.h"
#include "support/menu_test.h"

namespace dravola {
namespace {

class MenuHints : public MenuTest {
 protected:
  static DataController& Data() { return DataController::Instance(); }

  void PrepareNovice(LevelId reached, const std::vector<int>& unseen) {
    PreparePlayer(reached);
    // The list holds the ids of hints already taken, so erasing one makes that hint due again. An
    // id that is not in it changes nothing.
    for (const int id : unseen) std::erase(Data().GetTutorialData(), id);
    // Far from the next player level, whose pop-up would come first.
    Data().SetExperience(1'000'000);
    Data().AddExperience(-Data().GetRemainExperience());
  }

  // Waits for the hint that says this, and taps it.
  void Follow(std::string_view words) {
    // A failed ASSERT leaves only Follow, and the calling test goes on with its next line; the
    // words in the message tell which hint was missing.
    ASSERT_TRUE(game->WaitUntil([this] { return game->CanTap("hint/target"); }, 10)) << words;
    game->Wait(0.1);  // for it to fade in
    EXPECT_TRUE(Shows(words)) << words;
    // A hint that holds the screen leaves its own control as the single thing to tap.
    EXPECT_EQ(game->TargetNames().size(), 1) << words;
    EXPECT_FALSE(UIController::Instance().CanBack()) << words;
    game->Tap("hint/target");
  }

  bool Enters(const std::string& scene) {
    return game->WaitUntil([&] { return game->Scene() == scene; }, 5);
  }

  // A new player's first win, and the hint that leads from it into the café's level panel.
  void FollowTheFirstWinToTheCafe() {
    // Level 0 comes before the first one, so the win in {1, 1} below is the first this player has.
    PrepareNovice({1, 0}, {hint_id::kFirstRestaurant});
    Data().tutorialsDue.Raise();
    ArriveWithWin({1, 1});
    Follow("café");
  }

  void ExpectNoMoreHints() {
    // Long enough for a delayed hint to turn up. The open back key then shows that none is holding
    // the screen while it waits.
    game->Wait(5);
    EXPECT_FALSE(game->CanTap("hint/target"));
    EXPECT_TRUE(UIController::Instance().CanBack());
  }
};

TEST_F(MenuHints, TheFirstWinLeadsThroughTheRestaurantToTheSecondLevel) {
  FollowTheFirstWinToTheCafe();
  Follow("Play");
  EXPECT_TRUE(Enters("Restaurant1_2"));
  EXPECT_EQ(Events("tut_res1_click").size(), 1);
  EXPECT_EQ(Events("tut_playbtn_click").size(), 1);
}

TEST_F(MenuHints, PlayCanBeTappedWhileItsHintWaitsForTheKeyToFly) {
  FollowTheFirstWinToTheCafe();
  // The wait ends as soon as the play button can be tapped, which is before its hint has come and
  // while the screen is still free.
  ASSERT_TRUE(game->WaitUntil([this] { return game->CanTap("levels/play"); }, 3));
  EXPECT_FALSE(game->CanTap("hint/target"));
  EXPECT_TRUE(UIController::Instance().CanBack());
  game->Tap("levels/play");
  EXPECT_TRUE(Enters("Restaurant1_2"));
}

// The key's flight is in game time, and so is the wait for it.
TEST_F(MenuHints, PlaysHintWaitsForTheKeyInGameTime) {
  FollowTheFirstWinToTheCafe();
  ASSERT_TRUE(game->WaitUntil([this] { return game->CanTap("levels/play"); }, 3));
  // With the scale at 0 the 6 that pass below add nothing to game time, so a hint that counted
  // real time would show and fail the test.
  Time::SetScale(0);
  game->Wait(6);
  EXPECT_FALSE(game->CanTap("hint/target"));
  Time::SetScale(1);
  Follow("Play");
  EXPECT_TRUE(Enters("Restaurant1_2"));
}

// A pop-up that the player opens while the hint waits for the key comes first, and the back key closes it.
TEST_F(MenuHints, WaitsForAPopupThatOpensOverItsControl) {
  FollowTheFirstWinToTheCafe();
  Press("levels/booster_100000");
  ASSERT_EQ(Stack(), (std::vector{UIType::SelectLevelPanel, UIType::ItemMessagePanel}));
  game->Wait(5);
  EXPECT_FALSE(game->CanTap("hint/target"));
  EXPECT_TRUE(game->CanTap("message/ok"));
  EXPECT_TRUE(UIController::Instance().CanBack());
  game->Back();
  EXPECT_EQ(Stack(), std::vector{UIType::SelectLevelPanel});
  Follow("Play");
  EXPECT_TRUE(Enters("Restaurant1_2"));
}

// One that opens by itself while the hint holds the screen before its spotlight is let in at once.
TEST_F(MenuHints, GiveTheScreenToAPopupThatOpensAsTheyWait) {
  LaunchMenu();
  auto& shop = *FindOnStage<Button>("open_shop");
  int taps = 0;
  // The hint is built by hand on a button of the plain menu, so its delay and the effect of its
  // tap are known to the test.
  HintStep step = HintStep::Press(shop, Text("Look at the shop!"));
  step.delay = 2;
  step.onTap = [&taps] { ++taps; };
  Hint::InMenu(shop, {step});
  // Only 0.5 of the delay of 2 has passed: no spotlight is up, yet the back key is already shut.
  game->Wait(0.5);
  ASSERT_FALSE(UIController::Instance().CanBack());
  ItemMessagePanel::Show(Text("A message"));
  game->Wait(0.3);
  EXPECT_TRUE(game->CanTap("message/ok"));
  EXPECT_TRUE(UIController::Instance().CanBack());
  // By now 2.8 have passed since the hint began, more than its delay, and it still has to stay
  // away while the message is open.
  game->Wait(2);
  EXPECT_FALSE(game->CanTap("hint/target"));
  Press("message/ok");
  Follow("Look at the shop!");
  EXPECT_EQ(taps, 1);
  // The step's onTap stands in for the button's own action: it ran once, and the shop did not
  // open.
  EXPECT_EQ(Stack(), std::vector<UIType>{});
}

TEST_F(MenuHints, TheFirstUpgradesAreTaughtAndGiven) {
  PrepareNovice({1, 5}, {hint_id::kUpgradeTab});
  // A known sum, so that the check at the end can tell a free upgrade from one that was paid for.
  Data().SetGold(5000);
  EnterMenu();
  Press("restaurant_1");
  // Each of the two upgrades has its own "on the house" step, the toaster's first and then the
  // plates', which makes five taps.
  for (const char* words : {"upgrades", "toaster", "on the house", "plates", "on the house"}) Follow(words);
  ExpectNoMoreHints();
  EXPECT_EQ(Data().GetMachineLevel(110), 2);
  EXPECT_EQ(Data().GetMachineLevel(100), 2);
  EXPECT_EQ(Data().Gold(), 5000);
}

TEST_F(MenuHints, TheLevelWhoseKeyTakesTwoStarsIsPlayedAgain) {
  PrepareNovice({1, 5}, {hint_id::kReplayForKey});
  ArriveWithWin({1, 6});
  Follow("second star");
  Follow("once more");
  EXPECT_TRUE(Enters("Restaurant1"));
  // The scene's name does not tell which level it plays, so the id is checked too.
  EXPECT_EQ(LevelDataController::Instance().currentLevel->id, 6);
}

TEST_F(MenuHints, TheFirstFullKeyBoxIsOpened) {
  PrepareNovice({1, 0}, {hint_id::kKeyBox});
  // The first entry is the level that the key box stands behind; the test ends by finding the
  // level after it open.
  const int last = Data().GetLevelProgressUnlock(1).front();
  WinUpTo({1, last - 1});
  // Leaves the level one short of its full keys, so if it has 3 its state is 2 and the win that
  // follows completes the box.
  Data().SetLevelState(1, last, LevelDataController::Instance().GetLevelData(1, last).key - 1);
  ArriveWithWin({1, last}, 0);
  // The daily reward may have taken the level map's place.
  if (Stack() != std::vector{UIType::SelectLevelPanel}) {
    game->Back();
    Press("restaurant_1");
  }
  Follow("every key");
  ExpectNoMoreHints();
  EXPECT_TRUE(game->CanTap("level_" + std::to_string(last + 1)));
}

TEST_F(MenuHints, BoostersAreTaughtOneAtATimeUnlessAnEarlierVersionDid) {
  PrepareNovice({3, 12}, {ItemType::Anti_OverCook, ItemType::Double_Coin, ItemType::Instant_Cook});
  for (const int item : Data().GetAllItemIds()) Data().AddItem(item, 1);
  // Marks one booster's lesson as already given. Three were made due above, but only two hints
  // follow, and Double_Coin is the one missing from the items at the end.
  Settings::Instance().SetInt("item_equip_tut110000", 1);
  EnterMenu();
  Press("restaurant_3");
  Follow("take it into the level");
  Follow("take it into the level");
  ExpectNoMoreHints();
  EXPECT_EQ(LevelDataController::Instance().items, (std::vector{ItemType::Anti_OverCook, ItemType::Instant_Cook}));
}

TEST_F(MenuHints, TheShopThatABoosterIsBoughtInIsTurnedToIt) {
  PrepareNovice({5, 5}, {hint_id::BuyBooster(ItemType::Instant_Cook), hint_id::BuyBooster(ItemType::AutoServe)});
  EnterMenu();
  Press("restaurant_5");
  for (const int item : {ItemType::Instant_Cook, ItemType::AutoServe}) {
    SCOPED_TRACE(item);
    Follow("new booster");
    ASSERT_EQ(Stack(), (std::vector{UIType::SelectLevelPanel, UIType::ShopPanel}));
    game->Wait(0.5);
    // The buy button can be tapped without the test scrolling, so the shop itself must have turned
    // to this booster.
    EXPECT_TRUE(game->CanTap(fmt::format("boosters/booster_{}/buy", item)));
    // Closes the shop and uncovers the level panel, where the hint for the next booster appears.
    game->Back();
  }
  ExpectNoMoreHints();
}

// A hint whose control has been carried away by a drag, or has gone, must not hold a screen with nothing to tap.
class HintsInAnyWindow : public MenuHints, public testing::WithParamInterface<Vec2> {
 protected:
  // The size has to be in the options before the game is launched, and the constructor runs ahead
  // of the test body.
  HintsInAnyWindow() { options.windowSize = GetParam(); }

  // A finger that is on the screen before the hint comes, and goes on dragging sideways after it has shown.
  void DragWhileTheHintComes(Vec2 from) {
    // With a hint already up, the finger would not have been there first and the drag would prove
    // nothing.
    ASSERT_EQ(FindOnStage<Spotlight>(), nullptr);
    Input& input = Input::Instance();
    input.Post({InputEvent::Kind::Press, from});
    // Runs until the spotlight has been up for 30 frames, and gives up after 600. The finger moves
    // 25 further left each frame: at frame 40 it is 1000 from its start, wide enough to carry the
    // control away.
    for (int frame = 0, shown = 0; shown < 30; ++frame) {
      ASSERT_LT(frame, 600) << "no hint came";
      game->Step();
      input.Post({InputEvent::Kind::Move, from - Vec2{25.f * static_cast<float>(frame), 0}});
      if (FindOnStage<Spotlight>() != nullptr) ++shown;
    }
    input.Post({InputEvent::Kind::Release, from});
    game->Wait(0.5);
  }
};

// A whole float prints without a decimal point, so the first name is 1680x720. A point would make
// it a name that GoogleTest refuses.
INSTANTIATE_TEST_SUITE_P(Windows, HintsInAnyWindow, testing::Values(Vec2{1680, 720}, Vec2{1024, 768}, Vec2{2560, 1080}),
                         [](const auto& window) { return fmt::format("{}x{}", window.param.x, window.param.y); });

TEST_P(HintsInAnyWindow, TheRestaurantIsBroughtBackIntoViewWhenTheMapIsDragged) {
  PrepareNovice({1, 0}, {hint_id::kFirstRestaurant});
  LevelDataController& levels = LevelDataController::Instance();
  Scenes::Instance().Load("Empty");
  game->Step();
  levels.LoadLevel(1, 1);
  // Naming the level as the last one passed before the menu loads makes this an arrival with a
  // win, and leaves the test free to put the finger down before the hint.
  levels.lastestPassedLevel = levels.currentLevel;
  Scenes::Instance().Load(scene::kMainMenu);
  ASSERT_TRUE(game->WaitUntil([this] { return game->CanTap("restaurant_1"); }));
  DragWhileTheHintComes({0, 420});
  // Follow can only tap a target that is in view, so this passes only if the map has been moved
  // back.
  Follow("café");
  EXPECT_EQ(Stack(), std::vector{UIType::SelectLevelPanel});
}

TEST_P(HintsInAnyWindow, TheFreeBoosterIsBroughtBackIntoViewWhenTheShelfIsDragged) {
  PrepareNovice({1, 8}, {});
  LevelDataController::Instance().LoadLevel(1, 9);
  EnterMenu();
  ShopController::OpenShopPanel(ShopTab::Boosters);
  // The drag starts on the shelf itself, so that it is the shelf that moves.
  DragWhileTheHintComes(FindOnStage<Shelf>()->WorldPosition());
  Follow("free");
  EXPECT_TRUE(Data().HasClaimFree(ItemType::Anti_OverCook));
}

TEST_F(MenuHints, LetsGoOfTheScreenWhenItsControlGoes) {
  PrepareNovice({1, 5}, {hint_id::kUpgradeTab});
  Data().SetGold(5000);
  EnterMenu();
  Press("restaurant_1");
  // Takes four of the five steps and stops at the last, whose button is then removed while its
  // words are showing.
  for (const char* words : {"upgrades", "toaster", "on the house", "plates"}) Follow(words);
  ASSERT_TRUE(game->WaitUntil([this] { return Shows("on the house"); }, 10));
  FindOnStage<Button>("upgrade")->SetActive(false);
  game->Wait(1.1);
  EXPECT_FALSE(game->CanTap("hint/target"));
  EXPECT_TRUE(UIController::Instance().CanBack());
  EXPECT_TRUE(game->CanTap("restaurant/close"));
  // The last step was never tapped, so the plates keep their level and no upgrade is given for a
  // hint that merely went away.
  EXPECT_EQ(Data().GetMachineLevel(100), 1);
  EXPECT_EQ(Data().Gold(), 5000);
}

}  // namespace
}  // namespace dravola
