/*
 * Plays a finished level's effect on the harvest, on a card that starts from the old numbers. The
 * constructor stores the stretch and the lives, and OnEnable then runs one routine by the result.
 * FillToNextTarget reads the new wins after its wait, so the level has to be counted by then,
 * while SpillLife works from the stored lives. Nothing here changes the run itself.
 */
#include "game/events/harvest/harvest_block.h"

#include <fmt/core.h>

#include "engine/text/label.h"
#include "game/events/harvest/harvest_look.h"
#include "game/foundation/audio_controller.h"
#include "game/ui/motion.h"
#include "game/ui/progress_bar.h"
#include "game/ui/theme.h"

namespace dravola {
namespace {

constexpr Vec2 kSize{380, 380};
constexpr float kFillPerSecond = 0.35f;

}  // namespace

void HarvestBlock::AddTo(Node& panel, Vec2 place, Result result) {
  if (harvest::IsRunning()) panel.AddAt<HarvestBlock>(place, result);
}

HarvestBlock::HarvestBlock(Result result)
    : Image("ui/card", kSize),
      result(result),
      before(harvest::NextStretch()),
      livesBefore(harvest::Lives()),
      skeWater(AddAt<Image>({0, -16}, harvest::CanPicture(livesBefore), Vec2{260, 190})),
      prgImg(AddAt<ProgressBar>({-30, 120}, Vec2{270, 54})) {
  AddAt<Label>({0, -144}, Tr("harvest_title"), theme::kBody.Sized(36), Vec2{330, 50});
  Bob(AddAt<Image>({122, 108}, harvest::BoxPicture(harvest::BoxesClaimed()), Vec2(112)), 4);
  prgImg.SetCount(before.done, before.length);
  if (result == Result::Lost) PopIn(*this, 1);
}

Routine HarvestBlock::FillToNextTarget() {
  co_await Seconds(1);
  const int done = harvest::NextStretch().done;
  prgImg.SetCaption(fmt::format("{}/{}", done, before.length));
  Bump(prgImg, 0.1f);
  co_await MoveBarTo(done);
}

Routine HarvestBlock::SpillLife() {
  co_await Seconds(2);
  // Lives() may already hold the counted loss, so the new number comes from livesBefore: 3 gives
  // 2, and the drop starts at 2 * 38 - 50 = 26.
  const int lives = std::max(livesBefore - 1, 0);
  PlaySfx("water");
  Wobble(skeWater);
  skeWater.SetPicture(harvest::CanPicture(lives));
  auto& drop = AddAt<Image>({static_cast<float>(lives) * 38 - 50, 10}, "harvest/drop");
  drop.MoveTo(drop.position + Vec2{10, 220}, 0.8f, ease::InQuad);
  drop.FadeTo(0, 0.8f, ease::InQuint);
  if (lives > 0) co_return;

  // The last life has gone, so the bar empties and the can fills up again, as CheckCountLevelLose
  // does to the stored numbers.
  co_await MoveBarTo(0);
  co_await Seconds(0.5);
  prgImg.SetCount(0, before.length);
  skeWater.SetPicture(harvest::CanPicture(harvest::kFullLives));
  Bump(skeWater);
}

Routine HarvestBlock::MoveBarTo(int done) {
  const float target = static_cast<float>(done) / static_cast<float>(before.length);
  while (std::abs(target - prgImg.Fill()) > 1e-4f) {
    // The step is capped both ways, so the bar cannot overshoot. From 2 of 5 to 3 of 5 it takes
    // 0.2 / 0.35, about 0.6 seconds.
    const float reach = kFillPerSecond * Time::Delta();
    prgImg.SetFill(prgImg.Fill() + std::clamp(target - prgImg.Fill(), -reach, reach));
    co_await NextFrame();
  }
}

}  // namespace dravola
