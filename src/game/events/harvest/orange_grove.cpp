/*
 * Runs three tree rigs and a watering can in real time. The constructor plays the growth into the
 * given stage, and an event from a tree's animation switches that tree to the stage's idle. Water
 * sends the can along the row, raises the stage and plays the next growth. The stage is part of
 * the animations' names, so it has to be one that the rig has.
 */
#include "game/events/harvest/orange_grove.h"

#include "engine/draw/particles.h"
#include "game/events/harvest/harvest_look.h"
#include "game/foundation/audio_controller.h"
#include "game/ui/motion.h"

namespace dravola {
namespace {

constexpr std::array<Vec2, 3> kTreePlaces{{{-210, 196}, {120, 176}, {450, 196}}};
constexpr Vec2 kCanPlace{-520, 130};
constexpr Vec2 kSpout{118, -42};
// From a tree's foot to the can that waters it.
constexpr Vec2 kPouring{-170, -310};

}  // namespace

OrangeGrove::OrangeGrove(int stage, int lives)
    : Image("harvest/grove"), stage(stage), skeWater(AddAt<Image>(kCanPlace, harvest::CanPicture(lives))) {
  skeWater.SetDepth(1);
  for (std::size_t i = 0; i < skeTree.size(); ++i) {
    Rig& tree = AddAt<Rig>(kTreePlaces[i], "orange_tree", "", Pace::Real);
    tree.scale.x = i == 1 ? -1 : 1;
    // Speeds of 1, 0.88 and 0.76 keep the trees out of step.
    tree.speed = 1 - 0.12f * static_cast<float>(i);
    tree.event.Connect(*this, [this, &tree](std::string_view) {
      // The idle is put off until the event has been handled. It reads the stage then, so it is
      // also right after Water has raised it.
      tree.After(0, [this, &tree] { tree.Play("idle_lv" + std::to_string(this->stage)); }).Real();
    });
    skeTree[i] = &tree;
    Grow(tree);
  }
}

void OrangeGrove::Grow(Rig& tree) { tree.Play("lvlup" + std::to_string(stage), Rig::Repeat::Once); }

Routine OrangeGrove::Water() {
  constexpr float kPourSeconds = 1.3f;
  skeWater.MoveTo(kTreePlaces.front() + kPouring, 1).Real();
  co_await RealSeconds(1);

  PlaySfx("water");
  skeWater.RotateTo(35, 0.2f).Real();
  skeWater.MoveTo(kTreePlaces.back() + kPouring, kPourSeconds, ease::Smooth).Real();
  const ParticleStyle spray{.picture = "harvest/drop",
                            .life = 0.55f,
                            .heading = 20,
                            .spread = 40,
                            .speed = 420,
                            .gravity = 500,
                            .startScale = 0.35f,
                            .endScale = 0.6f,
                            .pace = Pace::Real};
  // The spray is a child of the can, so it travels along with the spout.
  auto& water = skeWater.AddAt<Particles>(kSpout, spray, 70.f);
  co_await RealSeconds(kPourSeconds);

  water.BurstAndVanish(0);
  skeWater.RotateTo(0, 0.3f).Real();
  skeWater.MoveTo(kCanPlace, 0.9f, ease::Smooth).Real();
  PlaySfx("upgrade");
  // Grow names its animation by the stage, so the stage goes up first: from 1, the trees play
  // lvlup2.
  ++stage;
  for (Rig* tree : skeTree) {
    Grow(*tree);
    BurstSparkles(*this, tree->position - Vec2{0, 200});
  }
}

}  // namespace dravola
