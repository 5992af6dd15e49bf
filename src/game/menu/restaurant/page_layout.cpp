/*
 * Builds the framed list and tiles its paper, both placed from the constants in the header.
 */
#include "game/menu/restaurant/page_layout.h"

#include "engine/draw/image.h"

namespace dravola::page {
namespace {

constexpr int kTileSide = 400;

}  // namespace

ScrollView& AddList(Node& page, std::string name) {
  auto& list = page.AddAt<ScrollView>(kListCentre, std::move(name), kListSize, ScrollView::Axis::Vertical);
  page.AddAt<Image>(kListCentre, "restaurant/frame", kListSize + 28.f);
  return list;
}

void Paper(ScrollView& list, std::string_view picture) {
  Node& paper = list.Content().AddAt({-kListSize.x / 2, 0});
  paper.SetDepth(-1);
  // The visible height plus the scroll range is the full length of the list. With 730 and a range
  // of 300, rows start at 0, 400 and 800, the last one overhanging.
  const Vec2 size = kListSize + Vec2{0, list.MaxOffset()};
  for (int y = 0; y < static_cast<int>(size.y); y += kTileSide) {
    for (int x = 0; x < static_cast<int>(size.x); x += kTileSide) paper.AddAt<Image>(Vec2(x, y), picture);
  }
}

}  // namespace dravola::page
