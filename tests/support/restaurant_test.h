// The fixture of the tests that open a restaurant's panel in the menu.
#pragma once

#include "game/foundation/catalogue/level_data_controller.h"
#include "game/foundation/player/data_controller.h"
#include "game/menu/daily/daily_calendar.h"
#include "game/menu/main_menu_controller.h"
#include "support/menu_test.h"

namespace dravola {

class RestaurantTest : public MenuTest {
 protected:
  static DataController& Data() { return DataController::Instance(); }
  static LevelDataController& Levels() { return LevelDataController::Instance(); }
  static DetailPanelController& Panel() { return *FindOpenPopup<DetailPanelController>(); }

  // After PreparePlayer: enters the menu and opens the current restaurant.
  void Open(DetailTab tab = DetailTab::Levels) {
    daily_calendar::RecordClaim();
    EnterMenu();
    MainMenuController::Instance().OpenDetailPanel(tab);
    game->Wait(1);
  }

  bool Reaches(const std::string& scene) {
    return game->WaitUntil([&] { return game->Scene() == scene; }, 10);
  }

  // Opens a pop-up twice, to close it by its button and by the back key.
  void ExpectClosable(std::string_view opener, std::string_view closer, UIType type) {
    const std::vector<UIType> before = Stack();
    for (const bool byKey : {false, true}) {
      Press(opener);
      ASSERT_EQ(Stack().size(), before.size() + 1);
      EXPECT_EQ(Stack().back(), type);
      byKey ? game->Back() : Press(closer);
      game->Wait(0.6);
      EXPECT_EQ(Stack(), before);
    }
  }
};

}  // namespace dravola
