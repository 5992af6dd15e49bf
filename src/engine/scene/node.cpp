/*
 * Keeps the scene tree consistent while nodes are added, moved, switched off and destroyed. Adopt
 * and SetActive end in RefreshEnabled, which carries the enabled state down the tree and calls the
 * hooks where it changes. Destroy marks a whole branch at once and leaves the freeing to the
 * stage. Routines and tweens go to the Scheduler with the node as their owner.
 */
#include "engine/scene/node.h"

#include "engine/scene/stage.h"

namespace dravola {

Node::~Node() {
  // Youngest first, so that a service can lean on those built before it to the very end.
  while (!children.empty()) {
    const auto youngest = std::move(children.back());
    children.pop_back();
  }
}

Node& Node::Adopt(std::unique_ptr<Node> child) {
  Node& adopted = *child;
  Insert(std::move(child));
  // Destroy marked only the children present at the time, so one that joins later is marked here.
  if (destroyed) adopted.MarkDestroyed();
  adopted.RefreshEnabled();
  return adopted;
}

void Node::SetParent(Node& newParent) {
  const Vec2 place = WorldPosition();
  // Nothing is refreshed between the two steps, so a move between enabled parents calls neither
  // OnDisable nor OnEnable. The node must have a parent.
  newParent.Adopt(Detach());
  SetWorldPosition(place);
}

void Node::Destroy() {
  if (destroyed) return;
  MarkDestroyed();
  // The descendants are marked by now, so a later Destroy on one of them returns early and queues
  // nothing.
  Stage::Instance().doomed.emplace_back(this);
}

void Node::DestroyChildren() {
  for (const auto& child : children) child->Destroy();
}

std::string Node::Path() const {
  const std::string above = parent ? parent->Path() : "";
  return above.empty() || name.empty() ? above + name : above + "/" + name;
}

void Node::SetDepth(int value) {
  // parent is read before Detach clears it. Insert, unlike Adopt, leaves the enabled state alone.
  if (std::exchange(depth, value) != value && parent != nullptr) parent->Insert(Detach());
}

void Node::SetActive(bool value) {
  if (std::exchange(active, value) == value) return;
  // Run accepts an active node that is not on the stage yet. RefreshEnabled sees no change there
  // and would not stop its routines.
  if (!value) StopRoutines();
  RefreshEnabled();
}

Transform Node::WorldTransform() const {
  return parent ? parent->WorldTransform() * LocalTransform() : LocalTransform();
}

void Node::SetWorldPosition(Vec2 place) { position = parent ? parent->WorldTransform().Inverse()(place) : place; }

void Node::Run(Routine routine, std::string key) {
  // Otherwise the routine is dropped before its body begins, since it starts suspended.
  if (IsActive() && !destroyed) Scheduler::Instance().Start(*this, std::move(routine), std::move(key));
}

void Node::StopRoutines(std::string_view key) { Scheduler::Instance().StopRoutines(*this, key); }
void Node::StopTweens(std::string_view key) { Scheduler::Instance().StopTweens(*this, key); }

Tween& Node::Animate(float seconds, Ease ease, std::function<void(float)> step) {
  return Scheduler::Instance().Start(*this, Tween(seconds, ease, std::move(step)));
}

Tween& Node::After(float seconds, std::function<void()> call) {
  return Animate(seconds, ease::Linear, nullptr).Then(std::move(call));
}

namespace {

// Starts from the value that the property has at the first step, so that delayed tweens can follow each other.
template <class T>
Tween& Glide(Node& node, T& property, T target, float seconds, Ease ease) {
  return node.Animate(seconds, ease, [&property, target, from = T(), begun = false](float t) mutable {
    if (!std::exchange(begun, true)) from = property;
    property = Lerp(from, target, t);
  });
}

}  // namespace

Tween& Node::MoveTo(Vec2 target, float seconds, Ease ease) { return Glide(*this, position, target, seconds, ease); }
Tween& Node::ScaleTo(float target, float seconds, Ease ease) {
  return Glide(*this, scale, Vec2(target), seconds, ease);
}
Tween& Node::RotateTo(float target, float seconds, Ease ease) { return Glide(*this, rotation, target, seconds, ease); }
Tween& Node::FadeTo(float target, float seconds, Ease ease) { return Glide(*this, alpha, target, seconds, ease); }

void Node::DestroyAfter(float seconds, Pace pace) {
  After(seconds, [this] { Destroy(); }).Paced(pace);
}

bool Node::Search(const std::function<bool(Node&)>& isFound) const {
  // Goes depth first, each node before its children. An inactive or destroyed node hides its whole
  // branch.
  return std::ranges::any_of(children, [&](const auto& child) {
    return child->active && !child->destroyed && (isFound(*child) || child->Search(isFound));
  });
}

void Node::Insert(std::unique_ptr<Node> child) {
  child->parent = this;
  // The child goes after siblings of the same depth: 0 joining {-1, 0, 2} lands third.
  const auto place = std::ranges::upper_bound(children, child->depth, {}, &Node::depth);
  children.insert(place, std::move(child));
}

std::unique_ptr<Node> Node::Detach() {
  auto& siblings = std::exchange(parent, nullptr)->children;
  const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
  // Taken out before the erase, which would otherwise delete this node.
  auto self = std::move(*place);
  siblings.erase(place);
  return self;
}

void Node::RefreshEnabled() {
  const bool now = active && parent != nullptr && parent->enabled;
  // If this node's state is unchanged, its children's is too, and the walk ends.
  if (std::exchange(enabled, now) == now) return;
  if (now) {
    if (!started) Stage::Instance().unstarted.emplace_back(this);
    OnEnable();
  } else {
    StopRoutines();
    OnDisable();
  }
  for (Node* child : ChildrenNow()) child->RefreshEnabled();
}

void Node::MarkDestroyed() {
  destroyed = true;
  StopRoutines();
  // Unlike switching a node off, which leaves its tweens running, destruction ends them as well.
  StopTweens();
  for (const auto& child : children) child->MarkDestroyed();
}

// For walks that call into the nodes, which may add children or reorder them.
std::vector<Node*> Node::ChildrenNow() const {
  std::vector<Node*> now;
  now.reserve(children.size());
  for (const auto& child : children) now.push_back(child.get());
  return now;
}

}  // namespace dravola
