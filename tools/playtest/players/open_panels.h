// The panels on the screen, in the order in which the stage draws them. The back-stack must agree with it.
#pragma once

#include <vector>

namespace dravola {

class Node;
class UIView;

// Every active panel but the pop-ups on their way out, bottom first: by depth, then by age, as the stage draws.
std::vector<const UIView*> OpenPanels();

// Whether it is one of the sheets that stand in for the outside world (an advert, the store), which lie over the
// scenes and outlive them.
bool IsOverTheScenes(const Node& node);

}  // namespace dravola
