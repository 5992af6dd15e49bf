/*
 * Builds the pop-up that presents an event restaurant and its box, along with the countdown used
 * on the event screens. IntroduceEventRestaurants opens the first windows that are due and shows
 * an intro for each, with the box at the end of the current step. The play button closes the
 * intros and hands over to EventLevelSelectorController.
 */
#include "game/menu/event_restaurants/event_reward_intro_controller.h"

#include "game/menu/event_restaurants/event_level_selector_controller.h"
#include "game/menu/levels/map/map_picture.h"
#include "game/menu/levels/map_plan.h"
#include "game/ui/countdown.h"
#include "game/wallet/reward_item_controller.h"

namespace dravola {
namespace {

constexpr Vec2 kCardSize{190, 210};

// The boosters share one card, so that the box keeps a surprise.
void AddCards(Node& row, const Reward& reward) {
  int boosters = 0;
  for (const Items& entry : reward.Entries()) {
    if (IsBooster(entry.itemId)) {
      // Quantities add up, not kinds: seven boosters at 2 each make one card for 14.
      boosters += entry.itemQuantity;
    } else {
      row.Add<RewardItemController>(entry, kCardSize);
    }
  }
  if (boosters > 0) row.Add<PrizeCard>("icons/gift", RewardAmountText({ItemType::Pudding, boosters}), kCardSize);

  const auto& cards = row.Children();
  for (std::size_t i = 0; i < cards.size(); ++i) {
    // Done once all the cards are in, since a card's place depends on how many there are. The
    // third one's delay is 0.2 + 0.1 * 2 = 0.4.
    cards[i]->position.x = RowPlace(i, cards.size(), kCardSize.x + 24);
    PopIn(*cards[i], 0.2f + 0.1f * static_cast<float>(i));
  }
}

}  // namespace

EventRewardIntroController::EventRewardIntroController(const EventRestaurant& restaurant, const Reward& reward)
    : Popup("event_preview", UIType::EventRewardPanel, restaurant.Name(), {1160, 860}) {
  // One for each event restaurant that has begun.
  isOneOfMany = true;
  Body().position.y = 46;
  Body().AddAt<Image>({0, -165}, MapPicture(restaurant.id, "poster"));
  Body().AddAt<Image>({0, -165}, "restaurant/frame", Vec2{1048, 348});
  AddEventCountdown(Body(), {0, 0}, restaurant);
  Body().AddAt<Label>({0, 72}, Tr("event_restaurant_invitation"), theme::kBody.Sized(36), Vec2{1020, 60});
  AddRays(Body(), {-370, 220}, 340);
  Sway(Body().AddAt<Image>({-370, 216}, MapPicture(restaurant.id, "key_box"), Vec2(230)), 3);
  AddCards(Body().AddAt({110, 222}), reward);
  AddButton("play", Tr("play"), theme::kGo, [chapter = restaurant.id] {
    // Both restaurants may be introduced at once, and the other's invitation would cover the map.
    for (auto* intro : FindAllOnStage<EventRewardIntroController>()) intro->Close();
    // Does nothing when the map is open already, as when this pop-up came from a tap on its box;
    // closing the intro is then enough to get back to it.
    EventLevelSelectorController::Init(chapter);
  });
  AddCloseButton();
}

bool IntroduceEventRestaurants() {
  bool introduced = false;
  for (const EventRestaurant& restaurant : EventRestaurant::All()) {
    // A true answer has also stamped the window, so the same restaurant is not introduced again at
    // the next call.
    if (!restaurant.OpenFirstWindow()) continue;
    ShowPopup<EventRewardIntroController>(restaurant, EventBoxReward(LevelStep::Of(restaurant.id).end));
    introduced = true;
  }
  return introduced;
}

// Minutes are cut, not rounded: 259,199 seconds gives 71 hours and 4319 % 60 = 59 minutes.
Text HoursAndMinutes(int seconds) { return Tr("event_restaurant_time", seconds / 3600, seconds / 60 % 60); }

void AddEventCountdown(Node& parent, Vec2 place, const EventRestaurant& restaurant) {
  // The restaurant is held by reference, so it must outlive the countdown, as the entries of
  // EventRestaurant::All do.
  parent.AddAt<Countdown>(
      place, [&restaurant] { return restaurant.SecondsLeft(); }, HoursAndMinutes, Vec2{280, 62});
}

}  // namespace dravola
