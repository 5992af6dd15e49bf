/*
 * Shows what is left of the limit as a number beside an icon and reacts to each change. Show
 * redraws the amount, lets Announce choose colours and effects, and stores the amount last. Only a
 * limit in seconds has a dial, so `dial` stays null for customers.
 */
#include "game/level/hud/limit_meter.h"

#include "game/foundation/audio_controller.h"
#include "game/level/level_look.h"
#include "game/ui/motion.h"
#include "game/ui/theme.h"

namespace dravola {
namespace {

constexpr TextStyle kFigures = theme::kTitle.Sized(48);
constexpr Color kDialColor = Color::Rgb(0x3f92ee);
constexpr Color kAlarmColor = Color::Rgb(0xff6b5e);
constexpr int kLastSeconds = 10;

}  // namespace

LimitMeter::LimitMeter(const LevelData& level)
    : Node("limit"),
      kind(level.LimitType()),
      shown(level.Limit()),
      limitIcon(Add()),
      limitText(AddAt<Label>({116, 0}, shown, kFigures, Vec2{124, 60})) {
  AddAt<Image>({96, 0}, "ui/pill", Vec2{210, 68}).SetDepth(-1);
  if (kind != LimitKind::Seconds) {
    limitIcon.Add<Image>(IconOf(kind), Vec2(100));
    return;
  }
  limitIcon.Add<Image>("level/stopwatch");
  dial = &limitIcon.Add<Image>("level/dial");
  dial->fillMode = Image::FillMode::Radial;
  dial->tint = kDialColor;
  limitIcon.Add<Image>("level/pin");
}

void LimitMeter::Show(int left, int total) {
  if (left == shown) return;
  // With 45 of 60 left the dial is 0.75 full; the max keeps a total of 0 from dividing by zero.
  if (dial) dial->fillAmount = static_cast<float>(left) / static_cast<float>(std::max(total, 1));
  limitText.SetText(left);
  Announce(left);
  shown = left;
}

void LimitMeter::Announce(int left) {
  const bool isRunningOut = kind == LimitKind::Seconds && left <= kLastSeconds;
  limitText.SetStyle(isRunningOut ? kFigures.Colored(kAlarmColor) : kFigures);
  if (dial) dial->tint = isRunningOut ? kAlarmColor : kDialColor;
  // `shown` still holds the old amount here. A rise is tested first, so going from 3 to 8 sparkles
  // without a tick, though the figures keep the alarm colour.
  if (left > shown) {
    BurstSparkles(*this, limitText.position);
    Bump(limitText, 0.6f);
  } else if (isRunningOut) {
    PlaySfx("tick");
    Wobble(limitIcon);
    Bump(limitText);
  } else if (kind == LimitKind::Customers) {
    Bump(limitText);
  }
}

}  // namespace dravola
