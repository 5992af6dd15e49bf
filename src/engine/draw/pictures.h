// The baked pictures, by name: their boxes are known here, and their pixels are the host's business.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/singleton.h"

namespace dravola {

// Pixels made at run time, such as a downloaded picture or a video's frame: RGBA, row by row.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
};

struct Picture {
  std::string name;
  Rect box;  // about its pivot
  // Nine-slice borders: left and top, right and bottom.
  Vec2 nearBorder{};
  Vec2 farBorder{};
  std::shared_ptr<const Bitmap> bitmap{};  // in place of a baked file

  bool IsSliced() const { return nearBorder != Vec2{} || farBorder != Vec2{}; }
};

class Pictures : public Singleton<Pictures> {
 public:
  Pictures();

  bool Has(std::string_view name) const { return pictures.contains(name); }
  // Null for an empty name, and for an unknown one, which is reported as missing.
  const Picture* Get(std::string_view name) const;

 private:
  std::map<std::string, Picture, std::less<>> pictures;
};

}  // namespace dravola
