// A thing in the scene tree: it has a pose, owns its children, routines and tweens, and may draw and take taps.
//
// Its life: the constructor is the creation step, where it builds its children (it has no parent yet).
// OnEnable runs whenever it becomes active on the stage. Start runs once, later, before its first Update and
// never inside the call that created it. Destroy takes effect at the end of the frame.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/core/lifetime.h"
#include "engine/motion/routine.h"
#include "engine/motion/tween.h"

namespace dravola {

struct Pen;

class Node : public Trackable {
 public:
  explicit Node(std::string name = {}) : name(std::move(name)) {}
  virtual ~Node();

  // Named nodes make up the paths by which scripts and tests tap: "settings/close".
  std::string name;

  // The pose, relative to the parent. Tint, alpha and grey carry to the children.
  Vec2 position{};
  Vec2 scale{1, 1};
  float rotation = 0;  // degrees, clockwise
  float alpha = 1;
  Color tint;
  bool grey = false;

  // In the node's own coordinates. With a tap area it takes the pointer from all that is drawn under it.
  std::optional<Rect> tapArea;
  // Outside this rectangle nothing of the node or its children is drawn or tapped.
  std::optional<Rect> clip;

  // The tree

  template <class T = Node, class... Args>
  T& Add(Args&&... args) {
    auto child = std::make_unique<T>(std::forward<Args>(args)...);
    return static_cast<T&>(Adopt(std::move(child)));
  }

  template <class T = Node, class... Args>
  T& AddAt(Vec2 place, Args&&... args) {
    auto child = std::make_unique<T>(std::forward<Args>(args)...);
    child->position = place;
    return static_cast<T&>(Adopt(std::move(child)));
  }

  Node& Adopt(std::unique_ptr<Node> child);
  // Moves the node under another parent, keeping its place on the canvas.
  void SetParent(Node& newParent);
  void Destroy();
  void DestroyChildren();

  Node* Parent() const { return parent; }
  // In drawing order: by depth, then by age.
  const std::vector<std::unique_ptr<Node>>& Children() const { return children; }
  // The names of the node and its named ancestors, joined by "/".
  std::string Path() const;

  int Depth() const { return depth; }
  // Siblings of greater depth are drawn on top; a child of negative depth goes behind its parent.
  void SetDepth(int value);

  // An inactive node, with its children, is not drawn, updated, tapped or found, and its routines end.
  void SetActive(bool value);
  bool IsActiveSelf() const { return active; }
  bool IsActive() const { return active && (parent == nullptr || parent->IsActive()); }
  bool IsDestroyed() const { return destroyed; }

  // The first active descendant of this type, and of this name when one is given.
  template <class T = Node>
  T* Find(std::string_view wanted = {}) const {
    T* found = nullptr;
    Search([&](Node& node) { return (wanted.empty() || node.name == wanted) && (found = dynamic_cast<T*>(&node)); });
    return found;
  }

  template <class T>
  std::vector<T*> FindAll() const {
    std::vector<T*> found;
    Search([&](Node& node) {
      if (auto* match = dynamic_cast<T*>(&node)) found.push_back(match);
      return false;
    });
    return found;
  }

  // Places

  void SetScale(float uniform) { scale = {uniform, uniform}; }
  Transform LocalTransform() const { return Transform::Of(position, rotation, scale); }
  Transform WorldTransform() const;
  Vec2 WorldPosition() const { return WorldTransform().origin; }
  void SetWorldPosition(Vec2 place);
  // The tap area on the canvas; the node's position alone when it has none.
  Rect WorldTapArea() const { return WorldTransform().Bounds(tapArea.value_or(Rect{})); }

  // Time

  // Runs the routine at once, up to its first wait; nothing happens on an inactive node. With a key it takes
  // the place of the node's routine of that key.
  void Run(Routine routine, std::string key = {});
  // Without a key these stop all of the node's own.
  void StopRoutines(std::string_view key = {});
  void StopTweens(std::string_view key = {});

  // Tweens and delayed calls go on while the node is inactive, and end when it is destroyed.
  Tween& Animate(float seconds, Ease ease, std::function<void(float)> step);
  Tween& After(float seconds, std::function<void()> call);
  Tween& MoveTo(Vec2 target, float seconds, Ease ease = ease::OutQuad);
  Tween& ScaleTo(float target, float seconds, Ease ease = ease::OutQuad);
  Tween& RotateTo(float target, float seconds, Ease ease = ease::OutQuad);
  Tween& FadeTo(float target, float seconds, Ease ease = ease::Linear);
  void DestroyAfter(float seconds, Pace pace = Pace::Scaled);

  // The pointer, for a node with a tap area

  // False for what only keeps taps from the things under it.
  virtual bool IsTarget() const { return true; }
  virtual void OnPress(Vec2 /*canvasPoint*/) {}
  // Follows every press, however it ends.
  virtual void OnRelease() {}
  // Pressed and let go on the node, with no drag in between.
  virtual void OnTap() {}
  // A drag or a turn of the wheel goes to the nearest of the pressed node and its ancestors that takes drags.
  virtual bool TakesDrags() const { return false; }
  virtual void OnDrag(Vec2 /*canvasFrom*/, Vec2 /*canvasTo*/) {}
  virtual void OnDragEnd() {}
  virtual void OnWheel(float /*notches*/) {}

  // Adds the node's own picture to the frame; its children draw themselves.
  virtual void Draw(const Pen& /*pen*/) const {}

 protected:
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void Start() {}
  virtual void Update() {}
  // At the end of the frame, while the whole tree is still there.
  virtual void OnDestroy() {}

 private:
  friend class Stage;

  bool Search(const std::function<bool(Node&)>& isFound) const;
  void Insert(std::unique_ptr<Node> child);
  std::unique_ptr<Node> Detach();
  void RefreshEnabled();
  void MarkDestroyed();
  std::vector<Node*> ChildrenNow() const;

  Node* parent = nullptr;
  std::vector<std::unique_ptr<Node>> children;
  int depth = 0;
  bool active = true;
  bool enabled = false;  // active, and on the stage
  bool started = false;
  bool destroyed = false;
};

}  // namespace dravola
