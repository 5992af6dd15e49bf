// The back-stack: which panels are open, so that the back key closes the one on top.
#pragma once

#include "engine/scene/service.h"
#include "game/foundation/ui_type.h"

namespace dravola {

class UIView : public Node {
 public:
  using Node::Node;

  // A request to close; the back key's.
  virtual void OnHide() {}
};

// Whether it is one of what outlives scenes, such as an advert or the store's sheet, which are drawn over every scene.
bool IsOverTheScenes(const Node& node);

class UIController : public Service<UIController> {
 public:
  // A panel's own way on and off the stack. These work whatever CanBack says, list a panel once, and never touch
  // another panel's entry.
  void Register(UIType type, UIView& panel);
  void Unregister(const UIView& panel);

  // These act only while CanBack is true.
  void PushUitoStack(UIType type);
  void PopUiOutStack();

  void ClearStack();
  int StackLenght() const { return static_cast<int>(Stack().size()); }
  UIType GetCurrentUi() const;
  // Bottom first.
  std::vector<UIType> Stack() const;
  // The panel of each entry, as Stack() lists them; null for an entry that was pushed without one.
  std::vector<const UIView*> Panels() const;

  // Hints, tutorials and banners hold the back key by switching this off.
  bool CanBack() const { return canBack; }
  void SetCanBack(bool value) { canBack = value; }

  // Gives the back key to a scene's driver for as long as it lives: the key closes the top panel, and calls
  // `withNothingOpen` when there is none.
  void HandleBackKey(const Node& driver, std::function<void()> withNothingOpen);

 private:
  struct Entry {
    UIType type;
    std::optional<Handle<UIView>> panel;

    bool IsStale() const { return panel && (!*panel || (*panel)->IsDestroyed()); }
  };

  void DropStaleEntries();

  std::vector<Entry> uiStack;
  bool canBack = true;
};

}  // namespace dravola
