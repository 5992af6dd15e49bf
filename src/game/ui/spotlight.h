// The look of every hint: the screen dims but for a hole over one control, a hand points at it, and the chef
// says one short sentence from wherever she is out of the way.
#pragma once

#include "engine/core/signal.h"
#include "engine/draw/image.h"
#include "engine/text/text.h"

namespace dravola {

class Spotlight : public Node {
 public:
  struct Aim {
    Aim() = default;
    Aim(std::nullptr_t) {}
    template <std::invocable Where>
    Aim(Where where) : where(std::move(where)) {}

    explicit operator bool() const { return static_cast<bool>(where); }

    // Where on the canvas the hole is. It is asked every frame, so the hole follows a control that moves.
    std::function<Rect()> where;
    // What the hole is over, when it is a control, and the part of it that must be seen when it has no tap area:
    // in its own coordinates.
    std::optional<Handle<Node>> control;
    Rect area;
  };
  enum class Takes { TapInHole, TapAnywhere };

  // Aims at a node's tap area, or at `size` about the node when it has none. Before the spotlight shows, the node
  // is scrolled into view.
  static Aim At(Node& control, Vec2 size = {160, 160});

  // Whether a pop-up lies over the control, such that a spotlight on it would lie over the pop-up. One that is closing
  // counts until it has gone, as it still keeps taps from what is under it; one that holds the control does not.
  static bool IsUnderPopup(const Node& control);

  // With no aim there is no hole and no hand. `onTap` runs once; the spotlight's owner then destroys it.
  Spotlight(Aim aim, Text sentence, Takes takes, std::function<void()> onTap);

  // Raised once, should the control it aims at go, or be out of view, or inactive, for a second together. The owner
  // then ends the spotlight without doing what a tap would.
  Signal<> lost;

  // Shows a picture beside the sentence: what is returned is a place of 150 x 150 in the speech bubble.
  Node& Illustration();

  void Draw(const Pen& pen) const override;

  // When it is set, a tap counts only if this answers true.
  std::function<bool()> acceptsTap;

 private:
  void Start() override;
  void Update() override { Follow(); }
  void Follow();
  // Whether the control it aims at, which is there, can be seen, if need be after scrolling it back into view.
  bool KeepsControlInView();

  Aim aim;
  Text sentence;
  Takes takes;
  Node& tapTarget;
  Node& hand;
  Node& speech;
  Node* illustration = nullptr;
  Rect hole;
  std::optional<double> outOfViewSince;
  bool isLost = false;
};

}  // namespace dravola
