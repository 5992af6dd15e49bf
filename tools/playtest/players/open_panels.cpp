#include "playtest/players/open_panels.h"

#include "engine/scene/stage.h"
#include "game/ui/popup.h"

namespace dravola {
namespace {

bool IsLeaving(const UIView& panel) {
  const auto* popup = dynamic_cast<const Popup*>(&panel);
  return popup != nullptr && popup->IsClosing();
}

// As the draw list is made: the children of negative depth, the node itself, then the others.
void Collect(const Node& node, std::vector<const UIView*>& panels) {
  if (!node.IsActiveSelf() || node.IsDestroyed()) return;
  auto child = node.Children().begin();
  for (; child != node.Children().end() && (*child)->Depth() < 0; ++child) Collect(**child, panels);
  if (const auto* panel = dynamic_cast<const UIView*>(&node); panel != nullptr && !IsLeaving(*panel)) {
    panels.push_back(panel);
  }
  for (; child != node.Children().end(); ++child) Collect(**child, panels);
}

}  // namespace

std::vector<const UIView*> OpenPanels() {
  std::vector<const UIView*> panels;
  Collect(Stage::Instance().Root(), panels);
  return panels;
}

}  // namespace dravola
