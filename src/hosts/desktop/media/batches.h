// Gathers a frame's sprites into runs that the renderer draws at one go: each run has one texture and one way of
// blending. Each change between runs costs the renderer far more than a small sprite's pixels, so a sprite joins an
// earlier run of its texture whenever nothing drawn since then overlaps it: the pixels come out the same as in the
// draw list's order, since only what overlaps depends on the order. Sprites are cut to their clip here, so that a
// change of clip does not end a run either.
//
// Drawing a pixel costs the renderer about as much as a small sprite's change of texture, so nothing is drawn that a
// later opaque sprite hides: what lies wholly under one is dropped, and what lies partly under a large one is cut
// around it.
#pragma once

#include <SDL.h>

#include <array>
#include <optional>
#include <vector>

#include "engine/core/geometry.h"

namespace dravola {

class Batches {
 public:
  // How far back a sprite looks for a run to join.
  static constexpr std::size_t kLookBack = 48;
  // How many of the largest opaque sprites are looked for over each sprite.
  static constexpr std::size_t kCovers = 6;

  struct Key {
    SDL_Texture* texture;  // null for plain colour
    SDL_BlendMode blend;

    bool operator==(const Key&) const = default;
  };

  struct Run {
    Key key;
    std::vector<SDL_Vertex> triangles;
    std::vector<Rect> areas;  // in window pixels, one a piece of a sprite
    Rect bounds;              // of them all
  };

  // A quad, corners in order around it and all of one colour, drawn only inside `clip`. `hides` is where it is
  // opaque, in window pixels, and `isClear` where it is wholly transparent.
  void Add(const Key& key, const std::array<SDL_Vertex, 4>& corners, const SDL_Rect& clip,
           std::optional<Rect> hides = std::nullopt, std::optional<Rect> isClear = std::nullopt);
  // The runs of all that was added, which is then cleared.
  const std::vector<Run>& Gather();

 private:
  struct Sprite {
    Key key;
    std::array<SDL_Vertex, 4> corners;
    Rect shape;                   // the corners' bounds
    std::optional<Rect> hides;    // shrunk to whole pixels
    std::vector<SDL_Rect> clips;  // the pieces it is drawn in
  };

  static void Cut(Sprite& sprite, const Rect& cover);
  void Place(const Sprite& sprite, const SDL_Rect& clip);
  Run& RunFor(const Key& key, const Rect& area);

  std::vector<Sprite> sprites;
  std::vector<Run> runs;
  std::vector<SDL_Vertex> cut;
};

}  // namespace dravola
