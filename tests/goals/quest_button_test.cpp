/*
 * Checks when the menu's quest button appears, how its hint leads the player to it, when its alert
 * shows, and how it copes with quick presses. The hint tests prepare a player at {2, 1}, take 7
 * out of the tutorial data and only then arrive at the menu, so that the hint is due again. The
 * tests also cover the progress card, which the menu shows when a quest has moved on, and how
 * hints and pop-ups share the screen with it and with one another.
 */
#include "engine/draw/draw_list.h"
#include "engine/scene/scenes.h"
#include "engine/scene/stage.h"
#include "game/foundation/player/data_controller.h"
#include "game/foundation/scenes/scene_names.h"
#include "game/goals/quest_controller.h"
#include "game/guidance/hints/hint.h"
#include "game/menu/goals/quest_panel_controller.h"
#include "game/shop/stalls/shop_controller.h"
#include "game/ui/button.h"
#include "game/ui/item_message_panel.h"
#include "game/ui/side_button.h"
#include "game/ui/spotlight.h"
#include "support/menu_test.h"

namespace dravola {
namespace {

using QuestButtonTest = MenuTest;

TEST_F(QuestButtonTest, IsHiddenUntilTheSecondRestaurantIsBegun) {
  // Still in the first restaurant. The tests below start at {2, 1}, where the button is there to
  // press.
  LaunchMenu({1, 15});
  EXPECT_FALSE(game->CanTap("quests"));
}

TEST_F(QuestButtonTest, IsPointedOutOnceAndShowsProgressAfterALevel) {
  PreparePlayer({2, 1});
  // 7 stands in this list once the quest hint has been shown. Without it the menu shows the hint
  // again.
  std::erase(DataController::Instance().GetTutorialData(), 7);
  DataController::Instance().currentChapter = -1;
  Arrive();
  Press("hint/target");
  EXPECT_EQ(Stack(), std::vector{UIType::QuestPanel});
  game->Back();
  EXPECT_EQ(Stack(), std::vector<UIType>{});
  // A quick second press opens nothing more.
  game->Wait(1);
  // The place is read once, before the first tap, so the second lands on the same spot even with
  // the panel lying over the button.
  const Vec2 button = FindOnStage<Node>("quests")->WorldPosition();
  game->TapAt(button);
  game->TapAt(button);
  game->Wait(0.5);
  EXPECT_EQ(Stack(), std::vector{UIType::QuestPanel});
  game->Back();

  Quest& quest = *QuestController::Instance().ActiveQuests().at(1);
  // Progress is set straight on the quest instead of playing a level. The controller keeps the
  // quest, so the reference stays good while the menu is loaded again.
  quest.count = 1;
  Scenes::Instance().Load(scene::kMainMenu);
  EXPECT_TRUE(game->WaitUntil([&] { return Shows(quest.Name().Resolve()); }, 2));
  game->Wait(5);
  EXPECT_FALSE(Shows(quest.Name().Resolve()));
  // The hint was shown on the first visit, so this one must not bring it back.
  EXPECT_FALSE(game->CanTap("hint/target"));
}

// The menu may go before its hint shows: for a level started at once, or a reload after a cancelled sign-in. The hint
// is seen only once it has shown, and the next menu shows it.
TEST_F(QuestButtonTest, ItsHintComesAgainIfTheMenuWentBeforeItShowed) {
  PreparePlayer({2, 1});
  std::erase(DataController::Instance().GetTutorialData(), 7);
  DataController::Instance().currentChapter = -1;
  Arrive();
  game->Wait(0.5);
  // Makes sure that the first menu really goes before its hint has shown; otherwise the test would
  // prove nothing.
  ASSERT_FALSE(game->CanTap("hint/target"));
  Scenes::Instance().Load(scene::kMainMenu);
  EXPECT_TRUE(game->WaitUntil([this] { return game->CanTap("hint/target"); }, 5));
  Press("hint/target");
  EXPECT_EQ(Stack(), std::vector{UIType::QuestPanel});
  // Two menus had the hint waiting, but it must be recorded once.
  EXPECT_EQ(std::ranges::count(DataController::Instance().GetTutorialData(), 7), 1);
}

// As the menu's own pop-ups do, one at a time, after the hint has shown: the hint goes, and comes back after it.
TEST_F(QuestButtonTest, ItsHintGivesWayToAPopupThatOpensOverIt) {
  PreparePlayer({2, 1});
  std::erase(DataController::Instance().GetTutorialData(), 7);
  DataController::Instance().currentChapter = -1;
  Arrive();
  ASSERT_TRUE(game->WaitUntil([this] { return game->CanTap("hint/target"); }, 5));
  ItemMessagePanel::Show(Text("A message"));
  game->Wait(0.5);
  EXPECT_FALSE(game->CanTap("hint/target"));
  EXPECT_FALSE(Shows(Tr("quest_hint").Resolve()));
  EXPECT_TRUE(game->CanTap("message/ok"));
  // A pop-up can be closed with Back even though a hint was on the screen a moment ago.
  EXPECT_TRUE(UIController::Instance().CanBack());
  game->Back();
  EXPECT_EQ(Stack(), std::vector<UIType>{});
  ASSERT_TRUE(game->WaitUntil([this] { return game->CanTap("hint/target"); }, 2));
  game->Wait(0.2);  // for it to fade in
  EXPECT_TRUE(Shows(Tr("quest_hint").Resolve()));
  Press("hint/target");
  EXPECT_EQ(Stack(), std::vector{UIType::QuestPanel});
}

TEST_F(QuestButtonTest, APressPutsOutBothDots) {
  LaunchMenu({2, 1});
  QuestController& quests = QuestController::Instance();
  // The draw takes some time after the menu opens, so wait until there is a quest for each tier
  // before touching one.
  ASSERT_TRUE(game->WaitUntil([&] { return std::ssize(quests.ActiveQuests()) == QuestController::kTiers; }, 3));
  Quest& quest = *quests.ActiveQuests().at(0);
  // Gives the button two reasons for an alert at once: a quest ready to claim, and a fresh draw.
  quest.count = quest.rewardThreshold;
  quests.newQuestActived = true;
  EnterMenu();
  const auto* button = FindOnStage<SideButton>("quests");
  ASSERT_TRUE(game->WaitUntil([&] { return button->HasAlert(); }, 3));
  Press("quests");
  EXPECT_EQ(Stack(), std::vector{UIType::QuestPanel});
  EXPECT_FALSE(quests.newQuestActived);
  // The quest is still unclaimed here, so it is the press that puts the alert out. The check a
  // second later shows that it does not come back by itself.
  EXPECT_FALSE(button->HasAlert());
  game->Back();
  game->Wait(1);
  EXPECT_FALSE(button->HasAlert());
}

TEST_F(QuestButtonTest, APressWithinHalfASecondOfTheLastOneIsIgnored) {
  LaunchMenu({2, 1});
  const Vec2 button = FindOnStage<Node>("quests")->WorldPosition();
  game->TapAt(button);
  ASSERT_EQ(Stack(), std::vector{UIType::QuestPanel});
  game->Back();
  // The panel has to be gone within 0.3 s, so that the next tap still falls inside the half
  // second. A slower close would let that tap count and spoil the test.
  ASSERT_TRUE(game->WaitUntil([] { return FindOnStage<QuestPanelController>() == nullptr; }, 0.3));
  game->TapAt(button);
  game->Wait(0.1);
  EXPECT_EQ(FindOnStage<QuestPanelController>(), nullptr);
  // With the 0.1 s above, this tap comes 0.6 s after the ignored one, so it counts whichever of
  // the two the half second is measured from.
  game->Wait(0.5);
  game->TapAt(button);
  EXPECT_EQ(Stack(), std::vector{UIType::QuestPanel});
}

// Whether the quest's card is drawn before the first veil that darkens the screen: a hint's, or a pop-up's dimmer.
bool IsCardUnderTheVeil(const Quest& quest) {
  // Later entries of the draw list are painted over earlier ones, so a smaller index means lying
  // underneath.
  DrawList list;
  BuildDrawList(Stage::Instance().Root(), VisibleArea(), list);
  std::optional<std::size_t> card, veil;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const auto* quad = std::get_if<Quad>(&list[i].shape);
    if (quad == nullptr) continue;
    if (!card && quad->picture != nullptr && quad->picture->name == quest.picture) card = i;
    // A veil is a quad without a picture that is more than half opaque. Fainter plain quads, such
    // as light shadows, do not qualify.
    if (!veil && quad->picture == nullptr && list[i].color.a > 0.5f) veil = i;
  }
  EXPECT_TRUE(card) << "no card";
  EXPECT_TRUE(veil) << "no veil";
  // If either is missing, the checks above have already failed the test, and this gives false
  // without reading an empty optional.
  return card && veil && *card < *veil;
}

TEST_F(QuestButtonTest, TheProgressCardLiesUnderHintsAndPopups) {
  // Two ways to darken the screen: a hint on the shop button, and the shop's own pop-up. Each is
  // opened over a fresh card.
  const std::function<void()> cover[] = {
      [] {
        auto& shop = *FindOnStage<Button>("open_shop");
        HintStep step = HintStep::Press(shop, Text("Look at the shop!"));
        step.onTap = [] {};
        Hint::InMenu(shop, {step});
      },
      [] { ShopController::OpenShopPanel(ShopTab::Packages); },
  };
  PreparePlayer({2, 1});
  DataController::Instance().currentChapter = -1;
  Arrive();
  for (const auto& open : cover) {
    SCOPED_TRACE(&open - cover);
    Quest& quest = *QuestController::Instance().ActiveQuests().at(1);
    // Counted from tmpCount and not a fixed number, so that the second round has new progress to
    // show as well.
    quest.count = quest.tmpCount + 1;
    Scenes::Instance().Load(scene::kMainMenu);
    game->Step();  // the menu is built again
    ASSERT_TRUE(game->WaitUntil([&] { return Shows(quest.Name().Resolve()); }, 2));
    open();
    game->Wait(0.4);
    // The card goes away by itself after a while. It must still be up here, or there would be no
    // order to compare.
    ASSERT_TRUE(Shows(quest.Name().Resolve()));
    EXPECT_TRUE(IsCardUnderTheVeil(quest));
  }
}

TEST_F(QuestButtonTest, WaitsForTheHintThatCameFirst) {
  PreparePlayer({2, 1});
  std::erase(DataController::Instance().GetTutorialData(), 7);
  DataController::Instance().currentChapter = -1;
  Arrive();
  auto& shop = *FindOnStage<Button>("open_shop");
  HintStep first = HintStep::Press(shop, Text("Look at the shop!"));
  // The delay keeps this hint waiting after the quest hint has become due, so the two really
  // compete for the screen.
  first.delay = 2;
  first.onTap = [] {};
  Hint::InMenu(shop, {first});

  // Looks after every step, because two spotlights might overlap for a few frames and be gone by
  // the end.
  for (int frame = 0; frame < 4 * 60; ++frame) {
    game->Step();
    ASSERT_LE(FindAllOnStage<Spotlight>().size(), 1U) << frame;
  }
  EXPECT_TRUE(Shows("Look at the shop!"));
  Press("hint/target");
  EXPECT_TRUE(game->WaitUntil([this] { return Shows(Tr("quest_hint").Resolve()); }, 3));
  Press("hint/target");
  EXPECT_EQ(Stack(), std::vector{UIType::QuestPanel});
}

TEST_F(QuestButtonTest, OpensOnePanelWhenItAndItsHintAreTappedAtOnce) {
  PreparePlayer({2, 1});
  std::erase(DataController::Instance().GetTutorialData(), 7);
  DataController::Instance().currentChapter = -1;
  Arrive();
  ASSERT_TRUE(game->WaitUntil(Hint::IsAnyDue, 5));
  // In the frame before the hint takes the screen.
  const Vec2 button = FindOnStage<Node>("quests")->WorldPosition();
  // Press and release are posted straight to the input with no step between them, so both arrive
  // in the same frame, while the hint is due but not yet up.
  Input::Instance().Post({InputEvent::Kind::Press, button});
  Input::Instance().Post({InputEvent::Kind::Release, button});
  game->Wait(1);
  EXPECT_EQ(Stack(), std::vector{UIType::QuestPanel});
  EXPECT_EQ(FindAllOnStage<QuestPanelController>().size(), 1U);
  // The hint waits for the panel that covers its button, and leads to it again.
  EXPECT_FALSE(game->CanTap("hint/target"));
  game->Back();
  Press("hint/target");
  EXPECT_EQ(Stack(), std::vector{UIType::QuestPanel});
  EXPECT_EQ(FindAllOnStage<QuestPanelController>().size(), 1U);
}

}  // namespace
}  // namespace dravola
