/*
 * Checks how pictures and glyphs are spread over SDL textures, and when a picture is loaded again
 * at another scale. Each test opens a frame with BeginFrame, whose argument limits the time for
 * loading, and then asks Of for what it would draw.
 */
#include "hosts/desktop/media/textures.h"

#include "app/game.h"
#include "support/game_test.h"

namespace dravola {
namespace {

// Textures on SDL's software renderer, which needs no display.
class TexturesTest : public GameTest {
 protected:
  // The textures need the assets and fonts of a running game, and members are made before this
  // body runs. They are therefore optional and filled in after the launch.
  TexturesTest() {
    LaunchEmpty();
    textures.emplace(renderer.get(), static_cast<DiskAssets&>(Assets::Instance()), game->App().fonts);
  }

  // The order of these members matters: the renderer draws into the canvas and the textures belong
  // to the renderer, and destruction runs the other way round.
  Surface canvas{SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32)};
  SdlPointer<SDL_Renderer, SDL_DestroyRenderer> renderer{SDL_CreateSoftwareRenderer(canvas.get())};
  std::optional<Textures> textures;
};

TEST_F(TexturesTest, SmallPicturesAndGlyphsShareATextureAndABackdropHasItsOwn) {
  textures->BeginFrame(std::nullopt);
  const auto& coin = textures->Of(*Pictures::Instance().Get("icons/coin"), 1, false);
  const auto& star = textures->Of(*Pictures::Instance().Get("icons/star"), 1, false);
  const auto& glyph = textures->Of(U'A', 40, 0);
  const auto& backdrop = textures->Of(*Pictures::Instance().Get("loading/picture_0"), 1, false);
  ASSERT_NE(coin.texture, nullptr);
  EXPECT_EQ(star.texture, coin.texture);
  EXPECT_EQ(glyph.texture, coin.texture);
  EXPECT_NE(star.uvs, coin.uvs);
  EXPECT_NE(backdrop.texture, coin.texture);
  EXPECT_EQ(backdrop.uvs, (Rect{{0, 0}, {1, 1}}));
  EXPECT_TRUE(backdrop.IsOpaque());
}

TEST_F(TexturesTest, APictureKeepsItsOldSizeUntilItIsReadyAtTheNewOne) {
  const Picture& backdrop = *Pictures::Instance().Get("loading/picture_0");
  textures->BeginFrame(std::nullopt);
  const SDL_Texture* large = textures->Of(backdrop, 1, false).texture;
  ASSERT_NE(large, nullptr);
  // A frame with no time left to load in.
  textures->BeginFrame(std::chrono::milliseconds(-1));
  // With the time already used up, half scale still gives the full-size texture rather than none.
  // Only the next frame, which has no limit, may load the small one.
  EXPECT_EQ(textures->Of(backdrop, 0.5f, false).texture, large);
  textures->BeginFrame(std::nullopt);
  const SDL_Texture* small = textures->Of(backdrop, 0.5f, false).texture;
  EXPECT_NE(small, nullptr);
  EXPECT_NE(small, large);
}

}  // namespace
}  // namespace dravola
