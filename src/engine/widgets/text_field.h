// Takes typed text. It has the keyboard from when it appears or is tapped until another field takes it.
#pragma once

#include "engine/core/signal.h"
#include "engine/text/label.h"

namespace dravola {

class TextField : public Node {
 public:
  // The placeholder shows, faintly, while the field is empty. `longest` counts characters.
  TextField(std::string name, Vec2 size, TextStyle style, Text placeholder, std::size_t longest);

  const std::string& Value() const { return value; }
  void SetValue(std::string text);

  void OnTap() override { TakeKeyboard(); }
  void Draw(const Pen& pen) const override;

  Signal<> changed;

 private:
  void Start() override { TakeKeyboard(); }
  void TakeKeyboard();
  void Type(const std::string& text);
  void Erase();

  Label& label;
  Label& placeholder;
  std::size_t longest;
  std::string value;
  bool hasKeyboard = false;
};

}  // namespace dravola
