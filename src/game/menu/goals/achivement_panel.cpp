/*
 * Fills a scrolling list with one row per achievement definition and sorts the rows by standing. A
 * claim on a row raises its signal, and the list then glides into its new order.
 */
#include "game/menu/goals/achivement_panel.h"

#include "game/menu/goals/item_achivement.h"

namespace dravola {
namespace {

constexpr float kRowPitch = ItemAchivement::kSize.y + 10;

// Lower ranks come first: claimable 0, still in progress 1, finished 2.
int RankOf(const ItemAchivement* row) {
  const AchivementStanding standing = row->Standing();
  if (standing.IsFinished()) return 2;
  return standing.IsClaimable() ? 0 : 1;
}

}  // namespace

AchivementPanel::AchivementPanel() : Popup("achievements", UIType::AchivementPanel, Tr("achi_title"), {1340, 810}) {
  Body().position.y = 55;
  AddCloseButton();
  Body().AddAt<Image>({0, 25}, "ui/inset", Vec2{1236, 644});
  auto& list = Body().AddAt<ScrollView>({0, 27}, "list", Vec2{1220, 628}, ScrollView::Axis::Vertical);
  for (const AchivementDataDefault& definition : AchivementController::Instance().Definitions()) {
    itemAchivements.push_back(&list.Content().Add<ItemAchivement>(definition));
    itemAchivements.back()->claimed.Connect(*this, [this] { SortRows(0.4f); });
  }
  // Three rows at a pitch of 186 give a length of 568. Their centres lie at 98, 284 and 470, which
  // leaves a margin of 10 at both ends.
  list.SetContentLength(kRowPitch * static_cast<float>(itemAchivements.size()) + 10);
  SortRows(0);
}

void AchivementPanel::SortRows(float seconds) {
  // The sort is stable, so rows of equal rank keep the order they had before the claim.
  std::ranges::stable_sort(itemAchivements, {}, RankOf);
  Vec2 place{0, kRowPitch / 2 + 5};
  for (ItemAchivement* row : itemAchivements) {
    if (seconds > 0) {
      row->MoveTo(place, seconds).Real().Key("sort");
    } else {
      row->position = place;
    }
    place.y += kRowPitch;
  }
}

}  // namespace dravola
