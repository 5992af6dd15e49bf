/*
 * Lays out the cards of a reward in a centred grid. It tries each number of rows, keeps the one
 * that allows the largest scale, and applies that scale to the node that holds all the cards.
 */
#include "game/wallet/reward_item_controller.h"

#include "game/ui/motion.h"

namespace dravola {
namespace {

constexpr Vec2 kPitch = RewardItemController::kUsualSize + 24.f;
constexpr float kLargestScale = 1.25f;

// Rounds up: 7 cards in 3 columns need 3 rows. Given rows instead, it answers the columns.
std::size_t RowsFor(std::size_t count, std::size_t columns) { return (count + columns - 1) / columns; }

float ScaleToFit(std::size_t count, std::size_t columns, Vec2 room) {
  const Vec2 fit = room / (kPitch * Vec2(columns, RowsFor(count, columns)));
  return std::min({fit.x, fit.y, kLargestScale});
}

}  // namespace

Node& AddRewardCards(Node& parent, Vec2 centre, const Reward& reward, Vec2 room) {
  Node& spread = parent.AddAt(centre);
  const std::vector<Items> entries = reward.Entries();
  const std::size_t count = entries.size();
  // Returns before the divisions by `columns`, which would be zero.
  if (count == 0) return spread;

  std::size_t columns = count;
  for (std::size_t rows = 2; rows <= count; ++rows) {
    const std::size_t fewer = RowsFor(count, rows);
    // Six cards in a room of 1070 by 490 reach a scale of 0.80 in one row and 0.93 in two rows of
    // three, so two rows win. A tie keeps fewer rows.
    if (ScaleToFit(count, fewer, room) > ScaleToFit(count, columns, room)) columns = fewer;
  }
  spread.SetScale(ScaleToFit(count, columns, room));

  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t row = i / columns;
    // A short last row is placed by its own number of cards, so it is centred too.
    const Vec2 place{RowPlace(i % columns, std::min(columns, count - row * columns), kPitch.x),
                     RowPlace(row, RowsFor(count, columns), kPitch.y)};
    auto& card = spread.AddAt<RewardItemController>(place, entries[i]);
    Sway(card.icon, 4, 2.4f + 0.2f * static_cast<float>(i % 3));
    PopIn(card, 0.1f + 0.06f * static_cast<float>(i));
  }
  return spread;
}

}  // namespace dravola
