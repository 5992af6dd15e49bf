// The layout that the pages of a restaurant's panel share: a scrolling list on the left, and beside it the details
// of what is selected there. Places are relative to the centre of the board.
#pragma once

#include "engine/widgets/scroll_view.h"

namespace dravola::page {

// As high as fits under the balance bar.
inline constexpr Vec2 kBoardSize{1600, 900};
inline constexpr float kBoardDrop = 76;

inline constexpr Vec2 kListCentre{-318, 18};
inline constexpr Vec2 kListSize{850, 730};
inline constexpr Vec2 kSideCentre{440, 18};

// Relative to the centre of the side.
inline constexpr Vec2 kHeading{0, -325};
inline constexpr Vec2 kHeadingBox{560, 70};
inline constexpr Vec2 kMainButton{0, 305};
inline constexpr Vec2 kMainButtonSize{400, 124};

// The list, in its frame.
ScrollView& AddList(Node& page, std::string name);
// Lays a tiling picture under all that the list holds, once its length is known.
void Paper(ScrollView& list, std::string_view picture);

}  // namespace dravola::page
