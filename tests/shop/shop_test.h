// The fixture of the tests that buy things, in the menu of a player who has had today's daily reward.
#pragma once

#include "engine/scene/stage.h"
#include "game/foundation/player/data_controller.h"
#include "game/foundation/remote/firebase_service_controller.h"
#include "game/menu/daily/daily_calendar.h"
#include "game/shop/store/products.h"
#include "platform/settings.h"
#include "support/menu_test.h"

namespace dravola {

class ShopTest : public MenuTest {
 protected:
  static constexpr double kHour = 3600;

  void PrepareBuyer(LevelId reached = {1, 8}) {
    PreparePlayer(reached);
    daily_calendar::RecordClaim();
    Data().pendingPurchasesDue.Raise();
  }

  // Kills the game and brings it up to where Play has loaded the record.
  void KillAndReload() {
    game->Restart(Driver::Exit::Kill);
    LoadPlayer();
    Data().pendingPurchasesDue.Raise();
  }

  void Buy(std::string_view button) {
    Press(button);
    Press("store/buy");
    game->Wait(0.6);
  }

  // Drags the shop's shelf along until the target is on it.
  void ScrollTo(std::string_view target) {
    game->Wait(0.5);
    for (int drags = 0; drags < 12 && !game->CanTap(target); ++drags) {
      game->Drag({150, 0}, {-150, 0});
      game->Wait(1.5);
    }
  }

  void RevisitAfter(double seconds) {
    game->JumpClock(seconds);
    EnterMenu();
    game->Wait(0.5);
  }

  static void SetRemote(const std::string& key, const std::string& text) {
    FirebaseServiceController::Instance().Activate({{key, text}});
  }

  static DataController& Data() { return DataController::Instance(); }
};

}  // namespace dravola
