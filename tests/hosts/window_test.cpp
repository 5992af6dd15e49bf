#include "hosts/desktop/media/window.h"

#include <SDL2/SDL_events.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "app/game.h"
#include "hosts/desktop/system/disk_assets.h"
#include "support/game_test.h"

namespace dravola {
namespace {

struct Pad : Node {
  Pad() { tapArea = Rect::Centred(Vec2(200)); }
  void OnPress(Vec2 /*canvasPoint*/) override { ++presses; }
  void OnTap() override { ++taps; }

  int presses = 0;
  int taps = 0;
};

using TouchScreen = GameTest;

TEST_F(TouchScreen, ASecondFingerActsWhileTheFirstIsStillDown) {
#if defined(__SANITIZE_ADDRESS__)
  // The OpenGL driver keeps what it allocates while it starts until the process ends.
  __lsan::ScopedDisabler driverStartsUp;
#endif
  Node& root = LaunchEmpty();
  const Pad& left = root.AddAt<Pad>({-480, 0});
  const Pad& right = root.AddAt<Pad>({480, 0});
  Window window({640, 360}, Window::Mode::Offscreen, static_cast<DiskAssets&>(Assets::Instance()), game->App().fonts);
  const auto touch = [&](SDL_EventType type, SDL_FingerID finger, float shareOfWidth) {
    SDL_Event event{};
    event.tfinger.type = type;
    event.tfinger.fingerId = finger;
    event.tfinger.x = shareOfWidth;
    event.tfinger.y = 0.5f;
    SDL_PushEvent(&event);
    window.PumpEvents([](bool) {});
    game->Step();
  };
  window.PumpEvents([](bool) {});

  touch(SDL_FINGERDOWN, 1, 0.25f);
  touch(SDL_FINGERDOWN, 2, 0.75f);
  touch(SDL_FINGERUP, 1, 0.25f);
  touch(SDL_FINGERUP, 2, 0.75f);
  EXPECT_EQ(left.presses, 1);
  EXPECT_EQ(right.presses, 1);
  EXPECT_EQ(right.taps, 1);
}

}  // namespace
}  // namespace dravola
