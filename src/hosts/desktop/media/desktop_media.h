// Images through SDL_image, and videos through FFmpeg when the game was built with it.
#pragma once

#include "engine/scene/node.h"
#include "platform/media.h"

namespace dravola {

class DesktopMedia : public Node, public Media {
 public:
  // Anything wider or taller is refused: it would not fit a texture.
  static constexpr int kLongestSide = 4096;

  static bool PlaysVideos();

  std::shared_ptr<const Bitmap> DecodeImage(std::string_view bytes) const override;
  std::unique_ptr<Video> OpenVideo(std::string bytes) const override;
  std::optional<std::string> EncodePng(const Bitmap& bitmap) const override;
};

}  // namespace dravola
