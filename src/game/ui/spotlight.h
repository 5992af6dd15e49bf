// The look of every hint: the screen dims but for a hole over one control, a hand points at it, and the chef
// says one short sentence from wherever she is out of the way.
#pragma once

#include "engine/draw/image.h"
#include "engine/text/text.h"

namespace dravola {

class Spotlight : public Node {
 public:
  // Where on the canvas the hole is. It is asked every frame, so the hole follows a control that moves.
  using Aim = std::function<Rect()>;
  enum class Takes { TapInHole, TapAnywhere };

  // Aims at a node's tap area, or at `size` about the node when it has none.
  static Aim At(Node& control, Vec2 size = {160, 160});

  // With no aim there is no hole and no hand. `onTap` runs once; the spotlight's owner then destroys it.
  Spotlight(Aim aim, Text sentence, Takes takes, std::function<void()> onTap);

  // Shows a picture beside the sentence: what is returned is a place of 150 x 150 in the speech bubble.
  Node& Illustration();

  void Draw(const Pen& pen) const override;

  // When it is set, a tap counts only if this answers true.
  std::function<bool()> acceptsTap;

 private:
  void Start() override;
  void Update() override { Follow(); }
  void Follow();

  Aim aim;
  Text sentence;
  Takes takes;
  Node& tapTarget;
  Node& hand;
  Node& speech;
  Node* illustration = nullptr;
  Rect hole;
};

}  // namespace dravola
