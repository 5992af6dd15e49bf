// Turns a draw list into pixels, with SDL's renderer.
#pragma once

#include "engine/draw/draw_list.h"
#include "engine/scene/viewport.h"
#include "hosts/desktop/media/batches.h"
#include "hosts/desktop/media/textures.h"

namespace dravola {

// Keeps its textures, view, clip and batches from one frame to the next, and only borrows the
// renderer, the assets and the fonts. The textures are made with that renderer, so a Painter has
// to be destroyed before the renderer is, and its assets and fonts must outlive it.
class Painter {
 public:
  Painter(SDL_Renderer* renderer, const DiskAssets& assets, Fonts& fonts)
      : renderer(renderer), textures(renderer, assets, fonts) {}

  // See Textures::BeginFrame for `timeToLoad`.
  void Paint(const DrawList& list, const Viewport& viewport, std::optional<std::chrono::milliseconds> timeToLoad);

 private:
  const Textures::Sprite& SpriteOf(const Quad& quad, const DrawCommand& command);
  void Paint(const Quad& quad, const DrawCommand& command);
  void Paint(const TextRun& run, const DrawCommand& command);
  void Submit(const Textures::Sprite* sprite, const Quad& quad, Color color);

  SDL_Renderer* renderer;
  Textures textures;
  Viewport view;
  SDL_Rect clip{};
  Batches batches;
};

}  // namespace dravola
