/*
 * Throws props out around one point, then sends them one after another to their goal.
 */
#include "game/ui/flying_props.h"

#include "engine/draw/image.h"
#include "engine/scene/stage.h"
#include "game/ui/theme.h"

namespace dravola {

void FlyProps(std::string_view picture, Vec2 from, Vec2 to, int count, const std::function<void()>& onArrival) {
  constexpr float kSpillSeconds = 0.3f, kFlightSeconds = 0.5f, kStagger = 0.05f;
  for (int i = 0; i < count; ++i) {
    auto& prop = ActiveScene().AddAt<Image>(from, picture, Vec2(76));
    prop.SetDepth(theme::kPropDepth);
    const Vec2 way = Direction(Flourish().Between(0, 360));
    prop.MoveTo(from + way * Flourish().Between(30, 130), kSpillSeconds, ease::OutQuint).Real();
    // Each prop leaves 0.05 seconds after the one before: of five, the last arrives at 0.3 + 0.2 +
    // 0.5 = 1 second. The callback is copied, as the caller's own may be gone by then.
    prop.MoveTo(to, kFlightSeconds, ease::InBack)
        .Real()
        .Delay(kSpillSeconds + kStagger * static_cast<float>(i))
        .Then([&prop, onArrival] {
          prop.Destroy();
          if (onArrival) onArrival();
        });
  }
}

}  // namespace dravola
