/*
 * Hands small sets of sprites to Batches and checks the runs that come back: which sprites share
 * one, how a clip cuts them, and how much is left of those that are hidden or clear. Gathered adds
 * the sprites in the order given, which is the order of drawing. Order and AreaDrawn then reduce
 * the runs to counts and areas that can be compared, so no renderer is needed.
 */
#include "hosts/desktop/media/batches.h"

#include <gtest/gtest.h>

#include <cmath>

namespace dravola {
namespace {

// Stand-ins for textures: the runs only compare them.
std::array<char, 4> textures;
// The pointer must never be followed, as it leads to a char. Numbers run from 0 to 3, and at()
// throws on others.
SDL_Texture* TextureNumber(int number) {
  return reinterpret_cast<SDL_Texture*>(&textures.at(static_cast<std::size_t>(number)));
}

// Goes round from the top left, with texture coordinates from 0 to 1 across the sprite.
std::array<SDL_Vertex, 4> Corners(const Rect& r) {
  const SDL_Color white{255, 255, 255, 255};
  return {SDL_Vertex{{r.min.x, r.min.y}, white, {0, 0}}, SDL_Vertex{{r.max.x, r.min.y}, white, {1, 0}},
          SDL_Vertex{{r.max.x, r.max.y}, white, {1, 1}}, SDL_Vertex{{r.min.x, r.max.y}, white, {0, 1}}};
}

constexpr SDL_Rect kWindow{0, 0, 1000, 1000};

// Within hides the sprite covers what was added before it; within isClear it has nothing to draw.
struct Sprite {
  int texture;
  Rect at;
  std::optional<Rect> hides = std::nullopt;
  std::optional<Rect> isClear = std::nullopt;
};

std::vector<Batches::Run> Gathered(const std::vector<Sprite>& sprites, const SDL_Rect& clip = kWindow) {
  Batches batches;
  for (const Sprite& sprite : sprites) {
    batches.Add({TextureNumber(sprite.texture), SDL_BLENDMODE_BLEND}, Corners(sprite.at), clip, sprite.hides,
                sprite.isClear);
  }
  return batches.Gather();
}

// The textures of the runs in order, with how many sprites each has.
std::vector<std::pair<int, std::size_t>> Order(const std::vector<Batches::Run>& runs) {
  std::vector<std::pair<int, std::size_t>> order;
  for (const auto& run : runs) {
    // The distance from the start of the array turns the pointer back into the number given to
    // TextureNumber.
    order.emplace_back(static_cast<int>(reinterpret_cast<char*>(run.key.texture) - textures.data()), run.areas.size());
  }
  return order;
}

// The pixels that a texture's triangles cover.
float AreaDrawn(const std::vector<Batches::Run>& runs, int texture) {
  float area = 0;
  for (const auto& run : runs) {
    if (run.key.texture != TextureNumber(texture)) continue;
    for (std::size_t i = 0; i + 2 < run.triangles.size(); i += 3) {
      const auto& [a, b, c] =
          std::tie(run.triangles[i].position, run.triangles[i + 1].position, run.triangles[i + 2].position);
      // Half the cross product of two sides, made positive so that the winding does not matter.
      // For (0,0), (10,0), (10,10) it is 50, and two such triangles make a 10 by 10 sprite.
      area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
  }
  return area;
}

const Rect kLeft{{0, 0}, {10, 10}}, kMiddle{{20, 0}, {30, 10}}, kRight{{40, 0}, {50, 10}};

TEST(Batches, ASpriteJoinsAnEarlierRunOfItsTextureUnlessItOverlapsWhatCameBetween) {
  struct Case {
    std::string_view what;
    std::vector<Sprite> sprites;
    std::vector<std::pair<int, std::size_t>> runs;
  };
  // In the second case the last sprite spans 25 to 35 and meets kMiddle at 20 to 30. Joining the
  // first run would draw it underneath, so it needs a run of its own.
  const Case cases[] = {
      {"clear of what came between", {{1, kLeft}, {2, kMiddle}, {1, kRight}}, {{1, 2}, {2, 1}}},
      {"over what came between", {{1, kLeft}, {2, kMiddle}, {1, {{25, 0}, {35, 10}}}}, {{1, 1}, {2, 1}, {1, 1}}},
      {"over the run it joins", {{1, kLeft}, {1, {{5, 0}, {15, 10}}}, {2, kRight}}, {{1, 2}, {2, 1}}},
  };
  for (const Case& c : cases) EXPECT_EQ(Order(Gathered(c.sprites)), c.runs) << c.what;
}

TEST(Batches, ASpriteIsCutToItsClipAndItsPictureWithIt) {
  // The clip spans 50 to 150, which leaves the right half of the sprite. Its texture must be cut
  // alike: at x 50 the coordinate is 0.5, not 0.
  const auto runs = Gathered({{1, {{0, 0}, {100, 100}}}}, SDL_Rect{50, 0, 100, 100});
  EXPECT_FLOAT_EQ(AreaDrawn(runs, 1), 50 * 100);
  for (const SDL_Vertex& corner : runs.at(0).triangles) {
    EXPECT_GE(corner.position.x, 50);
    EXPECT_FLOAT_EQ(corner.tex_coord.x, corner.position.x / 100);
  }
}

TEST(Batches, NothingIsDrawnThatALaterOpaqueSpriteHidesOrThatIsClear) {
  const Rect wide{{0, 0}, {200, 100}}, cover{{50, 0}, {250, 100}};
  struct Case {
    std::string_view what;
    std::vector<Sprite> sprites;
    float underneath;  // the area drawn of texture 1
  };
  // The cover starts at 50, so a strip of 50 by 100 stays of the wide sprite. The clear middle
  // takes 100 by 50 out of 20000, which leaves 15000.
  const Case cases[] = {
      {"wholly under", {{1, {{60, 10}, {90, 40}}}, {2, cover, cover}}, 0},
      {"partly under a large one", {{1, wide}, {2, cover, cover}}, 50 * 100},
      {"under one that is drawn before", {{2, cover, cover}, {1, wide}}, 200 * 100},
      {"under one that is not opaque", {{1, wide}, {2, cover}}, 200 * 100},
      {"clear in its middle", {{1, wide, std::nullopt, Rect{{50, 25}, {150, 75}}}}, 200 * 100 - 100 * 50},
  };
  for (const Case& c : cases) EXPECT_FLOAT_EQ(AreaDrawn(Gathered(c.sprites), 1), c.underneath) << c.what;
}

}  // namespace
}  // namespace dravola
