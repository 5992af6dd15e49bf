/*
 * Builds the part that kitchen stations have in common from one entry of a kitchen file. Pictures
 * hang under `look`, while the tap area and the position belong to the station, so the feedback
 * animations move the drawing and leave the target where it is. The unlocked state, machine level
 * and machine count are read once, in the constructor.
 */
#include "game/kitchen/station.h"

#include "engine/draw/image.h"
#include "game/foundation/audio_controller.h"
#include "game/foundation/player/progress_store.h"
#include "game/kitchen/station_entry.h"

namespace dravola {
namespace {

constexpr float kFeedbackSeconds = 0.2f;
constexpr Vec2 kHop = Units(0, 0.32f);

// Snaps out, lingers, and snaps back.
float OutAndBack(float t) { return t < 0.5f ? ease::OutQuint(2 * t) : 1 - ease::InQuint(2 * t - 1); }

}  // namespace

Station::Station(const StationEntry& entry)
    : Node(entry["name"].As<std::string>()),
      kitchen(entry.kitchen),
      look(Add()),
      foodAt(entry["foodAt"].Or(Vec2{})),
      isUnlocked(entry.IsUnlocked()),
      foodScale(entry["foodScale"].Or(1.f)),
      machineLevel(kitchen.Store().GetMachineLevel(entry.machineId)),
      machineCount(kitchen.Store().GetMachineCount(entry.machineId)) {
  position = entry["at"].Or(Vec2{});
  if (entry["size"].Exists()) tapArea = Rect::Centred(entry["size"].As<Vec2>());
  if (entry["body"].Exists()) look.Add<Image>(entry.Picture("body"));
  if (entry["front"].Exists()) look.Add<Image>(entry.Picture("front")).SetDepth(kFrontDepth);
  // A locked station is still made, so that others can look it up; code that goes through a list
  // of stations has to ask IsActive().
  SetActive(isUnlocked);
}

void Station::OnPress(Vec2 /*canvasPoint*/) {
  if (isTappable) OnSelect();
}

Node& Station::AddFoodPlace(Vec2 place) {
  Node& node = look.AddAt(place);
  node.SetScale(foodScale);
  node.SetDepth(kFoodDepth);
  return node;
}

// The curve is 0 at both ends and 1 halfway, so a growth of 0.05 peaks at a scale of 1.05 and ends
// at exactly 1.
void Station::Swell(float growth) {
  Animate(kFeedbackSeconds, OutAndBack, [this, growth](float t) { look.SetScale(1 + growth * t); }).Key("swell");
}

void Station::Hop() {
  Animate(kFeedbackSeconds, OutAndBack, [this](float t) { look.position = kHop * t; }).Key("hop");
  AudioController::Instance().Vibrate();
}

}  // namespace dravola
