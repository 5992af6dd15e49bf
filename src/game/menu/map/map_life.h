// All that moves on a zone's map and takes no taps.
#pragma once

#include "engine/core/field.h"
#include "engine/draw/image.h"

namespace dravola {

class ScrollView;

// The `life` or `snow` list of a map's file.
void AddMapProps(Node& ground, const Field& props);

// Clouds and the aeroplane, over the map; and falling snow at Christmas.
void AddSky(Node& sky, const ScrollView& view, bool isSnowing);

// Drifts to the left, and comes round again.
class CloudMovementController : public Image {
 public:
  CloudMovementController(std::string_view picture, float speed) : Image(picture), speed(speed) {}

 private:
  void Update() override;

  float speed;  // pixels a second
};

// Waits, flies across, and flies back, for as long as the far end of the map is in view.
class AirPlaneAnimationController : public Image {
 public:
  explicit AirPlaneAnimationController(const ScrollView& view);

 private:
  void Start() override { Run(Shuttle()); }
  Routine Shuttle();
  Routine WaitInView(float seconds);
  void Fly(float heading, float seconds);

  const ScrollView& view;
};

}  // namespace dravola
