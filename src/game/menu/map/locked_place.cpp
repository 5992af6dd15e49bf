/*
 * Fills a board or a counter with pictures and words, straight into a node that the caller
 * supplies. The key totals are read from DataController once, while the nodes are made, and
 * nothing here follows later changes. A caller that wants fresh numbers has to build the nodes
 * again.
 */
#include "game/menu/map/locked_place.h"

#include <fmt/format.h>

#include "game/foundation/player/data_controller.h"
#include "game/ui/motion.h"
#include "game/ui/progress_bar.h"
#include "game/ui/theme.h"

namespace dravola {
namespace {

constexpr Vec2 kPicturePlace{-270, 5};
constexpr float kWordsX = 260;

void AddPicture(Node& body, std::string_view picture) {
  AddRays(body, kPicturePlace, 540);
  Bob(body.AddAt<Image>(kPicturePlace, picture, Vec2{470, 430}), 6, 3);
}

}  // namespace

// The total is not capped: 27 keys for a place that wants 25 read as 27/25.
KeyCounter::KeyCounter(int keysWanted) {
  const int keys = DataController::Instance().GetTotalKeyGranted();
  Add<Image>("ui/pill", Vec2{230, 64});
  Sway(AddAt<Image>({-105, -2}, "icons/key", Vec2(84)), 8);
  AddAt<Label>({20, 0}, fmt::format("{}/{}", keys, keysWanted), theme::kCaption.Sized(38), Vec2{160, 48});
}

void AddLockedPlace(Node& body, std::string_view picture, int keysWanted) {
  const int keys = DataController::Instance().GetTotalKeyGranted();
  AddPicture(body, picture);
  // Lands at {-100, 155}, over the lower right part of the picture, whose centre is {-270, 5}.
  Sway(body.AddAt<Image>(kPicturePlace + Vec2{170, 150}, "icons/lock", Vec2(140)));

  body.AddAt<Label>({kWordsX, -120}, Tr("res_unlock_message", keys, keysWanted), theme::kBody, Vec2{500, 130});
  body.AddAt<ProgressBar>({kWordsX + 30, 5}, Vec2{420, 60}, "ui/bar_gold").SetCount(keys, keysWanted);
  Sway(body.AddAt<Image>({kWordsX - 190, 0}, "icons/key", Vec2(120)), 8);
  body.AddAt<Label>({kWordsX, 145}, Tr("res_unlock_advice"), theme::kNote.Sized(34), Vec2{490, 140});
}

void AddOpenPlace(Node& body, std::string_view picture, Text message) {
  AddPicture(body, picture);
  body.AddAt<Label>({kWordsX, 0}, std::move(message), theme::kFigure.Sized(46), Vec2{490, 340});
}

}  // namespace dravola
