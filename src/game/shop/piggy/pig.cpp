/*
 * Builds the pig from layered images and animates it. The body, rubies, window, finery and cracks
 * hang on an inner figure, while falling rubies, the hammer and the broken halves hang on the pig
 * itself. Thus a hop adds to a move of the whole pig, and Shatter can hide the figure and still
 * show the halves.
 */
#include "game/shop/piggy/pig.h"

#include "engine/scene/stage.h"
#include "game/foundation/audio_controller.h"
#include "game/ui/motion.h"

namespace dravola {
namespace {

constexpr Vec2 kWindow{-66, -188};
constexpr Vec2 kSlot{-40, -330};
constexpr Vec2 kHammerGrip{-330, -390};
constexpr int kBlows = 3;

Image& AddBody(Node& figure) {
  figure.Add<Image>("piggy/body");
  return figure.AddAt<Image>(kWindow, "piggy/rubies");
}

}  // namespace

// figure is declared before rubies, so it exists when AddBody gets it. The window is added after
// the rubies so that it lies over them.
Pig::Pig(int level, float fill) : figure(Add()), rubies(AddBody(figure)) {
  rubies.fillMode = Image::FillMode::Upwards;
  SetFill(fill);
  figure.AddAt<Image>(kWindow, "piggy/window");
  if (level > 1) figure.Add<Image>("piggy/finery_" + std::to_string(level));
  Throb(figure, 0.015f, 2);
}

void Pig::Hop(float height, float seconds) {
  figure.Animate(seconds, ease::Arch, [this, height](float lift) { figure.position.y = -height * lift; }).Key("hop");
}

Routine Pig::Swallow(float seconds) {
  constexpr float kGap = 0.1f;
  // Swallow(1.6) drops 16 rubies, 0.1 seconds apart. The last still has about 0.2 seconds to fall
  // when the routine ends.
  for (int left = static_cast<int>(seconds / kGap); left > 0; --left) {
    auto& ruby = AddAt<Image>(kSlot + Vec2{Flourish().Between(-420, 420), -260}, "icons/ruby", Vec2(76));
    ruby.MoveTo(kSlot, 0.3f, ease::InQuad).Then([&ruby] {
      ruby.Destroy();
      PlaySfx("ruby");
    });
    co_await Seconds(kGap);
  }
}

Routine Pig::Break() {
  auto& hammer = AddAt<Image>(kHammerGrip, "piggy/hammer");
  PopIn(hammer);
  for (int blow = 1; blow <= kBlows; ++blow) {
    hammer.RotateTo(-55, 0.3f);
    co_await Seconds(0.32f);
    hammer.RotateTo(0, 0.08f, ease::InQuad);
    co_await Seconds(0.1f);
    BurstSparkles(*this, kSlot, 6);
    // Blows one and two leave cracks; the third goes on to Shatter. Each blow takes 0.42 seconds,
    // about 1.26 in all.
    if (blow == kBlows) break;
    PlaySfx("chop");
    figure.Add<Image>("piggy/crack_" + std::to_string(blow));
    Wobble(figure);
  }
  hammer.FadeTo(0, 0.3f);
  Shatter();
}

void Pig::Shatter() {
  PlaySfx("piggy_break");
  figure.SetActive(false);
  for (const float side : {-1.f, 1.f}) {
    auto& half = Add<Image>(side < 0 ? "piggy/back_half" : "piggy/front_half");
    half.MoveTo({side * 170, -30}, 0.5f, ease::OutQuint);
    half.RotateTo(side * 24, 0.5f, ease::OutBack);
  }
  PopIn(AddAt<Image>({0, -130}, "piggy/hoard"));
  BurstConfetti(*this, kWindow);
}

}  // namespace dravola
