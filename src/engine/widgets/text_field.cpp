/*
 * Edits one UTF-8 string from the shared Input signals and draws a blinking cursor. Each field
 * hears the typing, and `hasKeyboard` decides which one acts on it. Type() and Erase() build a new
 * string and pass it to SetValue(), which keeps the label, the placeholder and the listeners in
 * step.
 */
#include "engine/widgets/text_field.h"

#include "engine/draw/draw_list.h"
#include "engine/scene/stage.h"

namespace dravola {
namespace {

constexpr Vec2 kPadding{60, 20};

// In UTF-8 the later bytes of a character have the form 10xxxxxx: of the pair c3 a9, only c3
// begins one.
bool BeginsCharacter(char byte) { return (byte & 0xc0) != 0x80; }

}  // namespace

TextField::TextField(std::string name, Vec2 size, TextStyle style, Text placeholder, std::size_t longest)
    : Node(std::move(name)),
      label(Add<Label>(Text(), style, size - kPadding)),
      placeholder(Add<Label>(std::move(placeholder), style, size - kPadding)),
      longest(longest) {
  tapArea = Rect::Centred(size);
  this->placeholder.alpha = 0.35f;
  Input::Instance().typed.Connect(*this, [this](const std::string& text) { Type(text); });
  Input::Instance().erased.Connect(*this, [this] { Erase(); });
}

void TextField::SetValue(std::string text) {
  value = std::move(text);
  label.SetText(value);
  placeholder.SetActive(value.empty());
  changed.Raise();
}

void TextField::Draw(const Pen& pen) const {
  if (!hasKeyboard || std::fmod(Time::Now(Pace::Real), 1) > 0.6) return;
  const TextLayout& layout = (value.empty() ? placeholder : label).Layout();
  const float lastLine = layout.bounds.max.y - layout.size / 2;
  const float x = value.empty() ? layout.bounds.min.x - 6 : layout.bounds.max.x + 6;
  pen.Moved({}, layout.style.color).Fill(Rect::Around({x, lastLine}, {4, layout.size}));
}

void TextField::TakeKeyboard() {
  for (TextField* field : FindAllOnStage<TextField>()) field->hasKeyboard = field == this;
}

void TextField::Type(const std::string& text) {
  if (!hasKeyboard || !IsActive()) return;
  std::string typed = value;
  for (const char byte : text) {
    // The limit is tested only where a character begins, so one that has been let in gets all its
    // bytes.
    if (BeginsCharacter(byte) && std::cmp_greater_equal(std::ranges::count_if(typed, BeginsCharacter), longest)) break;
    // Drops control bytes. The cast matters where char is signed, since bytes from 0x80 up would
    // count as negative.
    if (static_cast<unsigned char>(byte) >= ' ') typed += byte;
  }
  SetValue(std::move(typed));
}

void TextField::Erase() {
  if (!hasKeyboard || !IsActive() || value.empty()) return;
  std::size_t last = value.size() - 1;
  while (last > 0 && !BeginsCharacter(value[last])) --last;
  SetValue(value.substr(0, last));
}

}  // namespace dravola
