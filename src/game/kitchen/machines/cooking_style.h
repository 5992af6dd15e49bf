// How a machine moves, what flies from it and how it sounds: the `style` of its entry in the kitchen file.
#pragma once

#include "engine/core/field.h"
#include "engine/draw/particles.h"

namespace dravola {

struct CookingStyle {
  // Offsets from rest, at some moment of the work.
  struct Pose {
    Vec2 foodOffset{};
    Vec2 foodScale{1, 1};
    float foodTurn = 0;
    float bodyTurn = 0;
  };

  // Throws DataError for a name that is not listed. A field that is left out gives the first style.
  static const CookingStyle& Named(const Field& name);

  // Also the name of its sound.
  std::string name;
  Pose (*pose)(float seconds);
  ParticleStyle particles;
  float particlesPerSecond;
  // How high the food jumps when it is done.
  float popHeight;
  // Finished food steams.
  bool isHot = false;
  // The finished picture rises over the unfinished one.
  bool fillsUp = false;
};

// What rises from hot food, and from burned food.
const ParticleStyle& SteamStyle();
const ParticleStyle& SmokeStyle();

}  // namespace dravola
