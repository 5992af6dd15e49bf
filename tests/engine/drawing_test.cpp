/*
 * Checks what reaches the screen, from pictures and jointed rigs to laid-out text and translated
 * labels. Pictures and rigs are judged by the area their quads cover in the stage's draw list, so
 * a wrong transform or fill shows up as a wrong rectangle. Text is judged by its layout: the
 * baselines, size, colours and overflow of its glyphs. Rigs and languages made up for a test go
 * into the launch options before the game starts.
 */
#include "engine/core/assets.h"
#include "engine/draw/draw_list.h"
#include "engine/draw/image.h"
#include "engine/draw/rig.h"
#include "engine/scene/stage.h"
#include "engine/text/label.h"
#include "engine/text/localization.h"
#include "support/game_test.h"

namespace dravola {
namespace {

class DrawingTest : public GameTest {
 protected:
  // What the stage's quads cover together.
  static Rect Covered() {
    DrawList list;
    BuildDrawList(ActiveScene(), VisibleArea(), list);
    // Starts inside out, so the first corner sets both ends. A stage that draws nothing would
    // return this inverted rectangle.
    Rect covered{Vec2(1e6f), Vec2(-1e6f)};
    for (const DrawCommand& command : list) {
      // std::get throws on any other shape, so this suits only stages that draw nothing but quads.
      for (const Vec2 corner : std::get<Quad>(command.shape).corners) covered = covered.Union({corner, corner});
    }
    // Rounding takes out the float error of rotations, so the tests can compare rectangles
    // exactly.
    return {{std::round(covered.min.x), std::round(covered.min.y)},
            {std::round(covered.max.x), std::round(covered.max.y)}};
  }

  static int LineCount(const TextLayout& layout) {
    // Glyphs of one line share exactly the same y, so the distinct values number the lines.
    std::set<float> baselines;
    for (const auto& glyph : layout.glyphs) baselines.insert(glyph.position.y);
    return static_cast<int>(baselines.size());
  }
};

TEST_F(DrawingTest, ImagesFitStretchAndFill) {
  auto& image = LaunchEmpty().Add<Image>("icons/coin", Vec2{400, 200});
  // The coin keeps its square shape in the 400 by 200 box, which leaves 200 by 200.
  EXPECT_EQ(Covered(), Rect::Centred({200, 200}));
  image.fillAmount = 0.25f;
  image.fillMode = Image::FillMode::Radial;
  // y grows downwards, so this is the upper right quarter.
  EXPECT_EQ(Covered(), (Rect{{0, -100}, {100, 0}}));
  image.fillMode = Image::FillMode::Upwards;
  // A quarter of the 200 height is 50, measured up from the bottom edge at 100.
  EXPECT_EQ(Covered(), (Rect{{-100, 50}, {100, 100}}));
  image.SetPicture("ui/bar_green");
  image.fillMode = Image::FillMode::Rightwards;
  // This picture stretches over the whole box, and a quarter of its 400 width is 100.
  EXPECT_EQ(Covered(), (Rect{{-200, -100}, {-100, 100}}));
}

TEST_F(DrawingTest, ARigMovesItsPartsAndTellsOfItsClips) {
  // The hand is listed before the arm it hangs from, so parents have to be found by name whatever
  // the order.
  options.extraAssets["rigs/test.json"] = R"({"skins": ["coin"],
    "parts": [{"name": "hand", "parent": "arm", "at": [100, 0], "picture": "icons/{skin}"}, {"name": "arm"}],
    "clips": {"swing": {"length": 1, "keys": {"arm.rotation": [[0, 0], [1, 90]]}, "events": [[0.5, "half"]]}}})";
  auto& rig = LaunchEmpty().Add<Rig>("test");
  std::string heard;
  // One handler on three signals keeps their order in a single string: the clip's name at its
  // start, the event's name, then the clip's name at its end.
  for (auto* signal : {&rig.clipStarted, &rig.event, &rig.clipCompleted}) {
    signal->Connect(rig, [&heard](std::string_view name) { heard += std::string(name) + " "; });
  }

  rig.scale.x = -1;
  EXPECT_EQ(Covered().Centre(), Vec2(-100, 0));
  // At double speed the clip of one second is over after 0.5, so 0.6 seconds later the arm rests
  // at 90 degrees and the hand hangs straight below it.
  rig.Play("swing", Rig::Repeat::Once, 0, 2);
  game->Wait(0.6);
  EXPECT_EQ(Covered().Centre(), Vec2(0, 100));
  game->Wait(1);
  EXPECT_EQ(std::exchange(heard, ""), "swing half swing ");

  rig.Play("swing");
  game->Wait(2.2);
  // Played without a repeat mode the clip loops: in 2.2 seconds it completes twice, but its start
  // is told only once.
  EXPECT_EQ(heard, "swing half swing half swing ");
}

TEST_F(DrawingTest, EveryShippedRigLoadsAndAFaultyOneNamesItsField) {
  LaunchEmpty();
  for (const std::string& name : Assets::Instance().List("rigs")) EXPECT_NO_THROW(Rigs::Instance().Get(name)) << name;
  try {
    RigData::Read(Field::Parse(R"({"parts": [{"name": "head", "parent": "neck"}]})", "rigs/bad.json"));
    FAIL();
  } catch (const DataError& error) {
    EXPECT_STREQ(error.what(), "rigs/bad.json: parts[0].parent: no part is called neck");
  }
}

TEST_F(DrawingTest, TextWrapsThenShrinksThenOverflows) {
  LaunchEmpty();
  const TextStyle style{.size = 40};
  struct Case {
    const char* text;
    Vec2 box;
    int lines;
    bool shrinks, overflows;
  };
  // The same sentence fits on one line, wraps at full size when the box is narrow but tall enough,
  // and shrinks when there is no height for a second line. A single long word cannot wrap, so it
  // shrinks and still overflows. Japanese wraps without spaces.
  for (const Case& c :
       {Case{"Serve the toast", {600, 50}, 1, false, false}, Case{"Serve\nthe toast", {600, 100}, 2, false, false},
        Case{"Serve the toast", {220, 100}, 2, false, false}, Case{"Serve the toast", {220, 45}, 1, true, false},
        Case{"Donaudampfschifffahrt", {120, 400}, 1, true, true},
        Case{"トーストをお客様に出そう", {260, 100}, 2, false, false}}) {
    const TextLayout layout = LayOutText(c.text, style, c.box);
    EXPECT_EQ(LineCount(layout), c.lines) << c.text;
    EXPECT_EQ(layout.size < style.size, c.shrinks) << c.text;
    EXPECT_EQ(layout.overflows, c.overflows) << c.text;
  }

  const TextLayout spans = LayOutText("a<color=#ff0000>b</color>c", style, std::nullopt);
  // The tags themselves leave no glyphs, and the closing one brings back white.
  ASSERT_EQ(spans.glyphs.size(), 3U);
  EXPECT_EQ(spans.glyphs[1].color, Color::Rgb(0xff0000));
  EXPECT_EQ(spans.glyphs[2].color, kWhite);
}

// A paragraph that takes two lines shares its words between them, in Latin and in Japanese alike, rather than leaving
// the last line a word or a syllable long.
TEST_F(DrawingTest, TheLinesOfAParagraphAreEvenedOut) {
  LaunchEmpty();
  const TextStyle style{.size = 40};
  for (const char* text :
       {"Win five levels without losing a single customer", "短い動画を見て、このコインをもらおう！"}) {
    const float oneLine = LayOutText(text, style, std::nullopt).bounds.Size().x;
    // At 85% of the one-line width, filling the first line first would leave only about 15% for
    // the second; the check below asks for more than a third of the glyphs.
    const TextLayout layout = LayOutText(text, style, Vec2{oneLine * 0.85f, 200});
    ASSERT_EQ(LineCount(layout), 2) << text;
    const float firstBaseline = layout.glyphs.front().position.y;
    const auto onTheLast =
        std::ranges::count_if(layout.glyphs, [&](const auto& g) { return g.position.y != firstBaseline; });
    EXPECT_GT(onTheLast * 3, std::ssize(layout.glyphs)) << text << ": the last line holds too little";
    EXPECT_FALSE(layout.overflows) << text;
  }
}

TEST_F(DrawingTest, LabelsFollowTheLanguageAndFallBackOnEnglish) {
  options.extraAssets["lang/EN.json"] = R"({"serve": "Serve {0} {1}", "toast": "toasts"})";
  // "toast" is missing here on purpose: the inner text falls back on English while the German
  // sentence around it puts the figure first.
  options.extraAssets["lang/DE.json"] = R"({"serve": "{0} {1} servieren"})";
  LaunchEmpty().Add<Label>(Tr("serve", 3, Tr("toast")), TextStyle{});
  EXPECT_TRUE(Shows("Serve 3 toasts"));
  EXPECT_TRUE(Localization::Instance().SetLanguage("de"));
  // A refused language changes nothing, so the label goes on in German.
  EXPECT_FALSE(Localization::Instance().SetLanguage("Klingon"));
  EXPECT_TRUE(Shows("3 toasts servieren"));
}

}  // namespace
}  // namespace dravola
