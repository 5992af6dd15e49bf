/*
 * Runs the frame and ends the lives of nodes. The unstarted and doomed queues are drained in
 * rounds, so what is queued during a round is still handled in the same call.
 */
#include "engine/scene/stage.h"

namespace dravola {

Stage::Stage(std::uint64_t seed)
    : chance(seed), flourish(~seed), sceneHolder(root.Add()), services(root.Add()), scenes(sceneHolder), input(root) {
  root.enabled = sceneHolder.enabled = services.enabled = true;
}

Stage::~Stage() {
  sceneHolder.DestroyChildren();
  BuryDestroyed();
  // One at a time from the back: a service being torn down can still reach those added before it.
  while (!services.children.empty()) {
    services.children.back()->Destroy();
    BuryDestroyed();
  }
}

void Stage::Step(float seconds) {
  time.Advance(seconds);
  input.Deliver();
  StartNewNodes();

  updating.clear();
  CollectEnabled(root);
  // Updates work from a list made beforehand, so the flags are checked again: an earlier Update
  // may have disabled or destroyed a node further on.
  for (Node* node : updating) {
    if (node->enabled && node->started && !node->destroyed) node->Update();
  }
  scheduler.Advance();

  BuryDestroyed();
  scenes.CarryOutRequests([this] { BuryDestroyed(); });
  StartNewNodes();
}

void Stage::StartNewNodes() {
  while (!unstarted.empty()) {
    for (const Handle<Node>& node : std::exchange(unstarted, {})) {
      if (node && node->enabled && !node->destroyed && !std::exchange(node->started, true)) node->Start();
    }
  }
}

void Stage::CollectEnabled(Node& node) {
  updating.push_back(&node);
  for (const auto& child : node.children) {
    if (child->enabled) CollectEnabled(*child);
  }
}

void Stage::BuryDestroyed() {
  scheduler.Sweep();
  while (!doomed.empty()) {
    for (const Handle<Node>& handle : std::exchange(doomed, {})) {
      Node* node = handle.Get();
      if (node == nullptr) continue;
      node->SetActive(false);
      // The whole subtree gets OnDestroy before EndLife reaches any of it.
      TakeLeave(*node);
      Expire(*node);
      scheduler.Sweep();
      node->Detach();
    }
  }
}

void Stage::TakeLeave(Node& node) {
  node.OnDestroy();
  for (Node* child : node.ChildrenNow()) TakeLeave(*child);
}

void Stage::Expire(Node& node) {
  node.EndLife();
  for (const auto& child : node.children) Expire(*child);
}

}  // namespace dravola
