/*
 * Puts an event restaurant's level map into a pop-up and fits the general map to the event's
 * rules. EventLevelMap takes its plan from the event's progress and makes the box; the box
 * previews its reward, or marks itself taken, pays and has the map build itself again. The pop-up
 * shares `currentChapter` with the menu: Init sets it, and hiding the pop-up clears it.
 */
#include "game/menu/event_restaurants/event_level_selector_controller.h"

#include "game/foundation/player/event_data_controller.h"
#include "game/menu/event_restaurants/event_reward_intro_controller.h"
#include "game/menu/levels/level_map.h"
#include "game/menu/levels/map/map_picture.h"
#include "game/menu/restaurant/page_layout.h"
#include "game/wallet/balance_bar.h"
#include "game/wallet/reward_panel_controller.h"

namespace dravola {
namespace {

class EventLevelBoxController : public KeyBox {
 public:
  EventLevelBoxController(const EventRestaurant& restaurant, const MapPlan& plan, std::function<void()> showNextStep)
      : KeyBox(restaurant.id, plan), restaurant(restaurant), showNextStep(std::move(showNextStep)) {
    ShowCount(totalKeys);
    ForgetLastWin();
  }

  // Every tap counts, a preview's or a second tap's during the opening as much as the one that opens it.
  void OnClickBox() override {
    KeyBox::OnClickBox();
    restaurant.Report("completed");
  }

 private:
  void OnLacksKeys() override {
    const Reward reward = EventBoxReward(totalLevels);
    if (!reward.Entries().empty()) ShowPopup<EventRewardIntroController>(restaurant, reward);
  }

  void OnOpened() override {
    // Marked first, because showNextStep leads to Build and Plan asks IsBoxTaken: left unmarked,
    // the box would still count as not taken in the new plan.
    restaurant.MarkBoxTaken();
    const Reward reward = EventBoxReward(totalLevels);
    if (!reward.Entries().empty()) RewardPanelController::Init(reward);
    showNextStep();
  }

  const EventRestaurant& restaurant;
  std::function<void()> showNextStep;
};

class EventLevelMap : public LevelMap {
 public:
  explicit EventLevelMap(const EventRestaurant& restaurant)
      : LevelMap(restaurant.id, {.slowestScroll = 500, .loadDelay = 1}), restaurant(restaurant) {
    // Called here and not from the base constructor: while that one runs, virtual calls do not
    // reach the overrides below, and `restaurant` is not bound yet.
    Build();
  }

  void OnClickPlay() override {
    if (IsStarting() || IsScrolling()) return;
    restaurant.Report("play");
    LevelMap::OnClickPlay();
  }

 private:
  MapPlan Plan() const override { return MapPlan::ForEvent(chapter, restaurant.IsBoxTaken()); }

  KeyBox& AddBox(Node& trail, const MapPlan& plan) override {
    return trail.Add<EventLevelBoxController>(restaurant, plan, [this] { Build(); });
  }

  void ShowDetailLevel(LevelId level) override {
    // A state above 0 counts as won, and a won event level cannot be played again.
    Detail().SetPlayable(EventDataController::Instance().GetLevelState(chapter, level.level) <= 0);
  }

  const EventRestaurant& restaurant;
};

}  // namespace

void EventLevelSelectorController::Init(int chapter) {
  // Returns before `currentChapter` is touched, so a map that is open keeps its own chapter.
  if (FindOpenPopup<EventLevelSelectorController>()) return;
  EventDataController::Instance().currentChapter = chapter;
  ShowPopup<EventLevelSelectorController>(EventRestaurant::Of(chapter));
}

EventLevelSelectorController::EventLevelSelectorController(const EventRestaurant& restaurant)
    : Popup("event_restaurant", UIType::EventDetailPanel, restaurant.Name(), page::kBoardSize),
      map(Body().Add<EventLevelMap>(restaurant)) {
  SetDepth(BalanceBar::kUnderPlusDepth);
  Body().position.y = page::kBoardDrop;
  for (const float side : {-1.f, 1.f}) {
    // One garland picture serves both sides: on the left, `side` is -1 and mirrors it.
    Body().AddAt<Image>({side * 600, -446}, MapPicture(restaurant.id, "garland")).scale.x = side;
  }
  AddEventCountdown(Body(), {page::kListCentre.x, page::kBoardSize.y / 2 - 34}, restaurant);
  AddCloseButton();
}

void EventLevelSelectorController::OnHide() {
  // Once a level is starting, hiding is refused, so `currentChapter` stays set and the menu can
  // find its way back to this map.
  if (map.IsStarting()) return;
  Close();
  if (map.Box()) map.Box()->FinishOpening();
  // Or the menu would take its next start for a return from this kitchen.
  EventDataController::Instance().currentChapter = -1;
}

}  // namespace dravola
