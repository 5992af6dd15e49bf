// Shows a text, wrapped and shrunk to fit a box that is centred on the node. It follows the language.
#pragma once

#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "engine/text/text_layout.h"

namespace dravola {

struct Language;

class Label : public Node {
 public:
  Label(Text text, TextStyle style, std::optional<Vec2> box = {}) : text(std::move(text)), style(style), box(box) {}

  // Cheap when the text has not changed, so it may be called every frame.
  void SetText(Text value);
  void SetStyle(TextStyle value);
  std::string Shown() const { return text.Resolve(); }
  const TextLayout& Layout() const;

  void Draw(const Pen& pen) const override;

 private:
  Text text;
  TextStyle style;
  std::optional<Vec2> box;
  mutable TextLayout layout;
  mutable const Language* laidOutIn = nullptr;
};

}  // namespace dravola
