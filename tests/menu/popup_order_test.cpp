#include <fmt/core.h>

#include <algorithm>

#include "engine/scene/stage.h"
#include "game/foundation/catalogue/level_data_controller.h"
#include "game/foundation/player/data_controller.h"
#include "game/foundation/player/stored_keys.h"
#include "game/online/cloud/database_controller.h"
#include "game/ui/popup.h"
#include "platform/settings.h"
#include "support/menu_test.h"

namespace dravola {
namespace {

// What the menu opens by itself comes one pop-up at a time, each after the last has gone.
class PopupOrder : public MenuTest {
 protected:
  struct Turn {
    UIType panel;
    const char* close;
  };

  static int PopupsUp() {
    return static_cast<int>(
        std::ranges::count_if(FindAllOnStage<Popup>(), [](const Popup* up) { return up->IsActive(); }));
  }

  // A start of the menu with the daily reward due: fresh, as after the title screen, with a win to collect, or back
  // from a level that was lost.
  void ArriveAt(const char* utc, bool withUpdate, std::optional<LevelId> won = std::nullopt,
                std::optional<LevelId> lost = std::nullopt) {
    options.utc = *DateTime::FromIso(utc);
    if (withUpdate) {
      options.extraAssets = {{"text/version_data.json", R"({"androidVersion":"99.0.0","iosVersion":"99.0.0"})"},
                             {"text/new_update.json", R"({"show":true,"obligatory":false})"}};
    }
    PreparePlayer({1, 12});
    Settings::Instance().SetInt(stored::kFirstPlay, 1);
    if (beforeArrival) beforeArrival();
    if (won) return ArriveWithWin(*won);
    DataController::Instance().currentChapter = lost ? lost->chapter : -1;
    if (lost) LevelDataController::Instance().LoadLevel(lost->chapter, lost->level);
    Arrive();
  }

  // Each turn's panel comes up alone and stays alone until it is closed; then nothing more comes.
  void ExpectTurns(const std::vector<Turn>& turns) {
    std::string twoAtOnce;
    const auto step = [this, &twoAtOnce] {
      game->Step();
      if (twoAtOnce.empty() && (Stack().size() > 1 || PopupsUp() > 1)) {
        twoAtOnce = fmt::format("{} on the back-stack, {} pop-ups up", Stack().size(), PopupsUp());
      }
    };
    for (const auto& [panel, close] : turns) {
      for (int frame = 0; frame < 5 * 60 && Stack() != std::vector{panel}; ++frame) step();
      ASSERT_EQ(Stack(), std::vector{panel}) << twoAtOnce;
      for (int frame = 0; frame < 2 * 60; ++frame) step();
      ASSERT_EQ(Stack(), std::vector{panel}) << twoAtOnce;
      Press(close);
    }
    for (int frame = 0; frame < 3 * 60; ++frame) step();
    EXPECT_TRUE(Stack().empty());
    EXPECT_EQ(twoAtOnce, "");
  }

  // What the player's record or settings hold besides.
  std::function<void()> beforeArrival;
};

TEST_F(PopupOrder, TheChristmasPanelThatOpensByItselfComesBeforeTheDailyReward) {
  ArriveAt("2027-12-10T10:00:00", false);
  ExpectTurns({{UIType::ChrismateEventPanel, "christmas/close"}, {UIType::DailyRewardPanel, "daily/close"}});
}

TEST_F(PopupOrder, TheUpdatePromptComesFirstAndTheRestAfterIt) {
  ArriveAt("2026-03-02T10:00:00", true);
  ExpectTurns({{UIType::UpdatePanel, "update/close"}, {UIType::DailyRewardPanel, "daily/close"}});
}

TEST_F(PopupOrder, AWinCollectedUnderTheChristmasPanelWaitsForItToClose) {
  ArriveAt("2027-12-10T10:00:00", false, LevelId{1, 12});
  ExpectTurns({{UIType::ChrismateEventPanel, "christmas/close"}, {UIType::DailyRewardPanel, "daily/close"}});
}

TEST_F(PopupOrder, ALevelUpAfterTheChristmasPanelLeavesTheRestToItsClaim) {
  beforeArrival = [] {
    DataController& data = DataController::Instance();
    data.AddExperience(data.GetLevelUpExperience() - data.GetRemainExperience() - 1);
  };
  ArriveAt("2027-12-10T10:00:00", false, LevelId{1, 12});
  ExpectTurns({{UIType::ChrismateEventPanel, "christmas/close"},
               {UIType::LevelUpPanel, "level_up/claim"},
               {UIType::DailyRewardPanel, "daily/close"}});
}

TEST_F(PopupOrder, TheAccountNoticeWaitsForTheUpdatePrompt) {
  beforeArrival = [] { Settings::Instance().SetInt(kAccountStatusChangedKey, 1); };
  ArriveAt("2026-03-02T10:00:00", true);
  ExpectTurns({{UIType::UpdatePanel, "update/close"}, {UIType::LogoutPanel, "account_notice/ok"}});
}

// A stopped game's completed restaurant was to lead to the rate-us pop-up, and the next start takes its place.
TEST_F(PopupOrder, WhatAStoppedRewardLedToComesAfterTheChristmasPanel) {
  beforeArrival = [] { DataController::Instance().AddFollowUp("rate_us"); };
  ArriveAt("2027-12-10T10:00:00", false);
  ExpectTurns({{UIType::ChrismateEventPanel, "christmas/close"}, {UIType::RatePanel, "rate/close"}});
}

// The restaurant's panel helps after a lost level; the gold gift follows its close, once a visit.
TEST_F(PopupOrder, TheRestaurantOpensAgainAfterALostLevelOnceTheUpdatePromptHasGone) {
  ArriveAt("2026-03-02T10:00:00", true, std::nullopt, LevelId{1, 12});
  ExpectTurns({{UIType::UpdatePanel, "update/close"},
               {UIType::SelectLevelPanel, "restaurant/close"},
               {UIType::FreeCoinPanel, "gift/close"}});
}

TEST_F(PopupOrder, AllThreeComeOneAfterAnother) {
  ArriveAt("2027-12-10T10:00:00", true);
  ExpectTurns({{UIType::UpdatePanel, "update/close"},
               {UIType::ChrismateEventPanel, "christmas/close"},
               {UIType::DailyRewardPanel, "daily/close"}});
}

}  // namespace
}  // namespace dravola
