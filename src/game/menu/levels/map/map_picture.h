// Each event restaurant has a sheet of its own, with the same pictures as the ordinary level map's.
#pragma once

#include <string>

#include "game/foundation/catalogue/level_id.h"

namespace dravola {

inline std::string MapPicture(int chapter, const std::string& picture) {
  return (IsEventChapter(chapter) ? "event_restaurants/r" + std::to_string(chapter) : "levelmap") + "/" + picture;
}

}  // namespace dravola
