// How a restaurant or a zone is shown while it waits for keys, on the map and in the pop-ups.
#pragma once

#include "engine/text/label.h"

namespace dravola {

// A key, and the keys that the player has of those that are wanted.
class KeyCounter : public Node {
 public:
  explicit KeyCounter(int keysWanted);
};

inline constexpr Vec2 kPlaceBoardSize{1180, 680};

// Each fills a board of kPlaceBoardSize: the place on the left, words on the right.
void AddLockedPlace(Node& body, std::string_view picture, int keysWanted);
void AddOpenPlace(Node& body, std::string_view picture, Text message);

}  // namespace dravola
