/*
 * Drives the widgets as a player would, with taps, drags, the wheel and typed text at canvas
 * positions, and reads their values back. The origin is the middle of the canvas and y grows
 * downwards, so the expected figures follow from the widgets' sizes. Glides and snaps need game
 * time after the input before they can be checked.
 */
#include "engine/widgets/cell_scroller.h"
#include "engine/widgets/pinned.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text_field.h"
#include "game/ui/button.h"
#include "support/game_test.h"

namespace dravola {
namespace {

using WidgetsTest = GameTest;

TEST_F(WidgetsTest, TheDeepestButtonTakesTheTapUnlessTheFingerSlidesOff) {
  Node& scene = LaunchEmpty();
  std::string taps;
  // Added first but given depth 1, so it wins the tap at the centre over the wider button.
  scene.Add<Pressable>("top", Vec2(100), [&] { taps += "top "; }).SetDepth(1);
  auto& wide = scene.Add<Pressable>("wide", Vec2(400), [&] { taps += "wide "; });
  game->TapAt({0, 0});
  game->TapAt({150, 0});
  // The finger lifts at x 500, past the button's edge at 200, so this is no tap.
  game->Drag({150, 0}, {500, 0});
  wide.SetInteractable(false);
  game->TapAt({150, 0});
  EXPECT_EQ(taps, "top wide ");
  EXPECT_THROW(game->Tap("wide"), DriverError);
}

TEST_F(WidgetsTest, AScrollViewDragsGlidesAndClipsItsButtons) {
  auto& list = LaunchEmpty().Add<ScrollView>("list", Vec2{400, 600}, ScrollView::Axis::Vertical);
  int tapped = -1;
  for (int row = 0; row < 20; ++row) {
    list.Content().AddAt<Pressable>(Vec2(0, 100 + row * 200), std::to_string(row), Vec2{400, 200},
                                    [&tapped, row] { tapped = row; });
  }
  list.SetContentLength(4000);
  // The view is 600 high and the rows 200, so three of the twenty can be hit.
  EXPECT_EQ(game->TargetNames().size(), 3U);

  game->Drag({0, 250}, {0, -250});
  const float dragged = list.Offset();
  game->Wait(2);
  EXPECT_GE(dragged, 500);
  EXPECT_GT(list.Offset(), dragged);
  EXPECT_EQ(tapped, -1);

  // Far past the end, the offset stops at 4000 - 600 = 3400, which puts row 19 at the bottom of
  // the view.
  list.GlideTo(1e6f);
  game->Wait(3);
  game->TapAt({0, 250});
  EXPECT_EQ(tapped, 19);

  Input::Instance().Post({InputEvent::Kind::Wheel, {0, 0}, 100});
  game->Wait(2);
  EXPECT_EQ(list.Offset(), 0);
}

TEST_F(WidgetsTest, ACellScrollerSnapsAndLoops) {
  auto& scroller = LaunchEmpty().Add<CellScroller>(4, 800.f);
  std::vector<int> selections;
  scroller.selectionChanged.Connect(scroller, [&](int cell) { selections.push_back(cell); });
  // With cells 800 wide, 300 steps back from 0 round to 3, 40 is too short and springs back
  // without a signal, -300 returns to 0, and -1500 passes two cells to 2.
  for (const float way : {300.f, 40.f, -300.f, -1500.f}) {
    game->Drag({-way / 2, 0}, {way / 2, 0});
    game->Wait(0.5);
  }
  EXPECT_EQ(selections, (std::vector{3, 0, 2}));
  EXPECT_NEAR(scroller.OffsetOf(2), 0, 1e-4);
  EXPECT_NEAR(scroller.OffsetOf(1), -1, 1e-4);
}

TEST_F(WidgetsTest, FieldsSlidersAndTogglesTakeInput) {
  Node& scene = LaunchEmpty();
  auto& field = scene.Add<TextField>("code", Vec2{500, 90}, theme::kBody, "Code", 4);
  game->Step();
  // The limit of 4 counts characters, not bytes, and the line break is dropped without using up a
  // place.
  game->Type("aé\n日本語");
  EXPECT_EQ(field.Value(), "aé日本");
  Input::Instance().Post({InputEvent::Kind::Erase});
  game->Step();
  EXPECT_EQ(field.Value(), "aé日");

  auto& slider = scene.AddAt<Slider>({0, 200}, "slider", Vec2{400, 90});
  game->TapAt({100, 200});
  // The slider runs from x -200 to 200, so 100 lies at 300 / 400.
  EXPECT_FLOAT_EQ(slider.Value(), 0.75f);
  game->Drag({100, 200}, {-900, 0});
  EXPECT_FLOAT_EQ(slider.Value(), 0);

  bool isOn = true;
  scene.AddAt<Toggle>({0, -200}, "toggle", isOn, [&isOn](bool value) { isOn = value; });
  game->Tap("toggle");
  EXPECT_FALSE(isOn);
}

TEST_F(WidgetsTest, TheCanvasIsWholeInEveryWindowAndPinsFollowItsEdges) {
  const Node& pin = LaunchEmpty().Add<Pinned>(edge::kTopRight);
  // At least 1920 by 1080 stays visible: 4:3 gains height, up to 1440, and a wide window gains
  // width. The last window would be 10000 wide at that height, but the canvas stops at 2560.
  const std::vector<std::pair<Vec2, Vec2>> cornerOfWindow{{{1280, 720}, {960, -540}},
                                                          {{1024, 768}, {960, -720}},
                                                          {{2520, 1080}, {1260, -540}},
                                                          {{5000, 540}, {1280, -540}}};
  for (const auto& [window, corner] : cornerOfWindow) {
    Stage::Instance().viewport.windowSize = window;
    game->Step();
    EXPECT_LT(Distance(pin.position, corner), 0.01f) << window.x << "x" << window.y;
  }
}

}  // namespace
}  // namespace dravola
