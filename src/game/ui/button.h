// The game's buttons: they click, and wear the theme.
#pragma once

#include "engine/draw/image.h"
#include "engine/text/label.h"
#include "engine/widgets/pressable.h"
#include "game/ui/theme.h"

namespace dravola {

// A button with whatever is put on its Face().
class Button : public Pressable {
 public:
  using Pressable::Pressable;

  void OnTap() override;

  std::string btnClickAudio = "click";
};

// A picture that is its own button, fitted into `size`.
class PictureButton : public Button {
 public:
  PictureButton(std::string name, std::string_view picture, Vec2 size, std::function<void()> action);

  Image& picture;
};

class RoundButton : public PictureButton {
 public:
  RoundButton(std::string name, std::string_view icon, theme::ButtonLook look, std::function<void()> action);

  Image& icon;
};

class TextButton : public Button {
 public:
  TextButton(std::string name, Text text, theme::ButtonLook look, std::function<void()> action,
             Vec2 size = theme::kButtonSize);

  void SetText(Text value);
  // A picture before the text: a ruby for a price, a screen for a video. An empty name takes it away.
  TextButton& SetIcon(std::string_view picture);
  void SetLook(theme::ButtonLook look) { plate.SetPicture(look.face); }

 private:
  void Update() override;

  Image& plate;
  Image& icon;
  Text text;
  Label* label = nullptr;
};

class Toggle : public PictureButton {
 public:
  Toggle(std::string name, bool isOn, std::function<void(bool)> onChange);

  bool IsOn() const { return on; }
  // Shows the state without telling anyone.
  void SetOn(bool value);

 private:
  bool on = false;
};

}  // namespace dravola
