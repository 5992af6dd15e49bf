/*
 * Runs the window offscreen and checks both directions: finger events pushed into SDL must reach
 * the nodes, and a drawn frame, saved and loaded again, must have the right pixels. A test
 * launches the empty game and builds its scene, then opens the window and pumps events before it
 * goes on.
 */
#include "hosts/desktop/media/window.h"

#include <SDL_events.h>
#include <SDL_image.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "app/game.h"
#include "engine/draw/draw_list.h"
#include "engine/draw/image.h"
#include "hosts/desktop/media/sdl.h"
#include "hosts/desktop/system/disk_assets.h"
#include "support/game_test.h"

namespace dravola {
namespace {

// Counts presses and taps apart, so a test can tell a finger that came down from one that also
// finished its tap.
struct Pad : Node {
  Pad() { tapArea = Rect::Centred(Vec2(200)); }
  void OnPress(Vec2 /*canvasPoint*/) override { ++presses; }
  void OnTap() override { ++taps; }

  int presses = 0;
  int taps = 0;
};

// A window that needs no display, over an empty scene.
class WindowTest : public GameTest {
 protected:
  // Call it after LaunchEmpty, since it takes the assets and the fonts of the running game.
  Window& Open() {
    return window.emplace(Vec2{640, 360}, Window::Mode::Offscreen, static_cast<DiskAssets&>(Assets::Instance()),
                          game->App().fonts);
  }

#if defined(__SANITIZE_ADDRESS__)
  // The OpenGL driver keeps what it allocates while it starts until the process ends.
  __lsan::ScopedDisabler driverStartsUp;
#endif
  // Declared after the leak disabler, so that under the address sanitizer the window opens and
  // closes while the disabler is in force.
  std::optional<Window> window;
};

TEST_F(WindowTest, ASecondFingerActsWhileTheFirstIsStillDown) {
  Node& root = LaunchEmpty();
  const Pad& left = root.AddAt<Pad>({-480, 0});
  const Pad& right = root.AddAt<Pad>({480, 0});
  Window& window = Open();
  // Pushes one finger event and steps the game at once, so that each event is handled in a frame
  // of its own. On a canvas 1920 wide, a share of 0.25 is (0.25 - 0.5) * 1920 = -480, the middle
  // of the left pad.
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
  // Takes in what SDL has queued so far, before the first touch.
  window.PumpEvents([](bool) {});

  touch(SDL_FINGERDOWN, 1, 0.25f);
  touch(SDL_FINGERDOWN, 2, 0.75f);
  touch(SDL_FINGERUP, 1, 0.25f);
  touch(SDL_FINGERUP, 2, 0.75f);
  EXPECT_EQ(left.presses, 1);
  EXPECT_EQ(right.presses, 1);
  EXPECT_EQ(right.taps, 1);
}

// Plain colour over an area.
struct Patch : Node {
  // Draw passes only the area to the pen, so the colour has to travel in the node's tint.
  Patch(Rect area, Color color) : area(area) { tint = color; }
  void Draw(const Pen& pen) const override { pen.Fill(area); }
  Rect area;
};

// The window draws sprites in runs and leaves out what is hidden, which must not change a pixel.
TEST_F(WindowTest, SpritesOverlapInTheOrderOfTheDrawList) {
  Node& root = LaunchEmpty();
  root.Add<Patch>(Rect::Centred(kCanvasSize), Color::Rgb(0x0000ff));
  // A bitmap has a texture of its own, and plain colour none.
  auto red = std::make_shared<Bitmap>(Bitmap{4, 4, std::vector<std::uint8_t>(4 * 4 * 4, 0)});
  // The buffer starts as clear black; red and alpha at 255 make each pixel solid red.
  for (std::size_t i = 0; i < red->rgba.size(); i += 4) red->rgba[i] = red->rgba[i + 3] = 255;
  root.AddAt<Image>({-300, 0}, "", Vec2(600)).SetBitmap(red);
  root.Add<Patch>(Rect::Centred(Vec2(400)), Color::Rgb(0x00ff00));
  // Only its middle quarter is not clear, and only that is drawn.
  auto framed = std::make_shared<Bitmap>(Bitmap{8, 8, std::vector<std::uint8_t>(8 * 8 * 4, 0)});
  // Pixels 2 to 5 of 8 are filled. At 400 units across, a pixel is 50 units, so the yellow part
  // reaches from x 400 to 600 inside a picture that reaches from 300 to 700.
  for (int y = 2; y < 6; ++y) {
    for (int x = 2; x < 6; ++x) {
      const auto at = (static_cast<std::size_t>(y) * 8 + static_cast<std::size_t>(x)) * 4;
      framed->rgba[at] = framed->rgba[at + 1] = framed->rgba[at + 3] = 255;
    }
  }
  root.AddAt<Image>({500, -300}, "", Vec2(400)).SetBitmap(framed);
  root.Add<Patch>(Rect{{-400, 100}, {400, 300}}, kWhite.WithAlpha(0.5f));
  Window& window = Open();
  window.PumpEvents([](bool) {});
  const std::string path = scratch / "frame.png";
  window.SaveFrame(path);

  const Surface frame(IMG_Load(path.c_str()));
  ASSERT_TRUE(frame);
  // RGBA32 fixes the order of the bytes in memory as red, green, blue, alpha, whatever format the
  // PNG was loaded in.
  const Surface pixels(SDL_ConvertSurfaceFormat(frame.get(), SDL_PIXELFORMAT_RGBA32, 0));
  const auto colourAt = [&pixels](Vec2 canvas) {
    const Vec2 at = Stage::Instance().viewport.ToWindow(canvas);
    // Rows are `pitch` bytes apart, which can be more than the width times 4.
    const auto* p = static_cast<const std::uint8_t*>(pixels->pixels) + static_cast<int>(at.y) * pixels->pitch +
                    static_cast<int>(at.x) * 4;
    return std::array<int, 3>{p[0], p[1], p[2]};
  };
  // Blending at half strength may round to 127 or 128, so a small difference is let through.
  const auto near = [](std::array<int, 3> a, std::array<int, 3> b) {
    return std::abs(a[0] - b[0]) <= 3 && std::abs(a[1] - b[1]) <= 3 && std::abs(a[2] - b[2]) <= 3;
  };
  // Each point tests a layer or an overlap. At -100,0 blue, red and green lie on one another and
  // green, added last, must show. At -300,200 half white over red gives 255,128,128. The points at
  // x 370 and 320 lie within the framed picture but on its clear edge, so the blue behind must
  // show.
  const std::pair<Vec2, std::array<int, 3>> expected[] = {
      {{-800, -400}, {0, 0, 255}},   {{-400, -200}, {255, 0, 0}},    {{-100, 0}, {0, 255, 0}},
      {{100, 0}, {0, 255, 0}},       {{-300, 200}, {255, 128, 128}}, {{300, 200}, {128, 128, 255}},
      {{100, 150}, {128, 255, 128}}, {{500, -300}, {255, 255, 0}},   {{560, -240}, {255, 255, 0}},
      {{370, -300}, {0, 0, 255}},    {{320, -300}, {0, 0, 255}},
  };
  for (const auto& [canvas, colour] : expected) {
    const auto shown = colourAt(canvas);
    EXPECT_TRUE(near(shown, colour)) << canvas.x << "," << canvas.y << ": " << shown[0] << " " << shown[1] << " "
                                     << shown[2];
  }
}

}  // namespace
}  // namespace dravola
