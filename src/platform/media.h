// Decodes the images and videos that come from outside: house adverts and profile pictures.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/singleton.h"

namespace dravola {

struct Bitmap;

class Video {
 public:
  virtual ~Video() = default;

  // The frame that shows `seconds` into the video, which only plays forwards; the last one stays. Null before the
  // first.
  virtual std::shared_ptr<const Bitmap> FrameAt(double seconds) = 0;
};

class Media : public Singleton<Media> {
 public:
  virtual ~Media() = default;

  // These answer nothing for bytes that they cannot decode.
  virtual std::shared_ptr<const Bitmap> DecodeImage(std::string_view bytes) const = 0;
  virtual std::unique_ptr<Video> OpenVideo(std::string bytes) const = 0;

  virtual std::optional<std::string> EncodePng(const Bitmap& bitmap) const = 0;
};

}  // namespace dravola
