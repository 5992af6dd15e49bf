/*
 * Counts thrown food in the level's tally, and reports a violation when the level forbids
 * throwing. Food reaches TossTrash by two ways: the factory's foodTossed signal, connected in the
 * constructor, and TossIntoBin. Each toss is tallied, sounds and flaps the lid, whether or not a
 * violation is sent.
 */
#include "game/kitchen/supplies/trash_bin_controller.h"

#include "engine/draw/image.h"
#include "game/dining/food/food_factory.h"
#include "game/dining/level_tally.h"
#include "game/foundation/audio_controller.h"
#include "game/foundation/catalogue/level_data.h"
#include "game/foundation/message_manager.h"
#include "game/kitchen/effects.h"
#include "game/kitchen/station_entry.h"

namespace dravola {
namespace {

constexpr double kSecondsBetweenViolations = 0.25;
constexpr float kFlapSeconds = 0.6f;
constexpr float kFlapDegrees = 62;

// Flies open, falls shut, and bounces once.
float Flap(float t) { return t < 0.7f ? ease::Arch(t / 0.7f) : 0.15f * ease::Arch((t - 0.7f) / 0.3f); }

}  // namespace

TrashBinController::TrashBinController(const StationEntry& entry)
    : Station(entry),
      lid(look.AddAt<Image>(entry["lidAt"].Or(Vec2{}), entry.Picture("lid"))),
      tossTimeStamp(Time::Now()) {
  FoodFactory::Instance().foodTossed.Connect(*this, [this](int foodId) { TossTrash(foodId); });
}

void TrashBinController::TossTrash(int foodId) {
  LevelTally& tally = LevelTally::Instance();
  const ConditionKind condition = CurrentLevel().ConditionType();
  // Tosses close together make one violation: after a message at 10.0 s, a toss at 10.1 s sends
  // none and one at 10.3 s sends the next. The stamp moves only when a message goes out. It starts
  // at the bin's creation, so the first quarter of a second sends none either.
  if (condition == ConditionKind::NoThrownFood && tally.isPlaying &&
      Time::Now() - tossTimeStamp > kSecondsBetweenViolations) {
    tossTimeStamp = Time::Now();
    MessageManager::Instance().SendMessage(
        {DazozodMessageType::OnConditionViolate, {static_cast<int>(condition), WorldPosition(), this}});
  }
  PlaySfx("trash");
  tally.OnPlayerThrowFood(foodId);
  FlapLid();
}

void TrashBinController::FlapLid() {
  // The side on which the lid sits decides its turn: at x = -20 it swings to -62 degrees, at 0 or
  // more to 62.
  const float open = lid.position.x < 0 ? -kFlapDegrees : kFlapDegrees;
  lid.Animate(kFlapSeconds, Flap, [this, open](float t) { lid.rotation = open * t; }).Key("flap");
  Swell();
  ShowPuff(kitchen.Overlay(), WorldPosition() + Vec2{0, lid.position.y}, Color::Rgb(0xcfc6b8));
}

void TossIntoBin(const Kitchen& kitchen, int foodId) {
  // Without a bin nothing happens at all: the food is not tallied and no sound plays.
  if (auto* bin = kitchen.Find<TrashBinController>()) bin->TossTrash(foodId);
}

}  // namespace dravola
