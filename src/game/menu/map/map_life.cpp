/*
 * Gives a map its idle motion: props that repeat a movement named in the map's file, clouds moved
 * frame by frame, an aeroplane, and snow when asked for. The aeroplane has two things running side
 * by side. Its routine starts a flight and waits out its length, while an animation moves the
 * picture.
 */
#include "game/menu/map/map_life.h"

#include "engine/draw/particles.h"
#include "engine/scene/stage.h"
#include "engine/widgets/scroll_view.h"
#include "game/ui/motion.h"

namespace dravola {
namespace {

// Beyond the edge of the widest window.
constexpr float kSkyEdge = 1500;

// A share of the largest scroll offset: if that is 2000, the aeroplane's waiting time counts only
// while the offset is above 1200.
constexpr float kFarEnd = 0.6f;
constexpr float kPlaneRestSeconds = 5;
constexpr float kPlaneOutSeconds = 12;
constexpr float kPlaneBackSeconds = 7;

struct Cloud {
  std::string_view picture;
  Vec2 start;
  float speed;
};

constexpr std::array<Cloud, 5> kClouds{{
    {"map/props/cloud_1", {-1150, -500}, 22},
    {"map/props/cloud_3", {-480, -430}, 34},
    {"map/props/cloud_2", {150, -640}, 16},
    {"map/props/cloud_3", {620, -470}, 28},
    {"map/props/cloud_1", {1250, -590}, 19},
}};

}  // namespace

void AddMapProps(Node& ground, const Field& props) {
  for (const Field& prop : props.Items()) {
    auto& image = ground.AddAt<Image>(prop["at"].As<Vec2>(), prop["picture"].As<std::string>());
    const std::string motion = prop["motion"].Or("");
    // Drawn anew for each prop, so that neighbours with the same motion do not move in step.
    const float period = Flourish().Between(2.6f, 3.8f);
    if (motion == "spin") {
      Spin(image, 3 * period);
    } else if (motion == "bob") {
      // The two periods differ, so the tilt drifts against the rise and fall: with a period of 3,
      // one takes 3 seconds and the other 3.9.
      Bob(image, 6, period);
      Sway(image, 2.5f, 1.3f * period);
    } else if (motion == "sway") {
      Bob(image, 18, 2 * period);
      Sway(image, 4, 1.5f * period);
    } else if (!motion.empty()) {
      // A prop without a motion stands still, but an unknown name is an error in the map's file.
      prop["motion"].Fail("expected spin, bob or sway");
    }
  }
}

void AddSky(Node& sky, const ScrollView& view, bool isSnowing) {
  for (const Cloud& cloud : kClouds) {
    sky.AddAt<CloudMovementController>(cloud.start, cloud.picture, cloud.speed).alpha = 0.85f;
  }
  sky.Add<AirPlaneAnimationController>(view);
  if (!isSnowing) return;
  const ParticleStyle snow{.picture = "fx/snowflake",
                           .life = 5,
                           .area = Viewport::kWidestView,
                           .heading = 100,
                           .spread = 30,
                           .speed = 120,
                           .startScale = 0.6f,
                           .endScale = 0.3f,
                           .spin = 60};
  sky.Add<Particles>(snow, 18).Burst(40);
}

void CloudMovementController::Update() {
  // At the left edge the cloud is put back at the right one. At 22 pixels a second the 3000
  // between them take about 136 seconds.
  position.x = position.x > -kSkyEdge ? position.x - speed * Time::Delta() : kSkyEdge;
}

AirPlaneAnimationController::AirPlaneAnimationController(const ScrollView& view)
    : Image("map/props/aeroplane"), view(view) {
  // The routine rests before its first flight, so until then the aeroplane has to be placed out of
  // sight here.
  position.x = -kSkyEdge;
}

Routine AirPlaneAnimationController::Shuttle() {
  for (;;) {
    co_await WaitInView(kPlaneRestSeconds);
    Fly(1, kPlaneOutSeconds);
    co_await WaitInView(kPlaneOutSeconds);
    Fly(-1, kPlaneBackSeconds);
    co_await WaitInView(kPlaneBackSeconds);
  }
}

Routine AirPlaneAnimationController::WaitInView(float seconds) {
  while (seconds > 0) {
    co_await NextFrame();
    // Scrolling away pauses the count and does not restart it. A flight already begun goes on
    // meanwhile, as its animation does not look at the view.
    if (view.Offset() > kFarEnd * view.MaxOffset()) seconds -= Time::Delta();
  }
}

void AirPlaneAnimationController::Fly(float heading, float seconds) {
  scale = Vec2{heading, 1} * 0.7f;
  Animate(seconds, ease::Linear, [this, heading](float t) {
    // A heading of 1 runs from -1500 to 1500 and a heading of -1 from 1500 to -1500, so the way
    // back starts where the way out ended. The negative x scale mirrors the picture to match.
    position = {heading * Lerp(-kSkyEdge, kSkyEdge, t), -375 - 30 * ease::Wave(2 * t)};
    rotation = -4 * heading * ease::Wave(2 * t + 0.25f);
  }).Key("flight");
}

}  // namespace dravola
