// The game's look: colours, text styles, button faces, and what is drawn over what.
#pragma once

#include <string_view>

#include "engine/text/text_layout.h"

namespace dravola::theme {

inline constexpr Color kInk = Color::Rgb(0x4a2616);
inline constexpr Color kSoftInk = Color::Rgb(0x94643e);
inline constexpr Color kGold = Color::Rgb(0xffe566);
inline constexpr Color kGood = Color::Rgb(0x3f9a1c);
inline constexpr Color kBad = Color::Rgb(0xde3f3a);
inline constexpr Color kDim = Color::Rgb(0x24100a, 0.8f);

// White with the dark outline, for anything that stands on colour.
inline constexpr TextStyle kTitle{64, kWhite, 0.11f, kInk};
inline constexpr TextStyle kButtonText = kTitle.Sized(46);
inline constexpr TextStyle kCaption = kTitle.Sized(34);
// Dark, for cream and white.
inline constexpr TextStyle kFigure{54, kInk};
inline constexpr TextStyle kBody{40, kInk};
inline constexpr TextStyle kNote{30, kSoftInk};

struct ButtonLook {
  std::string_view face;
  std::string_view roundFace;
};

inline constexpr ButtonLook kGo{"ui/button_green", "ui/round_green"};
inline constexpr ButtonLook kVideo{"ui/button_orange", "ui/round_orange"};
inline constexpr ButtonLook kNeutral{"ui/button_blue", "ui/round_blue"};
inline constexpr ButtonLook kStop{"ui/button_red", "ui/round_red"};

inline constexpr Vec2 kButtonSize{340, 110};

// Depths among the children of a scene's root. The scene's own world stays below the first.
inline constexpr int kHudDepth = 100;
inline constexpr int kPopupDepth = 200;
inline constexpr int kWalletDepth = 250;  // balances that must stay readable over a pop-up
inline constexpr int kPropDepth = 300;
inline constexpr int kHintDepth = 400;

}  // namespace dravola::theme
