#include "hosts/standins/stand_in_sheet.h"

namespace dravola {
namespace {

constexpr int kAboveEverything = 1000;

}  // namespace

StandInSheet::StandInSheet(std::string name, Text title, Vec2 size, Text disclaimer)
    : Popup(std::move(name), UIType::none, std::move(title), size) {
  SetDepth(kAboveEverything);
  // For a height of 700, y is 350 + 76 = 426, outside the body, so the contents lose no room.
  auto& plate = Body().AddAt<Image>({0, size.y / 2 + 76}, "ui/pill", Vec2{1080, 64});
  plate.AddAt<Image>({-496, 0}, "icons/info", Vec2(42));
  plate.AddAt<Label>({22, 0}, std::move(disclaimer), theme::kNote.Colored(kWhite), Vec2{960, 50});
}

}  // namespace dravola
