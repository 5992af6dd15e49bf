/*
 * Draws one picture, whole or in part, or a sheet of plain colour. SetPicture and SetBitmap point
 * `shown` at a baked picture or at the image's own, Area derives its box from `size`, and Draw
 * fills that box by `fillAmount`.
 */
#include "engine/draw/image.h"

#include "engine/draw/draw_list.h"

namespace dravola {

void Image::SetPicture(std::string_view picture) {
  // The same name again skips the lookup. An empty name must go through, because a bitmap's
  // picture has an empty name too and has to be cleared.
  if (picture != PictureName() || picture.empty()) shown = Pictures::Instance().Get(picture);
}

void Image::SetBitmap(std::shared_ptr<const Bitmap> bitmap) {
  shown = nullptr;
  if (!bitmap) return;
  ownPicture = std::make_unique<Picture>();
  ownPicture->box = Rect::Centred(Vec2(bitmap->width, bitmap->height));
  ownPicture->bitmap = std::move(bitmap);
  shown = ownPicture.get();
}

Rect Image::Area() const {
  if (shown == nullptr) return Rect::Centred(size.value_or(Vec2{}));
  if (!size) return shown->box;
  if (shown->IsSliced()) return Rect::Centred(*size);
  const Vec2 room = *size / shown->box.Size();
  // The smaller ratio makes both sides fit: a 100 by 50 picture in 200 by 200 has ratios 2 and 4,
  // and becomes 200 by 100.
  return Rect::Centred(shown->box.Size() * std::min(room.x, room.y));
}

void Image::Draw(const Pen& pen) const {
  if (shown == nullptr || !(fillAmount > 0)) return;
  Rect area = Area();
  if (fillAmount >= 1) return pen.Paint(*shown, area);
  if (fillMode == FillMode::Radial) return pen.PaintSector(*shown, area, fillAmount);

  const Rect part = fillMode == FillMode::Upwards ? Rect{{0, 1 - fillAmount}, {1, 1}} : Rect{{0, 0}, {fillAmount, 1}};
  if (!shown->IsSliced()) return pen.PaintPart(*shown, area, part);
  pen.Paint(*shown, {area.min + area.Size() * part.min, area.min + area.Size() * part.max});
}

Veil::Veil(Color color) {
  tint = color;
  tapArea = Rect::Everything();
}

void Veil::OnTap() {
  if (onTap) onTap();
}

void Veil::Draw(const Pen& pen) const {
  // The clip is already in canvas coordinates, so it is filled through a pen with a fresh
  // transform.
  if (pen.color.a > 0) Pen{pen.list, {}, pen.color, pen.clip}.Fill(pen.clip);
}

}  // namespace dravola
