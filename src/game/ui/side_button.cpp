/*
 * Builds menu buttons whose caption and countdown share one place, and lays nodes out along an
 * edge of the window. A button's `timer` is set while a countdown stands in for the caption, and
 * each of the two setters puts the other's node away. The dock works out its position, scale and
 * child places anew on every update, so children may be added, hidden or removed without telling
 * it.
 */
#include "game/ui/side_button.h"

#include <algorithm>

#include "engine/scene/stage.h"
#include "game/ui/motion.h"

namespace dravola {
namespace {

constexpr Vec2 kCaptionPlace{0, 54};
constexpr Vec2 kTagSize{154, 42};
constexpr float kPitch = 160;
// Under the top row, and above the bottom one.
constexpr float kColumnMargins = 128 + 172;

bool IsColumn(Dock::Place place) { return place == Dock::Place::Left || place == Dock::Place::Right; }

Vec2 CornerOf(Dock::Place place) {
  switch (place) {
    case Dock::Place::Left:
      return edge::kTopLeft;
    case Dock::Place::Right:
      return edge::kTopRight;
    case Dock::Place::BottomLeft:
      return edge::kBottomLeft;
    case Dock::Place::BottomRight:
      break;
  }
  return edge::kBottomRight;
}

// A node without a tap area of its own still takes room if something below it does. A hidden or
// destroyed node rules out its whole branch.
bool TakesRoom(const std::unique_ptr<Node>& node) {
  if (!node->IsActiveSelf() || node->IsDestroyed()) return false;
  return node->tapArea || std::ranges::any_of(node->Children(), TakesRoom);
}

}  // namespace

SideButton::SideButton(std::string name, std::string_view picture, Text caption, std::function<void()> action)
    : Button(std::move(name), kSize, std::move(action)),
      plate(Face().AddAt<Image>({0, -10}, "menu/medallion")),
      icon(Face().AddAt<Image>({0, -16}, picture, Vec2(104))),
      caption(Face().AddAt<Label>(kCaptionPlace, std::move(caption), theme::kCaption.Sized(26), Vec2{136, 38})),
      alert(Face().AddAt<Image>({50, -56}, "ui/alert")) {
  this->caption.Add<Image>("ui/pill", kTagSize).SetDepth(-1);
  Throb(alert, 0.18f, 0.8f);
  alert.SetActive(false);
}

void SideButton::SetCaption(Text text) {
  // The pointer is cleared along with the countdown, so a second call finds null and destroys
  // nothing twice.
  if (timer != nullptr) std::exchange(timer, nullptr)->Destroy();
  caption.SetText(std::move(text));
  caption.SetActive(true);
}

Countdown& SideButton::ShowCountdown(std::function<double()> secondsLeft, Text (*format)(int)) {
  if (timer != nullptr) timer->Destroy();
  caption.SetActive(false);
  timer = &Face().AddAt<Countdown>(kCaptionPlace, std::move(secondsLeft), format, kTagSize);
  return *timer;
}

void SideButton::SetAlert(bool shown) {
  if (shown != alert.IsActiveSelf()) alert.SetActive(shown);
}

Dock::Dock(Place place) : Pinned(CornerOf(place)), place(place) { SetDepth(theme::kHudDepth); }

void Dock::Update() {
  position = VisibleArea().max * CornerOf(place);
  Arrange();
}

void Dock::Arrange() {
  const Vec2 inwards = -CornerOf(place);
  const Vec2 window = VisibleArea().Size();
  const float room = IsColumn(place) ? window.y - kColumnMargins : window.x / 2;
  const auto count = static_cast<float>(std::ranges::count_if(Children(), TakesRoom));
  // With 600 of room, five buttons need 5 * 160 = 800, so all scale to 0.75; three need 480 and
  // stay at 1. The inner max keeps an empty dock from dividing by zero.
  const float shrink = std::min(1.f, room / std::max(count * kPitch, 1.f));
  SetScale(shrink);

  const Vec2 step = inwards * (IsColumn(place) ? Vec2{0, kPitch} : Vec2{kPitch + 10, 0});
  // Children are placed in the dock's scaled space, so a column's margins are divided by the scale
  // to keep their size on screen: at 0.75, 128 becomes about 171.
  Vec2 next = inwards * (IsColumn(place) ? Vec2{100, 128} / shrink + Vec2{0, kPitch / 2} : Vec2{100, 88});
  for (const auto& child : Children()) {
    child->position = next;
    // A child that takes no room is still placed, on the spot the next one will share.
    if (TakesRoom(child)) next += step;
  }
}

}  // namespace dravola
