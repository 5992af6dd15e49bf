/*
 * Reads the art index once into a map of boxes and borders. Get lends pointers into that map,
 * which stay good while the object lives, since nothing changes the map after construction.
 */
#include "engine/draw/pictures.h"

#include "engine/core/assets.h"

namespace dravola {

Pictures::Pictures() {
  for (const auto& [name, numbers] : Assets::Instance().ReadData("art/index.json").Members()) {
    std::vector<float> n = numbers.ListOf<float>();
    // Pads a short list with zeros, so four numbers (left, top, width, height) give a picture
    // without borders.
    n.resize(8);
    pictures[name] = {name, {{n[0], n[1]}, {n[0] + n[2], n[1] + n[3]}}, {n[4], n[5]}, {n[6], n[7]}};
  }
}

const Picture* Pictures::Get(std::string_view name) const {
  if (const auto found = pictures.find(name); found != pictures.end()) return &found->second;
  if (!name.empty()) Assets::Instance().ReportMissing("picture", name);
  return nullptr;
}

}  // namespace dravola
