#include "engine/scene/stage.h"
#include "game/foundation/catalogue/item_type.h"
#include "game/foundation/catalogue/level_data_controller.h"
#include "game/foundation/player/data_controller.h"
#include "game/foundation/ui_controller.h"
#include "game/guidance/hints/hint_ids.h"
#include "game/ui/popup.h"
#include "platform/settings.h"
#include "support/menu_test.h"

namespace dravola {
namespace {

class MenuHints : public MenuTest {
 protected:
  static DataController& Data() { return DataController::Instance(); }

  void PrepareNovice(LevelId reached, const std::vector<int>& unseen) {
    PreparePlayer(reached);
    for (const int id : unseen) std::erase(Data().GetTutorialData(), id);
    // Far from the next player level, whose pop-up would come first.
    Data().SetExperience(1'000'000);
    Data().AddExperience(-Data().GetRemainExperience());
  }

  // Waits for the hint that says this, and taps it.
  void Follow(std::string_view words) {
    ASSERT_TRUE(game->WaitUntil([this] { return game->CanTap("hint/target"); }, 10)) << words;
    game->Wait(0.1);  // for it to fade in
    EXPECT_TRUE(Shows(words)) << words;
    EXPECT_EQ(game->TargetNames().size(), 1) << words;
    EXPECT_FALSE(UIController::Instance().CanBack()) << words;
    game->Tap("hint/target");
  }

  bool Enters(const std::string& scene) {
    return game->WaitUntil([&] { return game->Scene() == scene; }, 5);
  }

  void ExpectNoMoreHints() {
    game->Wait(5);
    EXPECT_FALSE(game->CanTap("hint/target"));
    EXPECT_TRUE(UIController::Instance().CanBack());
  }
};

TEST_F(MenuHints, TheFirstWinLeadsThroughTheRestaurantToTheSecondLevel) {
  PrepareNovice({1, 0}, {hint_id::kFirstRestaurant});
  Data().tutorialsDue.Raise();
  ArriveWithWin({1, 1});
  Follow("café");
  Follow("Play");
  EXPECT_TRUE(Enters("Restaurant1_2"));
  EXPECT_EQ(Events("tut_res1_click").size(), 1);
  EXPECT_EQ(Events("tut_playbtn_click").size(), 1);
}

TEST_F(MenuHints, PlayCanBeTappedWhileItsHintWaitsForTheKeyToFly) {
  PrepareNovice({1, 0}, {hint_id::kFirstRestaurant});
  Data().tutorialsDue.Raise();
  ArriveWithWin({1, 1});
  Follow("café");
  ASSERT_TRUE(game->WaitUntil([this] { return game->CanTap("levels/play"); }, 3));
  EXPECT_FALSE(game->CanTap("hint/target"));
  EXPECT_TRUE(UIController::Instance().CanBack());
  game->Tap("levels/play");
  EXPECT_TRUE(Enters("Restaurant1_2"));
}

TEST_F(MenuHints, TheFirstUpgradesAreTaughtAndGiven) {
  PrepareNovice({1, 5}, {hint_id::kUpgradeTab});
  Data().SetGold(5000);
  EnterMenu();
  Press("restaurant_1");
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
  EXPECT_EQ(LevelDataController::Instance().currentLevel->id, 6);
}

TEST_F(MenuHints, TheFirstFullKeyBoxIsOpened) {
  PrepareNovice({1, 0}, {hint_id::kKeyBox});
  const int last = Data().GetLevelProgressUnlock(1).front();
  WinUpTo({1, last - 1});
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
  Settings::Instance().SetInt("item_equip_tut110000", 1);
  EnterMenu();
  Press("restaurant_3");
  Follow("take it into the level");
  Follow("take it into the level");
  ExpectNoMoreHints();
  EXPECT_EQ(LevelDataController::Instance().items, (std::vector{ItemType::Anti_OverCook, ItemType::Instant_Cook}));
}

}  // namespace
}  // namespace dravola
