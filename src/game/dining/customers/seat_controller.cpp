#include "game/dining/customers/seat_controller.h"

namespace dravola {
namespace {

// The board stands on the counter to the right of its guest, and grows upwards with the order.
constexpr Vec2 kBoardFoot{206, -10};
constexpr float kBoardWidth = 166;
constexpr float kDishPitch = 92;
constexpr float kBoardMargin = 36;
constexpr float kDishX = -16;
constexpr float kBarX = 57;
constexpr float kBarWidth = 24;
constexpr float kBarMargin = 40;
// The frame's picture has its shadow along the bottom, so its face is this far above its middle.
constexpr float kFaceY = -3;

constexpr float kPlentyAbove = 0.5f;
constexpr float kHalfAbove = 0.2f;
constexpr float kTrembleSeconds = 0.25f;
constexpr float kTrembleDegrees = 1;

float BoardHeight(int dishCount) { return kBoardMargin + kDishPitch * static_cast<float>(std::max(dishCount, 1)); }

}  // namespace

SeatController::SeatController()
    : orderBoard(AddAt<Motion>(kBoardFoot, Pace::Scaled)),
      centre(orderBoard.Add()),
      frame(centre.Add<Image>("ui/bubble")),
      backBar(centre.AddAt<Image>({kBarX, kFaceY}, "dining/patience_back")),
      frontBar(centre.AddAt<Image>({kBarX, kFaceY})),
      heartIcon(centre.Add<Image>("icons/heart", Vec2(52))),
      tickIcon(centre.AddAt<Image>({kDishX, kFaceY}, "icons/tick", Vec2(84))) {
  orderBoard.AddAt<Image>({-kBoardWidth / 2 - 10, -66}, "ui/bubble_tail");
  frontBar.fillMode = Image::FillMode::Upwards;
  Throb(heartIcon, 0.07f);
  for (float y = -kDishPitch; Node * &slot : productsPos) {
    slot = &centre.AddAt({kDishX, kFaceY + y});
    y += kDishPitch / 2;
  }
  Close();
}

void SeatController::Open(const Node& newGuest, int dishCount) {
  guest = &newGuest;
  StopTweens();
  SetHeight(BoardHeight(dishCount));
  tickIcon.SetActive(false);
  orderBoard.SetActive(true);
  orderBoard.Play("Idle");
  UpdateWaitBar(1);
}

void SeatController::FitBoard(int dishCount) {
  const float from = frame.size->y;
  const float to = BoardHeight(dishCount);
  Animate(0.12f, ease::InSine, [this, from, to](float t) { SetHeight(Lerp(from, to, t)); }).Key("fit");
}

void SeatController::ShowTick() {
  tickIcon.SetActive(true);
  tickIcon.SetScale(0);
  tickIcon.ScaleTo(1, 0.2f, ease::OutBack);
}

void SeatController::Close() {
  guest = nullptr;
  orderBoard.SetActive(false);
}

void SeatController::UpdateWaitBar(float fillAmount) {
  frontBar.SetPicture(fillAmount > kPlentyAbove ? "dining/patience_plenty"
                      : fillAmount > kHalfAbove ? "dining/patience_half"
                                                : "dining/patience_little");
  // The fill ends as a bead, not as a sliver, and the board trembles as that draws near.
  frontBar.fillAmount = fillAmount > 0 ? Lerp(frontBar.size->x / frontBar.size->y / 2, 1.f, fillAmount) : 0;
  const auto phase = static_cast<float>(std::fmod(Time::Now(), kTrembleSeconds)) / kTrembleSeconds;
  orderBoard.rotation = fillAmount > kHalfAbove ? 0 : kTrembleDegrees * ease::Wave(phase);
}

// One dish stands on the middle slot, two on the odd ones, three on the even ones.
Node& SeatController::GetProductPos(int index, int total) const {
  return *productsPos.at(static_cast<std::size_t>(2 * index + 3 - total));
}

void SeatController::SetHeight(float height) {
  centre.position.y = -height / 2;
  frame.size = {kBoardWidth, height};
  backBar.size = {kBarWidth, height - kBarMargin};
  frontBar.size = *backBar.size - 8.f;
  heartIcon.position = {kBoardWidth / 2 + 4, 16 - height / 2};
}

}  // namespace dravola
