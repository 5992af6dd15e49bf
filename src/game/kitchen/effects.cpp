/*
 * Builds the effects as nodes on an overlay that the caller passes in. The two booster flashes
 * share AddFlash, which hangs a ring and a burst of sparkles on one named node, while the puff is
 * a bare particle burst. Callers keep nothing, since every node made here ends by itself.
 */
#include "game/kitchen/effects.h"

#include "engine/draw/image.h"
#include "engine/draw/particles.h"
#include "game/ui/theme.h"

namespace dravola {
namespace {

constexpr float kBoosterEffectSeconds = 2;

// Returns the flash so that a caller can hang more on it. Whatever is added must be finished
// within kBoosterEffectSeconds, when the node is destroyed.
Node& AddFlash(Node& overlay, Vec2 place, std::string name, Color color) {
  Node& flash = overlay.AddAt(place, std::move(name));
  flash.DestroyAfter(kBoosterEffectSeconds);

  auto& ring = flash.Add<Image>("fx/ring");
  ring.tint = color;
  ring.SetScale(0.2f);
  ring.ScaleTo(1.1f, 0.45f);
  ring.FadeTo(0, 0.45f, ease::InQuad);

  const ParticleStyle sparkles{
      .picture = "fx/sparkle", .colors = {kWhite, color}, .life = 0.7f, .speed = 200, .endScale = 0.2f, .spin = 180};
  flash.Add<Particles>(sparkles).Burst(9);
  return flash;
}

}  // namespace

void ShowInstantCook(Node& overlay, Vec2 place) {
  // The bolt lands after 0.12 s, holds until 0.35 s and is gone at 0.6 s, well before its flash
  // ends.
  auto& bolt = AddFlash(overlay, place, "instant_cook", theme::kGold).AddAt<Image>({24, -130}, "fx/bolt");
  bolt.MoveTo({0, -40}, 0.12f, ease::InQuad);
  bolt.FadeTo(0, 0.25f).Delay(0.35f);
}

void ShowAutoServe(Node& overlay, Vec2 place) { AddFlash(overlay, place, "auto_serve", Color::Rgb(0x55b4ff)); }

void ShowPuff(Node& overlay, Vec2 place, Color color) {
  const ParticleStyle cloud{.picture = "fx/puff",
                            .colors = {color.WithAlpha(0.85f)},
                            .life = 0.4f,
                            .area = {60, 20},
                            .spread = 200,
                            .speed = 190,
                            .startScale = 0.35f,
                            .endScale = 0.12f,
                            .spin = 120};
  overlay.AddAt<Particles>(place, cloud).BurstAndVanish(6);
}

}  // namespace dravola
