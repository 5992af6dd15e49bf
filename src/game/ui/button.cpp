/*
 * Gives the engine's pressable its click sound and builds the picture, text and switch buttons on
 * its face. A text button keeps its words itself, because a change of icon throws the label away
 * and makes a new one in the room that is left.
 */
#include "game/ui/button.h"

#include "game/foundation/audio_controller.h"

namespace dravola {
namespace {

// A face's middle lies above its lip.
constexpr Vec2 kFaceCentre{0, -6};
constexpr float kIconGap = 10;

}  // namespace

void Button::OnTap() {
  if (IsInteractable()) PlaySfx(btnClickAudio);
  Pressable::OnTap();
}

PictureButton::PictureButton(std::string name, std::string_view picture, Vec2 size, std::function<void()> action)
    : Button(std::move(name), size, std::move(action)), picture(Face().Add<Image>(picture, size)) {}

RoundButton::RoundButton(std::string name, std::string_view icon, theme::ButtonLook look, std::function<void()> action)
    : PictureButton(std::move(name), look.roundFace, Vec2(110), std::move(action)),
      icon(Face().AddAt<Image>({0, -4}, icon, Vec2(68))) {}

TextButton::TextButton(std::string name, Text text, theme::ButtonLook look, std::function<void()> action, Vec2 size)
    : Button(std::move(name), size, std::move(action)),
      plate(Face().Add<Image>(look.face, size)),
      icon(Face().AddAt<Image>(kFaceCentre, "", Vec2(std::min(size.y * 0.62f, 76.f)))),
      text(std::move(text)) {
  // Makes the first label. The icon's name is empty already, so SetIcon tests for a null label
  // before it takes an equal name as nothing to do.
  SetIcon("");
}

void TextButton::SetText(Text value) {
  // Kept as well as shown: SetIcon builds its new label from this copy.
  text = std::move(value);
  label->SetText(text);
}

TextButton& TextButton::SetIcon(std::string_view picture) {
  if (label != nullptr && picture == icon.PictureName()) return *this;
  icon.SetPicture(picture);
  // With a tap area of 300 by 100 and an icon 62 wide, 72 is taken: the text gets 184 by 70 and
  // moves 36 to the right.
  const float taken = picture.empty() ? 0 : icon.size->x + kIconGap;
  const Vec2 room = tapArea->Size() - Vec2{44 + taken, 30};
  if (label != nullptr) label->Destroy();
  label = &Face().AddAt<Label>(kFaceCentre + Vec2{taken / 2, 0}, text,
                               theme::kButtonText.Sized(std::min(theme::kButtonText.size, room.y * 0.7f)), room);
  icon.position.x = -room.x / 2;
  return *this;
}

// The icon keeps beside the text, whose width changes with the language.
void TextButton::Update() {
  if (!icon.PictureName().empty()) icon.position.x = label->Layout().bounds.min.x - kIconGap / 2;
}

Toggle::Toggle(std::string name, bool isOn, std::function<void(bool)> onChange)
    : PictureButton(std::move(name), "", {150, 90}, [this, onChange = std::move(onChange)] {
        // The state changes before the call, so a listener that asks IsOn gets the new value. The
        // function must not be empty, as it is called untested.
        SetOn(!on);
        onChange(on);
      }) {
  SetOn(isOn);
}

void Toggle::SetOn(bool value) {
  on = value;
  picture.SetPicture(on ? "ui/switch_on" : "ui/switch_off");
}

}  // namespace dravola
