/*
 * Plays the entrance of the first scene and uses that time for loading. The constructor lays out
 * the logo and the dancers and times their moves against each other; Start runs the Firebase
 * start-up and puts off reading the levels.
 */
#include "game/startup/splash_screen.h"

#include "game/foundation/catalogue/level_data_controller.h"
#include "game/foundation/remote/firebase_service_controller.h"
#include "game/ui/motion.h"

namespace dravola {
namespace {

constexpr Vec2 kLogoPlace{0, -110};
constexpr float kLogoLands = 0.5f;
// The last dancer is at full size after 0.5 + 0.3 + 0.35 = 1.15 seconds, so reading at 2 does not
// make the entrance stutter.
constexpr float kPreloadAfter = 2;

constexpr std::array kDancers{"kitchens/r01/food/coffee_3", "kitchens/r01/food/toast_3", "kitchens/r01/food/egg_3"};
constexpr Vec2 kDancerSize{150, 130};
constexpr float kDancerSpacing = 190;
constexpr float kDanceFloor = 330;

}  // namespace

SplashScreen::SplashScreen() : Node("splash") {
  Add<Image>("title/splash");
  AddRays(*this, kLogoPlace, 1500).alpha = 0.5f;
  Node& logo = AddAt(kLogoPlace);
  Bob(logo.Add<Image>("title/logo"), 8, 2.6f);
  PopIn(logo, 0.15f);
  // PopIn waits 0.15 seconds and grows for 0.35, so the sparkles burst at 0.5, just as the logo is
  // full size.
  After(kLogoLands, [this] { BurstSparkles(*this, kLogoPlace, 30); }).Real();

  for (std::size_t i = 0; i < kDancers.size(); ++i) {
    const auto order = static_cast<float>(i);
    // Subtracting 1 centres a row of three, at x = -190, 0 and 190; another number of dancers
    // needs another offset.
    Node& spot = AddAt({(order - 1) * kDancerSpacing, kDanceFloor});
    Image& dancer = spot.Add<Image>(kDancers[i], kDancerSize);
    PopIn(spot, kLogoLands + order * 0.15f);
    After(order * 0.15f, [&dancer] { Bob(dancer, 22, 0.9f); }).Real();
  }
}

void SplashScreen::Start() {
  Run(FirebaseServiceController::Instance().StartUp());
  // Several hundred files are better read now, once the entrance has played, than when Play is pressed.
  After(kPreloadAfter, [] { LevelDataController::Instance().LoadAllLevels(); }).Real();
}

}  // namespace dravola
