/*
 * Creates, moves and draws particles. Burst appends them with random variation on the style.
 * Update moves and ages them, drops the spent ones and calls Burst for those that the rate has
 * made due. Draw derives size and opacity from the age, which runs from 0 to 1 over the style's
 * life.
 */
#include "engine/draw/particles.h"

#include "engine/draw/draw_list.h"
#include "engine/scene/stage.h"

namespace dravola {

// The lookup reads this->style because the parameter has been moved from by then, which needs
// `style` declared ahead of `picture`.
Particles::Particles(ParticleStyle style, float perSecond)
    : perSecond(perSecond), style(std::move(style)), picture(Pictures::Instance().Get(this->style.picture)) {}

void Particles::Burst(int count) {
  Random& random = Flourish();
  const auto about = [&random](float width) { return random.Between(-width / 2, width / 2); };
  for (int i = 0; i < count; ++i) {
    const Vec2 start{about(style.area.x), about(style.area.y)};
    const Vec2 way = Direction(style.heading + about(style.spread));
    particles.push_back({start, way * style.speed * random.Between(0.45f, 1), style.spin > 0 ? about(360) : 0,
                         about(style.spin * 2), random.Between(0.7f, 1.1f), 0, random.Pick(style.colors)});
  }
}

void Particles::BurstAndVanish(int count) {
  Burst(count);
  perSecond = 0;
  DestroyAfter(style.life, style.pace);
}

void Particles::Update() {
  const float delta = Time::Delta(style.pace);
  for (Particle& particle : particles) {
    particle.velocity.y += style.gravity * delta;
    particle.position += particle.velocity * delta;
    particle.rotation += particle.spin * delta;
    particle.age += delta / style.life;
  }
  std::erase_if(particles, [](const Particle& particle) { return particle.age >= 1; });

  // Fractions carry over: 30 a second with steps of 0.02 seconds owes 0.6, then 1.2, which emits
  // one and keeps 0.2.
  owed += perSecond * delta;
  const float due = std::floor(owed);
  owed -= due;
  if (due > 0) Burst(static_cast<int>(due));
}

void Particles::Draw(const Pen& pen) const {
  if (picture == nullptr) return;
  for (const Particle& particle : particles) {
    // Fades in over the first tenth of the life and out over the last 0.4: at age 0.8 the opacity
    // is 0.5.
    const float opacity = std::min({1.f, particle.age * 10, (1 - particle.age) * 2.5f});
    const Vec2 size(particle.size * Lerp(style.startScale, style.endScale, particle.age));
    pen.Moved(Transform::Of(particle.position, particle.rotation, size), particle.color * kWhite.WithAlpha(opacity))
        .Paint(*picture);
  }
}

}  // namespace dravola
