// A bar that fills from the left, with a caption on it.
#pragma once

#include "engine/draw/image.h"
#include "engine/text/label.h"

namespace dravola {

class ProgressBar : public Node {
 public:
  explicit ProgressBar(Vec2 size, std::string_view fillPicture = "ui/bar_green");

  float Fill() const { return fill.fillAmount; }
  // From 0 to 1; anything beyond stops at the ends.
  void SetFill(float share);
  void SetCaption(Text text) { caption.SetText(std::move(text)); }
  // Fills it by `count` of `goal`, and says so.
  void SetCount(int count, int goal);

 private:
  Image& fill;
  Label& caption;
};

}  // namespace dravola
