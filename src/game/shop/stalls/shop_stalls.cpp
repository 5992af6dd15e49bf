/*
 * Lays out a row of cards by a fixed pitch and moves it by whole cards. Arrange runs at each
 * update and after each added card, so a card that is shown or hidden needs no call of its own to
 * move its neighbours.
 */
#include "game/shop/stalls/shop_stalls.h"

#include "game/ui/motion.h"

namespace dravola {
namespace {

constexpr float kPitch = Shelf::kCardSize.x + Shelf::kGap;
// The pitch is 340 + 20 = 360, so four cards and the closing gap make a view 1460 wide.
constexpr Vec2 kViewSize{kPitch * Shelf::kCardsInView + Shelf::kGap, 610};
constexpr float kArrowX = kViewSize.x / 2 + 52;
constexpr int kCardsATurn = 3;

RoundButton& AddArrow(Node& shelf, std::string name, float side, std::function<void()> turn) {
  auto& arrow =
      shelf.AddAt<RoundButton>({side * kArrowX, 0}, std::move(name), "icons/chevron", theme::kNeutral, std::move(turn));
  arrow.SetDepth(1);
  arrow.icon.position.x = side * 4;
  if (side < 0) arrow.icon.rotation = 180;
  return arrow;
}

}  // namespace

Shelf::Shelf(std::string name)
    : view(Add<ScrollView>(std::move(name), kViewSize, ScrollView::Axis::Horizontal)),
      back(AddArrow(*this, "cards_back", -1, [this] { Turn(-1); })),
      forth(AddArrow(*this, "cards_forth", 1, [this] { Turn(1); })) {
  Throb(forth.icon, 0.12f, 0.9f);
}

void Shelf::Update() { Arrange(); }

void Shelf::Turn(int direction) {
  const float from = view.GlideTarget();
  // Starts from where the glide is heading, so quick taps add up. From 400 forwards: 1.11 rounds
  // to 1, plus 3 is 4, so it glides to 1440.
  const float cards = std::round(from / kPitch) + static_cast<float>(direction * kCardsATurn);
  view.GlideTo(cards * kPitch, 2400);
}

void Shelf::OnEnable() {
  float delay = 0;
  for (const auto& card : view.Content().Children()) {
    card->SetScale(1);
    PopIn(*card, std::exchange(delay, std::min(delay + 0.04f, 0.2f)));
  }
}

void Shelf::Arrange() {
  float edge = kGap;
  for (const auto& card : view.Content().Children()) {
    card->position.x = edge + kCardSize.x / 2;
    // A hidden card doesn't move the edge on, so the next card gets the same place.
    if (card->IsActiveSelf()) edge += kCardSize.x + kGap;
  }
  view.SetContentLength(edge);
  const float target = view.GlideTarget();
  back.SetActive(target > 1);
  forth.SetActive(target < view.MaxOffset() - 1);
}

}  // namespace dravola
