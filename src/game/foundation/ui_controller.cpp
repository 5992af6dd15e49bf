/*
 * Keeps the open panels as a stack, bottom first, and sends the back key to the top one. Entries
 * come with a panel through Register, or as a bare type through PushUitoStack. A panel may be
 * destroyed without unregistering, so the readers skip stale entries, and the code that acts on
 * the top entry erases them first.
 */
#include "game/foundation/ui_controller.h"

#include "engine/core/log.h"
#include "engine/scene/input.h"
#include "engine/scene/stage.h"

namespace dravola {
bool IsOverTheScenes(const Node& node) {
  const Node& services = Stage::Instance().Services();
  for (const Node* above = &node; above != nullptr; above = above->Parent()) {
    if (above == &services) return true;
  }
  return false;
}

void UIController::Register(UIType type, UIView& panel) {
  Unregister(panel);
  // A scene's panel that opens while such a sheet shows lies under it, so it comes after the sheet for the back key
  // too: the key never closes a panel that the player cannot see.
  auto at = uiStack.end();
  if (!IsOverTheScenes(panel)) {
    // With a scene panel A under a sheet S, a new scene panel B goes between them: A, B, S. The
    // walk down stops at a stale entry or one without a panel, since neither can be told to lie
    // over the scenes.
    while (at != uiStack.begin()) {
      const Entry& below = *std::prev(at);
      if (below.IsStale() || !below.panel || !IsOverTheScenes(**below.panel)) break;
      --at;
    }
  }
  uiStack.insert(at, {type, panel});
}

void UIController::Unregister(const UIView& panel) {
  std::erase_if(uiStack, [&panel](const Entry& entry) { return entry.panel && entry.panel->Get() == &panel; });
}

void UIController::PushUitoStack(UIType type) {
  if (canBack) uiStack.push_back({type, std::nullopt});
}

void UIController::PopUiOutStack() {
  // Otherwise the pop could take the entry of a destroyed panel and leave the live one on the
  // stack.
  DropStaleEntries();
  if (canBack && !uiStack.empty()) uiStack.pop_back();
}

void UIController::ClearStack() {
  uiStack.clear();
  log::Info("The back-stack is cleared");
}

UIType UIController::GetCurrentUi() const {
  const std::vector<UIType> stack = Stack();
  return stack.empty() ? UIType::none : stack.back();
}

std::vector<UIType> UIController::Stack() const {
  std::vector<UIType> types;
  for (const Entry& entry : uiStack) {
    if (!entry.IsStale()) types.push_back(entry.type);
  }
  return types;
}

std::vector<const UIView*> UIController::Panels() const {
  std::vector<const UIView*> panels;
  for (const Entry& entry : uiStack) {
    if (!entry.IsStale()) panels.push_back(entry.panel ? entry.panel->Get() : nullptr);
  }
  return panels;
}

void UIController::HandleBackKey(const Node& driver, std::function<void()> withNothingOpen) {
  Input::Instance().back.Connect(driver, [this, withNothingOpen = std::move(withNothingOpen)] {
    if (!canBack) return;
    DropStaleEntries();
    // The key only asks the panel to close; its entry stays until the panel unregisters or is
    // destroyed. A bare entry on top takes the key and nothing happens. The handle is copied
    // because OnHide may change the stack.
    if (uiStack.empty()) {
      withNothingOpen();
    } else if (const auto top = uiStack.back().panel) {
      (*top)->OnHide();
    }
  });
}

void UIController::DropStaleEntries() { std::erase_if(uiStack, std::mem_fn(&Entry::IsStale)); }

}  // namespace dravola
