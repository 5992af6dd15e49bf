// A speech bubble that explains a control. The next press, wherever it lands, takes it away.
#pragma once

#include "engine/scene/node.h"
#include "engine/text/text.h"

namespace dravola {

class TooltipController : public Node {
 public:
  // Above the control. An empty `icon` leaves all the room to the description.
  static void Show(Node& control, Text description, std::string_view icon = {});

  TooltipController(Node& control, Text description, std::string_view icon);

 private:
  void Update() override;

  Handle<Node> control;
};

}  // namespace dravola
