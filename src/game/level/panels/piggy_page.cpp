/*
 * Plays the scene in which a share of rubies falls into the piggy bank. Play is a coroutine that
 * brings the pig in and then calls Drop ten times, and each landing ruby updates the text and the
 * bar. The bar climbs from `rubiesBefore` to `rubiesBefore` + `share`.
 */
#include "game/level/panels/piggy_page.h"

#include "engine/scene/stage.h"
#include "game/foundation/audio_controller.h"
#include "game/foundation/player/data_controller.h"
#include "game/ui/motion.h"
#include "game/ui/theme.h"

namespace dravola {
namespace {

constexpr int kDrops = 10;
constexpr Vec2 kPigFoot{0, 230};
constexpr Vec2 kSlot{-20, -110};

}  // namespace

PiggyPage::PiggyPage(int rubiesBefore, int share)
    : Node("piggy"),
      rubiesBefore(rubiesBefore),
      share(share),
      pig(AddAt<Image>(kPigFoot, "level/piggy")),
      piggyGoldBonusTxt(AddAt<Label>({400, -60}, Text(), theme::kTitle.Sized(100), Vec2{320, 130})),
      bar(AddAt<ProgressBar>({0, 310}, Vec2{560, 68}, "ui/bar_red")) {
  AddRays(*this, {0, 30}, 1300).SetDepth(-1);
  PopIn(AddAt<Label>({0, -370}, Tr("win_piggy"), theme::kTitle, Vec2{1100, 100}));
  bar.AddAt<Image>({-280, 0}, "icons/ruby");
  bar.SetCount(rubiesBefore, DataController::Instance().CurrentPbStorage());
  PopIn(bar, 0.3f);
}

Routine PiggyPage::Play() {
  PlaySfx("whoosh");
  pig.position.x = 1500;
  pig.Animate(0.9f, ease::Linear, [this](float t) {
    // Slides in from x 1500 to 0; the absolute value keeps the hops on one side of the ground
    // line.
    pig.position = kPigFoot + Vec2{1500 * (1 - t), -170 * std::abs(ease::Wave(t * 1.5f))};
  });
  co_await Seconds(1.3f);
  const int step = share / kDrops;
  for (int drop = 1; drop <= kDrops; ++drop) {
    // The last drop shows the full share to make up for the rounding: 47 rubies count 4, 8, up to
    // 36, then 47.
    Drop(drop == kDrops ? share : drop * step);
    co_await Seconds(0.07f);
  }
  // Long enough for the last ruby, which falls for 0.3 seconds, to land and be seen.
  co_await Seconds(1);
}

void PiggyPage::Drop(int rubiesSoFar) {
  auto& ruby = AddAt<Image>({Flourish().Between(-320, 320), -290}, "icons/ruby", Vec2(84));
  // Falls overlap, as a new ruby starts every 0.07 seconds, so each carries its own running total.
  ruby.MoveTo(kSlot, 0.3f, ease::InQuad).Then([this, &ruby, rubiesSoFar] {
    ruby.Destroy();
    PlaySfx("ruby");
    Bump(pig, 0.06f);
    BurstSparkles(*this, kSlot, 3);
    piggyGoldBonusTxt.SetText("+" + std::to_string(rubiesSoFar));
    bar.SetCount(rubiesBefore + rubiesSoFar, DataController::Instance().CurrentPbStorage());
  });
}

}  // namespace dravola
