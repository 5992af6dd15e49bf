// The level tests' own fixture: levels cut to size, a cook, and a stand-in for the menu.
#pragma once

#include "engine/scene/stage.h"
#include "game/dining/customers/customer_controller.h"
#include "game/dining/customers/customer_factory.h"
#include "game/foundation/catalogue/item_type.h"
#include "game/foundation/scenes/scene_names.h"
#include "game/kitchen/kitchen.h"
#include "game/level/hud/idle_hand.h"
#include "support/level_test.h"

namespace dravola {

struct Terms {
  ObjectiveKind goal = ObjectiveKind::Gold;
  int objective = 500;
  LimitKind limitKind = LimitKind::Seconds;
  int limit = 5;
  ConditionKind condition = ConditionKind::None;
};

class PlayTest : public LevelTest {
 protected:
  // The fifth level of the first restaurant, on these terms: toast, jam, egg and coffee.
  static constexpr LevelId kLevel{1, 5};

  // Until kLevel has been won, its customers never give up.
  static constexpr LevelId kPastBeginner{1, 7};

  void Start(Terms terms = {}) {
    StartLevel(kLevel, [terms](LevelData& level) {
      level.objectiveType.fill(static_cast<int>(terms.goal));
      level.objective.fill(terms.objective);
      level.limitType.fill(static_cast<int>(terms.limitKind));
      level.limit.fill(terms.limit);
      level.conditionType.fill(static_cast<int>(terms.condition));
      level.waves.assign(LevelData::kStages, terms.limitKind == LimitKind::Seconds ? "2_1_2_2_1_2" : "2_1_2");
      level.customerWaitTime.fill(30);
    });
    Scenes::Instance().Register(scene::kMainMenu, [this](Node&) { ++menuLoads; });
    WaitForPlay();
  }

  // As a player who has had the rescue items' gifts and keeps `stock` of each.
  void OwnRescueItems(int stock) {
    Reach(kPastBeginner);
    for (const int itemId : {ItemType::Add_Seconds, ItemType::Add_Customers, ItemType::Second_Chance}) {
      Data().AddItem(itemId, stock);
      Data().ClaimFree(itemId);
    }
  }

  // Taps wherever the idle hand would point, until a panel opens.
  void Cook() {
    const Kitchen& kitchen = *FindOnStage<Kitchen>();
    for (int taps = 0; taps < 1000 && Stack().empty(); ++taps) {
      if (const Node* station = MostUsefulStation(kitchen)) game->TapAt(station->WorldTapArea().Centre());
      game->Wait(0.6);
    }
  }

  void WaitForMenu() {
    ASSERT_TRUE(game->WaitUntil([this] { return game->Scene() == scene::kMainMenu; }, 5));
    game->Wait(2);
  }

  static CustomerController& FirstCustomer() { return *CustomerFactory::Instance().ActiveCustomers().front(); }
  static const LevelScore& Score() { return Controller().Score(); }
  static LevelTally& Tally() { return LevelTally::Instance(); }

  int menuLoads = 0;
};

}  // namespace dravola
