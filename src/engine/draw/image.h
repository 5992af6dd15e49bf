// Shows one picture.
#pragma once

#include "engine/draw/pictures.h"
#include "engine/scene/node.h"

namespace dravola {

class Image : public Node {
 public:
  // How `fillAmount` shows. A nine-slice picture grows as a bar with its ends whole; any other is cut.
  enum class FillMode { Rightwards, Upwards, Radial };

  // At its own size, about its pivot.
  explicit Image(std::string_view picture = {}) { SetPicture(picture); }
  // Centred on the node: a nine-slice picture is stretched to `size`, any other is scaled to fit in it.
  Image(std::string_view picture, Vec2 size) : size(size) { SetPicture(picture); }

  // An empty name shows nothing.
  void SetPicture(std::string_view picture);
  void SetBitmap(std::shared_ptr<const Bitmap> bitmap);
  std::string_view PictureName() const { return shown ? shown->name : std::string_view(); }

  // What it covers, in its own coordinates.
  Rect Area() const;

  void Draw(const Pen& pen) const override;

  std::optional<Vec2> size;
  float fillAmount = 1;
  FillMode fillMode = FillMode::Rightwards;

 private:
  const Picture* shown = nullptr;
  std::unique_ptr<Picture> ownPicture;
};

// A sheet of plain colour over everything, for dimming and fading. It keeps taps from what lies under it.
class Veil : public Node {
 public:
  explicit Veil(Color color = kBlack.WithAlpha(0));

  bool IsTarget() const override { return static_cast<bool>(onTap); }
  void OnTap() override;
  void Draw(const Pen& pen) const override;

  std::function<void()> onTap;
};

}  // namespace dravola
