/*
 * Both setters end in the picture's fillAmount, clamped to 0..1; the caption is separate and
 * SetFill leaves it alone.
 */
#include "game/ui/progress_bar.h"

#include <fmt/core.h>

#include "game/ui/theme.h"

namespace dravola {

ProgressBar::ProgressBar(Vec2 size, std::string_view fillPicture)
    : fill(Add<Image>(fillPicture, size - 12.f)),
      caption(Add<Label>(Text(), theme::kCaption.Sized(size.y * 0.64f), size - Vec2{30, 0})) {
  Add<Image>("ui/bar_back", size).SetDepth(-1);
  SetFill(0);
}

void ProgressBar::SetFill(float share) { fill.fillAmount = std::clamp(share, 0.f, 1.f); }

void ProgressBar::SetCount(int count, int goal) {
  // A goal of zero or less counts as full and is never divided by.
  SetFill(goal > 0 ? static_cast<float>(count) / static_cast<float>(goal) : 1);
  SetCaption(fmt::format("{}/{}", std::min(count, goal), goal));
}

}  // namespace dravola
