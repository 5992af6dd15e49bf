// The walks of the gallery: each plays one stretch of the game in a process of its own and takes its pictures.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "playtest/gallery/camera.h"

namespace dravola::gallery {

struct Walk {
  std::string name;
  std::function<void(Camera&)> play;
};

// Read before any game runs in this process.
std::vector<Walk> Walks();

}  // namespace dravola::gallery
