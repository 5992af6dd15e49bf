#include "game/shop/stalls/shop_stalls.h"

#include "game/ui/motion.h"

namespace dravola {
namespace {

constexpr Vec2 kViewSize{1580, 610};
constexpr float kGap = 20;

}  // namespace

Shelf::Shelf(std::string name) : view(Add<ScrollView>(std::move(name), kViewSize, ScrollView::Axis::Horizontal)) {}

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
    if (card->IsActiveSelf()) edge += kCardSize.x + kGap;
  }
  view.SetContentLength(edge);
}

}  // namespace dravola
