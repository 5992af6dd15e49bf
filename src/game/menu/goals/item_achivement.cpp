/*
 * Draws one achievement from its current standing and pays out its next tier. The row keeps no
 * state of its own progress: SetUpData throws its children away and builds them anew, at the start
 * and after a claim.
 */
#include "game/menu/goals/item_achivement.h"

#include <fmt/core.h>

#include "game/ui/button.h"
#include "game/ui/motion.h"
#include "game/ui/progress_bar.h"
#include "game/wallet/reward_flights.h"

namespace dravola {
namespace {

constexpr Vec2 kRubyPlace{250, -28};

}  // namespace

ItemAchivement::ItemAchivement(const AchivementDataDefault& definition)
    : Image("ui/card", kSize), definition(definition) {
  // Must be set before SetUpData, which builds the picture path and the text keys from it.
  name = NameOf(definition.id);
  SetUpData();
}

void ItemAchivement::SetUpData() {
  const AchivementStanding standing = Standing();
  DestroyChildren();
  SetPicture(standing.IsClaimable() ? "ui/card_gold" : "ui/card");

  AddAt<Image>({-505, -6}, fmt::format("goals/medal_{}", standing.idDone));
  AddAt<Image>({-505, -14}, "goals/" + name);
  AddAt<Label>({-120, -54}, Tr("achi_Name_" + name), theme::kBody.Sized(36).Aligned(Align::Left), Vec2{580, 42});
  AddAt<Label>({-120, -9}, Tr("achi_Des_" + name, standing.target), theme::kNote.Sized(27).Aligned(Align::Left),
               Vec2{580, 48});
  auto& bar = AddAt<ProgressBar>({-120, 40}, Vec2{580, 42});
  // A finished achievement shows a full bar, target out of target, whatever its value is.
  bar.SetCount(standing.IsFinished() ? standing.target : standing.value, standing.target);
  if (bar.Fill() >= 1) bar.SetCaption(Tr("achi_complete"));
  for (int star = 0; star < AchivementDataDefault::kTiers; ++star) {
    // With idDone at 2, the stars at x 226 and 276 are filled and the later ones stay empty.
    AddAt<Image>(Vec2(226 + 50 * star, 36), star < standing.idDone ? "icons/star" : "icons/star_empty", Vec2(50));
  }

  // A finished row ends here with a trophy, so it has neither a reward nor a claim button.
  if (standing.IsFinished()) {
    AddAt<Image>({470, -6}, "icons/trophy", Vec2(120));
    return;
  }
  AddAt<Image>(kRubyPlace, "icons/ruby", Vec2(58));
  AddAt<Label>(kRubyPlace + Vec2{62, 0}, standing.reward, theme::kFigure.Sized(42), Vec2{70, 48});
  AddAt<TextButton>(
      {470, -4}, "claim", Tr("claim"), theme::kGo, [this] { OnBtnClaimClick(); }, Vec2{210, 100})
      .SetInteractable(standing.IsClaimable());
}

// The standing is read before Claim, so the rubies are those of the tier being claimed. SetUpData
// then destroys the old children, and anything added to the row earlier would go with them, so the
// sparkles come after it. `claimed` is raised last, because the panel sorts by the new standing.
void ItemAchivement::OnBtnClaimClick() {
  const AchivementStanding standing = Standing();
  if (!standing.IsClaimable()) return;
  IncreaseGem(WorldTransform()(kRubyPlace), standing.reward);
  AchivementController::Claim(definition);
  SetUpData();
  BurstSparkles(*this, {-505, -6});
  claimed.Raise();
}

}  // namespace dravola
