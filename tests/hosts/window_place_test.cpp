/*
 * Checks how the window's size and full-screen state are settled at the start: kept text is
 * parsed, the command line is weighed against it, and the size is fitted to the display. The
 * functions take plain values, so tables of cases do without a window.
 */
#include "hosts/desktop/media/window_place.h"

#include <gtest/gtest.h>

namespace dravola {
namespace {

// One row of the table: the inputs and the place that must come out. An empty `kept` means there
// is no text at all, so the parser is not called for it.
struct Start {
  const char* what;
  std::optional<std::string> kept;
  std::optional<Vec2> askedSize;
  bool askedFullscreen;
  WindowPlace opens;
};

TEST(WindowPlaceTest, TheCommandLineWinsOverTheKeptPlaceAndADamagedOneIsLeftOut) {
  const WindowPlace byDefault{};
  // An asked size also overrules a kept full screen: 1600x900 full screen with 1024x768 asked
  // opens as a window. Full screen asked alone keeps the kept size. A damaged place is dropped
  // whole, so the good height of 900 beside a width of 3 is not used.
  const std::vector<Start> starts{
      {"first start", std::nullopt, std::nullopt, false, byDefault},
      {"kept window", R"({"width":1600,"height":900,"fullscreen":false})", std::nullopt, false, {{1600, 900}, false}},
      {"kept full screen",
       R"({"width":1600,"height":900,"fullscreen":true})",
       std::nullopt,
       false,
       {{1600, 900}, true}},
      {"size asked", R"({"width":1600,"height":900,"fullscreen":true})", Vec2(1024, 768), false, {{1024, 768}, false}},
      {"full screen asked", R"({"width":1600,"height":900})", std::nullopt, true, {{1600, 900}, true}},
      {"both asked", R"({"width":1600,"height":900})", Vec2(1024, 768), true, {{1024, 768}, true}},
      {"cut short", R"({"width":1600,"hei)", std::nullopt, false, byDefault},
      {"not JSON", "\x89PNG", std::nullopt, false, byDefault},
      {"a text for a size", R"({"width":"wide","height":900})", std::nullopt, false, byDefault},
      {"no height", R"({"width":1600})", std::nullopt, false, byDefault},
      {"too small", R"({"width":3,"height":900,"fullscreen":true})", std::nullopt, false, byDefault},
      {"negative", R"({"width":-1600,"height":900})", std::nullopt, false, byDefault},
      {"absurdly large", R"({"width":1600,"height":2000000000})", std::nullopt, false, byDefault},
      {"a list", "[1600,900]", std::nullopt, false, byDefault},
  };
  for (const Start& start : starts) {
    const std::optional<WindowPlace> kept = start.kept ? ParseWindowPlace(*start.kept) : std::nullopt;
    const WindowPlace opens = ChooseWindowPlace(kept, start.askedSize, start.askedFullscreen);
    EXPECT_EQ(opens.size, start.opens.size) << start.what;
    EXPECT_EQ(opens.isFullscreen, start.opens.isFullscreen) << start.what;
  }
}

TEST(WindowPlaceTest, AKeptPlaceReadsBackTheSame) {
  for (const WindowPlace place : {WindowPlace{{1366, 705}, false}, WindowPlace{{640, 480}, true}}) {
    EXPECT_EQ(ParseWindowPlace(DumpWindowPlace(place)), place);
  }
}

TEST(WindowPlaceTest, AWindowFitsOnTheDisplayInItsShape) {
  const Vec2 smallest{480, 270};
  struct Fit {
    Vec2 size, display, fits;
  };
  // Too large a size shrinks in its shape: 2560x720 on 1280x1024 is halved to 1280x360. The
  // smallest size then comes before the shape: 1000x4000 shrinks to 270x1080 and is widened to
  // 480. The display comes before the smallest size: on 400x300 the width stays 400, while the
  // height rises from 225 to 270. A display of 0x0 leaves the size alone.
  for (const Fit& fit : {
           Fit{{1280, 720}, {1920, 1080}, {1280, 720}},
           Fit{{3840, 2160}, {1920, 1080}, {1920, 1080}},
           Fit{{2560, 720}, {1280, 1024}, {1280, 360}},
           Fit{{1000, 4000}, {1920, 1080}, {480, 1080}},
           Fit{{100, 50}, {1920, 1080}, {480, 270}},
           Fit{{1280, 720}, {400, 300}, {400, 270}},
           Fit{{1280, 720}, {0, 0}, {1280, 720}},
       }) {
    EXPECT_EQ(FitOnDisplay(fit.size, fit.display, smallest), fit.fits)
        << fit.size.x << "x" << fit.size.y << " on " << fit.display.x << "x" << fit.display.y;
  }
}

}  // namespace
}  // namespace dravola
