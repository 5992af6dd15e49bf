#include "game/ui/popup.h"

#include <algorithm>
#include <optional>
#include <typeinfo>

#include "engine/core/log.h"
#include "game/foundation/audio_controller.h"

namespace dravola {
namespace {

Routine AfterPopups(std::function<void()> show) {
  while (IsAnyPopupUp()) co_await NextFrame();
  show();
}

}  // namespace

bool IsAnyPopupUp() {
  return std::ranges::any_of(FindAllOnStage<Popup>(), [](const Popup* popup) { return popup->IsActive(); });
}

void WhenNoPopupIsUp(Node& owner, std::function<void()> show) {
  if (IsAnyPopupUp()) {
    owner.Run(AfterPopups(std::move(show)));
  } else {
    show();
  }
}

Popup::Popup(std::string name, UIType type)
    : UIView(std::move(name)), type(type), dimmer(Add<Veil>(theme::kDim)), body(Add<Motion>()) {
  SetDepth(theme::kPopupDepth);
}

Popup::Popup(std::string name, UIType type, Text title, Vec2 size) : Popup(std::move(name), type) {
  boardSize = size;
  body.Add<Image>("ui/panel", size);
  const Vec2 ribbonSize{std::clamp(size.x - 140, 620.f, 900.f), 150};
  auto& ribbon = body.AddAt<Image>({0, 20 - size.y / 2}, "ui/ribbon", ribbonSize);
  ribbon.SetDepth(1);
  this->title = &ribbon.AddAt<Label>({0, -8}, std::move(title), theme::kTitle.Sized(58), Vec2{ribbonSize.x - 230, 84});
}

void Popup::OnEnable() {
  const bool isFirst = !std::exchange(wasChecked, true);
  if (isFirst && !isOneOfMany && IsOpenAlready()) {
    log::Info("The pop-up {} is open already", name);
    Refuse();
    return;
  }
  ComeToTheTop();
  UIController::Instance().Register(type, *this);
  PlaySfx("popup_open");
  body.Play("Appear");
  dimmer.alpha = 0;
  dimmer.FadeTo(1, 0.2f).Real().Key("fade");
  if (isFirst) {
    hasOpened = true;
    OnOpen();
  }
}

// It has opened and closed as far as its caller can tell, who hears of it once it has had the time to listen.
void Popup::Refuse() {
  closing = true;
  SetActive(false);
  After(0, [this] {
    closed.Raise();
    Destroy();
  }).Real();
}

// It goes on the top of the back-stack, so it is drawn over every pop-up that is open, whatever depth it was given:
// a page that leaves the balances' buttons in reach is still not opened under a panel that covers them.
void Popup::ComeToTheTop() {
  if (Parent() == nullptr) return;
  const auto& siblings = Parent()->Children();
  std::optional<int> depth;
  // Siblings are kept in drawing order.
  for (auto later = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get); ++later != siblings.end();) {
    const auto* open = dynamic_cast<const Popup*>(later->get());
    if (open != nullptr && open->IsActive() && !open->closing) depth = std::max(depth.value_or(Depth()), open->Depth());
  }
  if (!depth) return;
  // A node that is put among siblings of its depth goes after them: one that opens again is drawn over the others.
  if (*depth == Depth()) SetDepth(*depth + 1);
  SetDepth(*depth);
}

bool Popup::IsOpenAlready() const {
  return std::ranges::any_of(FindAllOnStage<Popup>(), [this](const Popup* open) {
    return open != this && !open->closing && open->name == name && open->type == type && typeid(*open) == typeid(*this);
  });
}

void Popup::Close() {
  if (std::exchange(closing, true)) return;
  UIController::Instance().Unregister(*this);
  PlaySfx("popup_close");
  body.Play("Disappear");
  dimmer.FadeTo(0, 0.2f).Real().Key("fade");
  Add<Veil>().SetDepth(theme::kHintDepth);
  DestroyAfter(closeSeconds, Pace::Real);
  closed.Raise();
}

TextButton& Popup::AddButton(std::string name, Text text, theme::ButtonLook look, std::function<void()> action) {
  auto& button = body.Add<TextButton>(std::move(name), std::move(text), look, std::move(action));
  button.SetDepth(1);
  buttons.push_back(&button);
  ArrangeButtons();
  return button;
}

void Popup::ArrangeButtons() {
  constexpr float kPitch = theme::kButtonSize.x + 30;
  float x = -kPitch / 2 * static_cast<float>(std::ranges::count_if(buttons, &Node::IsActiveSelf) - 1);
  for (Node* button : buttons) {
    if (button->IsActiveSelf()) button->position = {std::exchange(x, x + kPitch), boardSize.y / 2 - 20};
  }
}

Button& Popup::AddCloseButton() {
  auto& close = body.AddAt<PictureButton>(Vec2{1, -1} * (boardSize / 2.f - 22.f), "close", "ui/close", Vec2(104),
                                          [this] { OnHide(); });
  close.SetDepth(2);
  return close;
}

}  // namespace dravola
