#include "game/ui/spotlight.h"

#include "engine/draw/draw_list.h"
#include "engine/draw/rig.h"
#include "engine/scene/stage.h"
#include "engine/widgets/scroll_view.h"
#include "game/foundation/audio_controller.h"
#include "game/ui/button.h"
#include "game/ui/motion.h"
#include "game/ui/npc_calendar_controller.h"
#include "game/ui/popup.h"

namespace dravola {
namespace {

constexpr float kSoftEdge = 36;
constexpr Vec2 kBubbleSize{760, 210};
// A control may be out of sight for a moment as it comes in or settles, and be back.
constexpr double kGraceSeconds = 1;

// The node and its ancestors, the stage's root first.
std::vector<const Node*> LineOf(const Node& node) {
  std::vector<const Node*> line;
  for (const Node* each = &node; each != nullptr; each = each->Parent()) line.insert(line.begin(), each);
  return line;
}

// Whether `over` is drawn after `under`, and is not what holds it.
bool IsDrawnOver(const Node& over, const Node& under) {
  const std::vector<const Node*> overLine = LineOf(over), underLine = LineOf(under);
  const auto [overFork, underFork] = std::ranges::mismatch(overLine, underLine);
  if (overFork == overLine.begin() || overFork == overLine.end()) return false;
  // Under it, and drawn after it unless it went behind.
  if (underFork == underLine.end()) return (*overFork)->Depth() >= 0;
  // Siblings are kept in drawing order.
  const auto& siblings = (*std::prev(overFork))->Children();
  const auto placeOf = [&siblings](const Node* child) {
    return std::ranges::find(siblings, child, &std::unique_ptr<Node>::get);
  };
  return placeOf(*overFork) > placeOf(*underFork);
}

}  // namespace

Spotlight::Aim Spotlight::At(Node& control, Vec2 size) {
  Aim aim = [control = Handle<Node>(control), size, last = Rect()]() mutable {
    if (control) last = control->WorldTransform().Bounds(control->tapArea.value_or(Rect::Centred(size)));
    return last;
  };
  aim.control = Handle<Node>(control);
  aim.area = Rect::Centred(size);
  return aim;
}

bool Spotlight::IsUnderPopup(const Node& control) {
  return std::ranges::any_of(FindAllOnStage<Popup>(), [&control](const Popup* popup) {
    return popup->IsActive() && IsDrawnOver(*popup, control);
  });
}

Spotlight::Spotlight(Aim aim, Text sentence, Takes takes, std::function<void()> onTap)
    : Node("hint"),
      aim(std::move(aim)),
      sentence(std::move(sentence)),
      takes(takes),
      tapTarget(Add<Button>("target", Vec2{},
                            [this, onTap = std::move(onTap), answered = std::make_shared<bool>()] {
                              if (acceptsTap && !acceptsTap()) return;
                              if (!std::exchange(*answered, true)) onTap();
                            })),
      hand(Add()),
      speech(Add()) {
  SetDepth(theme::kHintDepth);
  Add<Veil>().SetDepth(-1);
  hand.SetDepth(1);
  auto& glove = hand.Add<Image>("ui/hand");
  glove.Animate(0.8f, ease::Arch, [&glove](float t) { glove.position = Vec2(30 * t); }).Real().Loop();
}

Node& Spotlight::Illustration() {
  if (illustration == nullptr) illustration = &speech.AddAt({100 - kBubbleSize.x / 2, -4});
  return *illustration;
}

void Spotlight::Start() {
  // A drag that began before it came would carry its control away under it.
  Input::Instance().LetGo();
  if (aim.control && *aim.control) BringIntoView(**aim.control, (*aim.control)->tapArea.value_or(aim.area));
  Follow();
  hand.SetActive(static_cast<bool>(aim));

  // The chef stands in the bottom corner that is further from the hole. Her bubble lies in the other half of
  // the screen's height.
  const float side = hole.Centre().x < 0 ? 1 : -1;
  auto& chef = AddAt<Rig>({side * 740, VisibleArea().max.y + 20}, "chef", "talk", Pace::Real);
  chef.Add<NpcCalendarController>();
  chef.scale = {-side * 0.9f, 0.9f};
  speech.position = {side * 160, hole.Centre().y > 60 ? -200 : 330};
  if (!aim) speech.position.y = 100;
  speech.Add<Image>("ui/bubble", kBubbleSize).SetDepth(-1);
  if (speech.position.y < 0) {
    speech.position.x = side * 500;
    speech.AddAt<Image>({side * 200, kBubbleSize.y / 2 + 4}, "ui/bubble_tail").rotation = -90;
  } else {
    speech.AddAt<Image>({side * (kBubbleSize.x / 2 + 10), -40}, "ui/bubble_tail").scale.x = -side;
  }
  const float taken = illustration ? 160 : 0;
  speech.AddAt<Label>({taken / 2, -4}, sentence, theme::kBody.Sized(44), kBubbleSize - Vec2{70 + taken, 50});
  PopIn(speech);

  PlaySfx("hint");
  alpha = 0;
  FadeTo(1, 0.15f).Real();
}

void Spotlight::Follow() {
  if (aim) hole = aim.where();
  if (!isLost && aim.control) {
    const bool isGone = !*aim.control || (*aim.control)->IsDestroyed();
    if (isGone || KeepsControlInView()) {
      outOfViewSince.reset();
    } else if (!outOfViewSince) {
      outOfViewSince = Time::Now(Pace::Real);
    }
    if (isGone || (outOfViewSince && Time::Now(Pace::Real) - *outOfViewSince >= kGraceSeconds)) {
      isLost = true;
      lost.Raise();
    }
  }
  tapTarget.tapArea = aim && takes == Takes::TapInHole ? hole.Grown(kSoftEdge / 2) : Rect::Everything();
  // Near the right or bottom edge the hand comes from the other side, so that it stays on the screen.
  const Vec2 room = VisibleArea().max - hole.Centre();
  hand.scale = {room.x < 220 ? -1 : 1, room.y < 190 ? -1 : 1};
  hand.position = hole.Centre() + hand.scale * hole.Size() * (takes == Takes::TapInHole ? 0.15f : 0.35f);
}

bool Spotlight::KeepsControlInView() {
  const Node& control = **aim.control;
  if (!control.IsActive()) return false;
  if (IsInView(control, hole.Centre())) return true;
  BringIntoView(control, control.tapArea.value_or(aim.area));
  hole = aim.where();
  return IsInView(control, hole.Centre());
}

void Spotlight::Draw(const Pen& pen) const {
  const Pen dark = pen.Moved({}, kBlack.WithAlpha(0.62f));
  const Rect all = VisibleArea();
  if (!aim) return dark.Fill(all);
  const Rect rim = hole.Grown(kSoftEdge);
  dark.Fill({all.min, {all.max.x, rim.min.y}});
  dark.Fill({{all.min.x, rim.max.y}, all.max});
  dark.Fill({{all.min.x, rim.min.y}, {rim.min.x, rim.max.y}});
  dark.Fill({{rim.max.x, rim.min.y}, {all.max.x, rim.max.y}});
  if (const Picture* edge = Pictures::Instance().Get("ui/hole")) dark.Paint(*edge, rim);
}

}  // namespace dravola
