/*
 * Puts the game into a chosen state and compares what BrokenInvariant() says about it with either
 * the exact message or std::nullopt. The first tests start levels in named scenes and ask whether
 * the kitchen suits the level. The others launch an empty scene, open bare pop-ups in it or among
 * the stage's services, and alter UIController's back-stack directly, so that what is drawn on top
 * and what the back key would take can agree or differ.
 */
#include "playtest/players/invariants.h"

#include "engine/scene/stage.h"
#include "game/foundation/scenes/scene_controller.h"
#include "game/ui/popup.h"
#include "support/level_test.h"

namespace dravola {
namespace {

using KitchenRuleTest = LevelTest;

// StartLevel's third argument puts the level in a scene of the test's choosing. The level decides
// which kitchen is right: chapter 11 calls for Restaurant11, whatever scene is running.
TEST_F(KitchenRuleTest, TheKitchenMustBeTheRestaurantOfTheLevelItPlays) {
  StartLevel({11, 2}, {}, "Restaurant51");
  game->Wait(0.5);
  EXPECT_EQ(BrokenInvariant(), "the kitchen Restaurant51 plays level 11-2, which is played in Restaurant11");

  StartLevel({51, 2}, {}, "Restaurant2");
  game->Wait(0.5);
  EXPECT_EQ(BrokenInvariant(), "the kitchen Restaurant2 plays level 51-2, which is played in Restaurant51");
}

TEST_F(KitchenRuleTest, HoldsInEachRestaurantsOwnKitchenAndInItsTutorials) {
  struct Case {
    LevelId level;
    const char* scene;
  };
  // The tutorial scenes carry a suffix. Level 1-1 in Restaurant1_1 must pass, so comparing the
  // scene with the plain name Restaurant1 would be too strict.
  const Case cases[]{{{1, 3}, ""}, {{51, 2}, ""}, {{52, 1}, ""}, {{1, 1}, "Restaurant1_1"}, {{2, 1}, "Restaurant2_1"}};
  for (const Case& c : cases) {
    StartLevel(c.level, {}, c.scene);
    game->Wait(4);
    ASSERT_TRUE(FindOnStage<GameController>()) << c.scene;
    EXPECT_EQ(BrokenInvariant(), std::nullopt) << c.level.chapter << "-" << c.level.level << " " << c.scene;
  }
}

struct Panel : Popup {
  Panel(std::string name, UIType type) : Popup(std::move(name), type, "Panel", {900, 600}) { AddCloseButton(); }
};

// isOneOfMany lets two of these stand open together, while a second plain Panel named shop is
// refused.
struct Gift : Panel {
  Gift() : Panel("reward", UIType::RewardPanel) { isOneOfMany = true; }
};

class TopPanelRuleTest : public GameTest {
 protected:
  TopPanelRuleTest() : scene(LaunchEmpty()) {}

  Node& scene;
};

TEST_F(TopPanelRuleTest, ThePanelDrawnOnTopMustBeOnTopOfTheBackStack) {
  ShowPopup<Panel>("shop", UIType::ShopPanel);
  Stage::Instance().Services().Add<Panel>("advert", UIType::none);
  EXPECT_EQ(BrokenInvariant(), std::nullopt);

  // The scene's pop-up lies under the sheet that lies over the scenes, and under its entry on the back-stack; an
  // entry that the back key would take first is caught.
  ShowPopup<Panel>("locked_restaurant", UIType::RestaurantUnlockPanel);
  EXPECT_EQ(BrokenInvariant(), std::nullopt);
  UIController::Instance().PushUitoStack(UIType::EnergyPanel);
  EXPECT_EQ(BrokenInvariant(),
            "the panel advert is drawn on top, but the back-stack has EnergyPanel on top, with no panel");
  UIController::Instance().PopUiOutStack();

  // The advert loses its entry too, but a panel among the services is excused from having one, so
  // the scene's panel under it is the one reported.
  UIController::Instance().ClearStack();
  EXPECT_EQ(BrokenInvariant(), "the panel locked_restaurant is drawn on top, but the back-stack is empty");
}

TEST_F(TopPanelRuleTest, ADeeperPanelIsDrawnOnTopWhateverItsAge) {
  // The question is older than the shop, but its parent's depth draws it above, while the shop is
  // the latest entry on the back-stack.
  auto& hints = scene.Add<Node>("hints");
  hints.SetDepth(theme::kHintDepth);
  hints.Add<Panel>("question", UIType::none);
  ShowPopup<Panel>("shop", UIType::ShopPanel);
  EXPECT_EQ(BrokenInvariant(), "the panel question is drawn on top, but the back-stack has shop (ShopPanel) on top");
}

TEST_F(TopPanelRuleTest, HoldsForTwinsSheetsOverTheScenesAndPanelsOnTheirWayOut) {
  auto& shop = ShowPopup<Panel>("shop", UIType::ShopPanel);
  ShowPopup<Panel>("energy", UIType::EnergyPanel);
  // Hiding and showing the shop makes it the latest to open, so the back-stack and the drawing
  // order must both move it above energy.
  shop.SetActive(false);
  shop.SetActive(true);
  EXPECT_EQ(BrokenInvariant(), std::nullopt) << "one that opens again";
  ShowPopup<Gift>();
  ShowPopup<Gift>();
  EXPECT_EQ(BrokenInvariant(), std::nullopt) << "two of a shared type";

  // Refused, and gone from the back-stack at once, though it lives until the next frame.
  ShowPopup<Panel>("shop", UIType::ShopPanel);
  EXPECT_EQ(BrokenInvariant(), std::nullopt) << "a twin";

  auto& advert = Stage::Instance().Services().Add<Panel>("advert", UIType::none);
  ShowPopup<Panel>("later", UIType::none).Close();
  EXPECT_EQ(BrokenInvariant(), std::nullopt) << "a sheet over the scene, and a panel closing under it";
  advert.Close();
  EXPECT_EQ(BrokenInvariant(), std::nullopt) << "the sheet closing";
}

TEST_F(TopPanelRuleTest, ASheetOverTheScenesMayOutliveItsEntry) {
  Stage::Instance().Services().Add<Panel>("store", UIType::none);
  UIController::Instance().ClearStack();
  EXPECT_EQ(BrokenInvariant(), std::nullopt) << "cleared as a scene starts";
  ShowPopup<Panel>("shop", UIType::ShopPanel);
  EXPECT_EQ(BrokenInvariant(), std::nullopt) << "with one of the scene's under it";
}

TEST_F(TopPanelRuleTest, WaitsForTheSwitchToEnd) {
  Stage::Instance().Services().Add<Panel>("advert", UIType::none);
  ShowPopup<Panel>("shop", UIType::ShopPanel);
  // Nothing waits between this call and the next check, so that check falls inside the switch. The
  // null shop at the end shows that the old scene's pop-ups went with it.
  SceneController::Instance().LoadScene("Empty", false);
  EXPECT_EQ(BrokenInvariant(), std::nullopt);
  ASSERT_TRUE(game->WaitUntil([] { return !SceneController::Instance().IsSwitching(); }));
  EXPECT_EQ(BrokenInvariant(), std::nullopt);
  EXPECT_EQ(FindOnStage<Popup>("shop"), nullptr);
}

}  // namespace
}  // namespace dravola
