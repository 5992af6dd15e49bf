/*
 * Lays its text out only when asked. A new text or style clears laidOutIn, and Layout rebuilds
 * when that pointer differs from the current language, so several changes in a row cost one
 * layout.
 */
#include "engine/text/label.h"

#include "engine/draw/draw_list.h"
#include "engine/text/localization.h"

namespace dravola {

void Label::SetText(Text value) {
  if (value == text) return;
  text = std::move(value);
  laidOutIn = nullptr;
}

void Label::SetStyle(TextStyle value) {
  style = value;
  laidOutIn = nullptr;
}

const TextLayout& Label::Layout() const {
  const Language* language = &Localization::Instance().Current();
  if (std::exchange(laidOutIn, language) != language) layout = LayOutText(Shown(), style, box);
  return layout;
}

void Label::Draw(const Pen& pen) const { pen.Write(Layout()); }

}  // namespace dravola
