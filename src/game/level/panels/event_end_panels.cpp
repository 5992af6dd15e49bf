/*
 * Builds the win and lose panels of an event level around one shared strip of five levels, whose
 * ticks and frame come from the event store. The win panel writes its result to the store before
 * it draws the strip, while the lose panel only reads. Both ways out keep their buttons usable if
 * the scene change fails.
 */
#include "game/level/panels/event_end_panels.h"

#include "game/foundation/catalogue/level_data_controller.h"
#include "game/foundation/player/event_data_controller.h"
#include "game/level/panels/chef_scenes.h"
#include "game/level/panels/way_out.h"
#include "game/ui/prize_card.h"

namespace dravola {
namespace {

constexpr Vec2 kBoardSize{1060, 560};
// Low enough that the trophy stays clear of the level's top bar.
constexpr float kWinDrop = 70;
constexpr int kBlockLevels = 5;
constexpr float kCakePitch = 184;

// Won levels are ticked, and the next one to play is framed.
void AddLevelStrip(Node& board, const LevelData& played) {
  EventDataController& store = EventDataController::Instance();
  // Integer division finds the block, counting ids from 1: level 7 gives 6 / 5 * 5 + 1 = 6, so the
  // strip shows 6 to 10, and level 5 still gives 1.
  const int first = (played.id - 1) / kBlockLevels * kBlockLevels + 1;
  board.AddAt<Image>({0, 5}, "ui/inset", Vec2{kBoardSize.x - 110, 270});
  for (int i = 0; i < kBlockLevels; ++i) {
    const int level = first + i;
    const bool isWon = store.GetLevelState(played.chapter, level) > 0;
    // If the next level lies outside these five, none of them is framed.
    const bool isNext = !isWon && level == store.GetNextLevel(played.chapter);
    auto& place = board.AddAt({RowPlace(i, kBlockLevels, kCakePitch), 0}, "level_" + std::to_string(level));
    if (isNext) Throb(place.AddAt<Image>({0, 8}, "ui/card_gold", Vec2{kCakePitch, 240}), 0.025f);
    place.AddAt<Image>({0, -22},
                       isWon    ? "levelmap/cake_3"
                       : isNext ? "levelmap/cake_current"
                                : "levelmap/cake_locked",
                       Vec2(isNext ? 190 : 160));
    place.AddAt<Label>({0, 84}, level, theme::kFigure.Sized(46), Vec2{120, 56});
    if (isWon) {
      auto& tick = place.AddAt<Image>({52, 28}, "icons/tick", Vec2(72));
      tick.name = "tick";
      // Only the tick of the level just played gets its own entrance; the others arrive with their
      // cakes.
      if (level == played.id) PopIn(tick, 0.8f);
    }
    PopIn(place, 0.15f + 0.07f * static_cast<float>(i));
  }
}

}  // namespace

EventWinPanelController::EventWinPanelController(const LevelData& level)
    : Popup("event_win", UIType::EventWinPanel, Tr("win_title"), kBoardSize) {
  LevelDataController::Instance().lastestPassedLevel = level;
  // Must come before AddLevelStrip, which reads this state to decide on the tick.
  EventDataController::Instance().SetLevelState(level.chapter, level.id, 1);
  Body().position.y = kWinDrop;
  AddRays(Body(), {}, 1700).SetDepth(-1);
  PopIn(Body().AddAt<Image>({0, -kBoardSize.y / 2 - 90}, "icons/trophy", Vec2(140)), 0.3f);
  AddLevelStrip(Body(), level);
  AddButton("continue", Tr("continue"), theme::kGo, [this] { OnClickContinues(); });
  AddChefBeside(*this, "cheer");
  BurstConfetti(*this, {0, -200});
}

void EventWinPanelController::OnClickContinues() {
  // OnHide leads here as well, so the flag lets just one request through. It then takes the result
  // of LoadMainMenu: false opens the button for another try.
  if (!std::exchange(isOnClickContinue, true)) {
    AfterEndAdvert("event_win_panel", Guard([this] { isOnClickContinue = LoadMainMenu(); }));
  }
}

// Uses the protected constructor, so the panel gets the board and buttons but no goal row, advice
// or harvest block.
EventLosePanel::EventLosePanel(const LevelData& level)
    : LosePanelController(level, "event_lose", UIType::EventLosePanel, kBoardSize, Tr("event_lose_menu"),
                          "event_lose_panel") {
  AddLevelStrip(Body(), level);
}

void EventLosePanel::Replay() {
  // Goes straight to the payment, without the interstitial of the base class, and takes the scene
  // from the event store rather than the active one.
  Leave(PayAndReplay(level, EventDataController::Instance().GetGamePlayScene(level.chapter)));
}

}  // namespace dravola
