/*
 * Counts idle time each frame and, after five seconds, asks nextTap for a control and stays beside
 * it until a press or canShowHand turning false sends the hand to rest.
 */
#include "game/menu/restaurant/next_tap_hand.h"

#include "engine/scene/input.h"
#include "game/ui/motion.h"

namespace dravola {
namespace {

constexpr float kIdleSeconds = 5;
// From the control's centre, so that what it says stays readable.
constexpr Vec2 kReach{76, 14};

}  // namespace

NextTapHand::NextTapHand(std::function<Node*()> nextTap) : nextTap(std::move(nextTap)), hand(Add<Image>("ui/hand")) {
  hand.SetActive(false);
  Bob(hand, 12, 0.8f);
  Input::Instance().pressed.Connect(*this, [this](Vec2) { Rest(); });
}

void NextTapHand::Update() {
  timeShowHand += Time::Delta();
  if (!canShowHand) {
    Rest();
  } else if (timeShowHand >= kIdleSeconds) {
    // Starting the count again makes it ask anew every five idle seconds, so the hand follows when
    // the useful tap changes.
    timeShowHand = 0;
    target = nextTap();
  }
  hand.SetActive(target && target->IsActive());
  if (target) SetWorldPosition(target->WorldPosition() + kReach);
}

void NextTapHand::Rest() {
  timeShowHand = 0;
  target = {};
}

}  // namespace dravola
