#include "engine/scene/scenes.h"
#include "engine/scene/stage.h"
#include "game/foundation/player/data_controller.h"
#include "game/foundation/scenes/scene_names.h"
#include "game/goals/quest_controller.h"
#include "game/guidance/hints/hint.h"
#include "game/ui/button.h"
#include "support/menu_test.h"

namespace dravola {
namespace {

using QuestButtonTest = MenuTest;

TEST_F(QuestButtonTest, IsHiddenUntilTheSecondRestaurantIsBegun) {
  LaunchMenu({1, 15});
  EXPECT_FALSE(game->CanTap("quests"));
}

TEST_F(QuestButtonTest, IsPointedOutOnceAndShowsProgressAfterALevel) {
  PreparePlayer({2, 1});
  std::erase(DataController::Instance().GetTutorialData(), 7);
  DataController::Instance().currentChapter = -1;
  Arrive();
  Press("hint/target");
  EXPECT_EQ(Stack(), std::vector{UIType::QuestPanel});
  game->Back();
  EXPECT_EQ(Stack(), std::vector<UIType>{});
  // A quick second press opens nothing more.
  game->Wait(1);
  const Vec2 button = FindOnStage<Node>("quests")->WorldPosition();
  game->TapAt(button);
  game->TapAt(button);
  game->Wait(0.5);
  EXPECT_EQ(Stack(), std::vector{UIType::QuestPanel});
  game->Back();

  Quest& quest = *QuestController::Instance().ActiveQuests().at(1);
  quest.count = 1;
  Scenes::Instance().Load(scene::kMainMenu);
  EXPECT_TRUE(game->WaitUntil([&] { return Shows(quest.Name().Resolve()); }, 2));
  game->Wait(5);
  EXPECT_FALSE(Shows(quest.Name().Resolve()));
  EXPECT_FALSE(game->CanTap("hint/target"));
}

TEST_F(QuestButtonTest, WaitsForTheHintThatCameFirst) {
  PreparePlayer({2, 1});
  std::erase(DataController::Instance().GetTutorialData(), 7);
  DataController::Instance().currentChapter = -1;
  Arrive();
  auto& shop = *FindOnStage<Button>("open_shop");
  HintStep first = HintStep::Press(shop, Text("Look at the shop!"));
  first.delay = 2;
  first.onTap = [] {};
  Hint::InMenu(shop, {first});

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

}  // namespace
}  // namespace dravola
