/*
 * Converts between encoded images in memory and a Bitmap's rows of RGBA bytes, by way of SDL
 * surfaces that are freed on every return. A failure in either direction gives an empty result.
 */
#include "hosts/desktop/media/desktop_media.h"

#include <SDL_image.h>

#include "engine/draw/pictures.h"

namespace dravola {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr int kBytesPerPixel = 4;

}  // namespace

std::shared_ptr<const Bitmap> DesktopMedia::DecodeImage(std::string_view bytes) const {
  // The stream reads `bytes` in place, and the 1 has SDL_image close it even when decoding fails.
  const Surface decoded(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1),
                        SDL_FreeSurface);
  if (!decoded || decoded->w > kLongestSide || decoded->h > kLongestSide) return nullptr;
  const Surface rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
  if (!rgba) return nullptr;
  // Rows of four-byte pixels have no padding.
  const auto* pixels = static_cast<const std::uint8_t*>(rgba->pixels);
  return std::make_shared<Bitmap>(Bitmap{rgba->w, rgba->h, {pixels, pixels + std::ptrdiff_t{rgba->pitch} * rgba->h}});
}

std::optional<std::string> DesktopMedia::EncodePng(const Bitmap& bitmap) const {
  // SDL only reads the pixels.
  const Surface surface(
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(bitmap.rgba.data()), bitmap.width, bitmap.height, 32,
                                         bitmap.width * kBytesPerPixel, SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  // Room for pixels that do not compress at all.
  std::string png(2 * bitmap.rgba.size() + 1024, '\0');
  // The stream cannot grow, so saving fails if the room runs out.
  const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> out(SDL_RWFromMem(png.data(), static_cast<int>(png.size())),
                                                               SDL_RWclose);
  // The 0 leaves the stream open, since its position is still needed as the length of the file.
  // `out` closes it.
  if (!surface || !out || IMG_SavePNG_RW(surface.get(), out.get(), 0) != 0) return std::nullopt;
  png.resize(static_cast<std::size_t>(SDL_RWtell(out.get())));
  return png;
}

}  // namespace dravola
