// A seat at the counter, and the board beside it that shows its guest's orders and patience.
#pragma once

#include <array>

#include "game/ui/motion.h"

namespace dravola {

// The node stands where its guest does.
class SeatController : public Node {
 public:
  SeatController();

  // Shows the board, with a full bar and room for `dishCount` dishes.
  void Open(const Node& newGuest, int dishCount);
  // A seat is given away as soon as its guest gets up, so the next one may have the board before the last has gone.
  bool Shows(const Node& customer) const { return guest == &customer; }
  // Shrinks the board to the dishes that are left.
  void FitBoard(int dishCount);
  void ShowTick();
  void ShowHeart(bool isShown) { heartIcon.SetActive(isShown); }
  // "Appear" or "Disappear".
  void Play(std::string_view anim) { orderBoard.Play(anim); }
  void Close();

  // From 0 to 1.
  void UpdateWaitBar(float fillAmount);

  // Where dish `index` of `total`, at most three, stands.
  Node& GetProductPos(int index, int total) const;

  // On the canvas.
  Vec2 HeartPosition() const { return heartIcon.WorldPosition(); }
  Vec2 ComboPosition() const { return orderBoard.WorldPosition() - Vec2{0, 190}; }
  Rect BoardArea() const { return frame.WorldTransform().Bounds(frame.Area()); }

 private:
  void SetHeight(float height);

  Motion& orderBoard;
  Node& centre;
  Image& frame;
  Image& backBar;
  Image& frontBar;
  Image& heartIcon;
  Image& tickIcon;
  std::array<Node*, 5> productsPos{};
  const Node* guest = nullptr;
};

}  // namespace dravola
