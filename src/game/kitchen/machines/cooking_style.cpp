/*
 * Holds the fixed list of cooking styles, pairing a motion with particles and a few numbers. The
 * pose functions keep no state and work out the pose from the time alone, so any moment can be
 * asked for in any order. The list, the steam and the smoke are built on first use and then stay
 * unchanged, so the references given out remain good.
 */
#include "game/kitchen/machines/cooking_style.h"

namespace dravola {
namespace {

using Pose = CookingStyle::Pose;

// A higher rate runs the same wave faster: a rate of 10 takes half the time of a rate of 5.
float Swing(float seconds, float perSecond) { return ease::Wave(seconds * perSecond); }

// The three rates differ, so shift and turn drift out of step and the shaking does not look like
// one short loop.
Pose Sizzle(float t) { return {.foodOffset = {Swing(t, 11), 1.5f * Swing(t, 7)}, .foodTurn = 1.2f * Swing(t, 5)}; }
Pose Toast(float t) { return {.foodOffset = {0, Swing(t, 9)}, .bodyTurn = 0.7f * Swing(t, 8)}; }
Pose Bake(float t) { return {.foodScale = {1 + 0.015f * Swing(t, 1), 1 + 0.05f * Swing(t, 1)}}; }
Pose Boil(float t) {
  return {.foodOffset = {0, 3 * Swing(t, 1.7f)}, .foodTurn = 2.5f * Swing(t, 1.1f), .bodyTurn = 0.6f * Swing(t, 6)};
}
Pose Pour(float t) { return {.foodTurn = 0.8f * Swing(t, 4)}; }
Pose Churn(float t) { return {.foodOffset = {3 * Swing(t, 5), 0}, .bodyTurn = 1.3f * Swing(t, 10)}; }
Pose Chop(float t) {
  // The negative half of the wave is cut to 0, which leaves the food at rest between blows. At a
  // blow of 1 it is 1.05 wide, 0.92 high and shifted by 3.
  const float blow = std::max(0.f, Swing(t, 3));
  return {.foodOffset = {0, 3 * blow}, .foodScale = {1 + 0.05f * blow, 1 - 0.08f * blow}};
}

// Small things that leap up and fall back.
ParticleStyle Spray(std::string picture, std::vector<Color> colors, float size, float speed) {
  // Gravity is tied to the speed, so quick and slow sprays bend alike: a speed of 260 gets a
  // gravity of 780. Pieces shrink to half their size.
  return {.picture = std::move(picture),
          .colors = std::move(colors),
          .life = 0.5f,
          .area = {90, 20},
          .spread = 80,
          .speed = speed,
          .gravity = 3 * speed,
          .startScale = size,
          .endScale = size / 2,
          .spin = 200};
}

// Things that drift upwards and grow.
ParticleStyle Drift(std::string picture, std::vector<Color> colors, float size, float width) {
  // Pieces grow from half to full size, the reverse of Spray.
  return {.picture = std::move(picture),
          .colors = std::move(colors),
          .life = 1.2f,
          .area = {width, 16},
          .spread = 24,
          .speed = 85,
          .startScale = size / 2,
          .endScale = size};
}

// The first row is the default style, so reordering the list changes every machine that names
// none. Rows that stop early are neither hot nor filling up.
std::vector<CookingStyle> ListStyles() {
  const Color fat = Color::Rgb(0xffd23e);
  const Color ember = Color::Rgb(0xff8a2a);
  const Color herb = Color::Rgb(0x7fd63b);
  // clang-format off
  return {
      // name    pose    particles                                              a second  pop  hot    fills up
      {"sizzle", Sizzle, Spray("fx/spark", {fat, kWhite}, 0.5f, 260),           16,       26,  true},
      {"toast",  Toast,  Drift("fx/steam", {kWhite.WithAlpha(0.8f)}, 0.7f, 90), 3,        70,  true},
      {"bake",   Bake,   Drift("fx/spark", {fat, ember}, 0.45f, 120),           7,        14,  true},
      {"boil",   Boil,   Drift("fx/bubble", {kWhite}, 0.6f, 100),               8,        22,  true},
      {"pour",   Pour,   Spray("fx/bubble", {kWhite}, 0.28f, 130),              7,        12,  false, true},
      {"churn",  Churn,  Spray("fx/sparkle", {kWhite}, 0.45f, 220),             8,        20},
      {"chop",   Chop,   Spray("fx/confetti", {herb, kWhite}, 0.45f, 240),      7,        20},
  };
  // clang-format on
}

}  // namespace

const CookingStyle& CookingStyle::Named(const Field& name) {
  static const std::vector<CookingStyle> kStyles = ListStyles();
  // A missing field falls back to the first name and is always found; a wrong name reaches the
  // failure below.
  const auto found = std::ranges::find(kStyles, name.Or(kStyles.front().name), &CookingStyle::name);
  if (found == kStyles.end()) name.Fail("no such style");
  return *found;
}

const ParticleStyle& SteamStyle() {
  static const ParticleStyle kSteam = Drift("fx/steam", {kWhite.WithAlpha(0.9f)}, 0.85f, 80);
  return kSteam;
}

const ParticleStyle& SmokeStyle() {
  static const ParticleStyle kSmoke =
      Drift("fx/smoke", {Color::Rgb(0x35302e, 0.75f), Color::Rgb(0x6b6461, 0.7f)}, 1.05f, 70);
  return kSmoke;
}

}  // namespace dravola
