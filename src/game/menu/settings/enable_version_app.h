// The label with the app's version and the player's paying class. Showing it also reports that class to analytics.
#pragma once

#include "engine/text/label.h"

namespace dravola {

class EnableVersionApp : public Label {
 public:
  explicit EnableVersionApp(TextStyle style) : Label(Text(), style, Vec2{360, 44}) {}

 private:
  void Start() override;
};

}  // namespace dravola
