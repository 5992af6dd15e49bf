// Steam, sparks and confetti: many short-lived copies of one picture.
#pragma once

#include "engine/draw/pictures.h"
#include "engine/scene/node.h"

namespace dravola {

struct ParticleStyle {
  std::string picture;
  std::vector<Color> colors{kWhite};
  float life = 1;       // seconds
  Vec2 area{};          // they start anywhere in a box of this size
  float heading = -90;  // degrees clockwise from the x axis, so this is up
  float spread = 360;   // degrees about the heading
  float speed = 100;    // pixels a second, for the fastest
  float gravity = 0;    // pixels a second squared, downwards
  float startScale = 1;
  float endScale = 1;
  float spin = 0;  // degrees a second, at most
  Pace pace = Pace::Scaled;
};

class Particles : public Node {
 public:
  explicit Particles(ParticleStyle style, float perSecond = 0);

  void Burst(int count);
  // A last burst, after which the node removes itself.
  void BurstAndVanish(int count);

  void Draw(const Pen& pen) const override;

  float perSecond;

 private:
  struct Particle {
    Vec2 position, velocity;
    float rotation, spin, size, age;
    Color color;
  };

  void Update() override;

  ParticleStyle style;
  const Picture* picture;
  std::vector<Particle> particles;
  float owed = 0;
};

}  // namespace dravola
