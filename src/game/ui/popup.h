// The frame that all pop-ups share. A panel says what it holds; the frame dims the screen, keeps taps from what
// lies under it, sounds, plays "Appear" and "Disappear", and keeps the panel on the back-stack while it shows.
// It runs in real time, so it also works over a frozen level.
//
// A pop-up that is open already is not opened again: one of the same class, name and back-stack entry that comes
// while the first is open, and not closing, goes at once, unseen and off the back-stack, and never runs OnOpen. It
// raises `closed` in the next frame, so that a caller who waits for it goes on.
//
// The one that opens last is drawn on top of those that are open, as it is the top of the back-stack.
#pragma once

#include "engine/core/signal.h"
#include "engine/scene/stage.h"
#include "game/foundation/ui_controller.h"
#include "game/ui/button.h"
#include "game/ui/motion.h"

namespace dravola {

class Popup : public UIView {
 public:
  // The first call counts. From then on no tap reaches the panel's buttons, however fast it comes.
  void Close();
  bool IsClosing() const { return closing; }

  // The back key and the close button. A panel with more to do on closing overrides it.
  void OnHide() override { Close(); }

  // Raised when it begins to close, once it has left the back-stack.
  Signal<> closed;

 protected:
  // Every pop-up is on the back-stack, a panel with no type of its own under UIType::none; the back key reaches
  // it before anything under it. This one has no board: the panel draws its own in Body().
  Popup(std::string name, UIType type);
  // A wooden board of `size` with the title on a ribbon. The ribbon covers the top 100 pixels of the board and
  // the row of buttons the bottom 70; the frame is 40 wide.
  Popup(std::string name, UIType type, Text title, Vec2 size);

  // Centred on the screen.
  Motion& Body() const { return body; }
  // Null without a board.
  Label* Title() const { return title; }

  // Joins the row of buttons on the board's bottom edge.
  TextButton& AddButton(std::string name, Text text, theme::ButtonLook look, std::function<void()> action);
  // Centres the row again, after one of its buttons was shown or hidden.
  void ArrangeButtons();
  // On the board's top right corner. It calls OnHide.
  Button& AddCloseButton();

  void OnEnable() override;
  // Runs once, when the frame has let the panel open. What a panel does by showing (holding the back key, stopping
  // time, storing when it was seen, logging an offer) belongs here rather than in its constructor, so that a copy
  // that is not opened does none of it; and what undoes it asks HasOpened first.
  virtual void OnOpen() {}
  // False for a copy that was not opened over its open twin, and before it is on the stage.
  bool HasOpened() const { return hasOpened; }

  // How long the panel lives after it is closed.
  float closeSeconds = 0.2f;
  // For pop-ups of which each holds something of its own, such as a reward: several may be open at once.
  bool isOneOfMany = false;

 private:
  bool IsOpenAlready() const;
  void Refuse();
  void ComeToTheTop();

  UIType type;
  Veil& dimmer;
  Motion& body;
  Vec2 boardSize{};
  Label* title = nullptr;
  std::vector<Node*> buttons;
  bool closing = false;
  bool wasChecked = false;
  bool hasOpened = false;
};

// Opens a pop-up over the active scene.
template <class Panel, class... Args>
Panel& ShowPopup(Args&&... args) {
  return ActiveScene().Add<Panel>(std::forward<Args>(args)...);
}

// A pop-up is showing, or still closing.
bool IsAnyPopupUp();

// The pop-ups that a screen opens by itself come one at a time: each opens only once the last has gone. This runs
// `show` at once when no pop-up is up, and otherwise in `owner`'s time, when they have all gone; if another has
// opened first by then, it waits for that one too.
void WhenNoPopupIsUp(Node& owner, std::function<void()> show);

// The pop-up of this class that is showing and not yet closing, or null.
template <class Panel>
Panel* FindOpenPopup() {
  for (Panel* panel : FindAllOnStage<Panel>()) {
    if (!panel->IsClosing()) return panel;
  }
  return nullptr;
}

}  // namespace dravola
