/*
 * Draws a level once, from its stars and the map's frontier, so progress made later shows only on
 * a newly built button. After that it handles just selection: a tap reports to onSelect and lights
 * the frame, and OnLostFocus undoes the look.
 */
#include "game/menu/levels/map/level_btn_controller.h"

#include "game/foundation/catalogue/level_data_controller.h"
#include "game/foundation/player/data_controller.h"
#include "game/menu/levels/map/map_picture.h"
#include "game/ui/motion.h"
#include "game/ui/prize_card.h"

namespace dravola {
namespace {

constexpr Vec2 kSize{190, 200};
constexpr float kStarLine = 88;

// With the frontier at 5, level 5 is "cake_current" whatever its stars, level 6 is "cake_locked",
// and level 3 with two stars is "cake_2".
std::string CakeOf(int index, int frontier, int stars) {
  if (index == frontier) return "cake_current";
  return index > frontier ? "cake_locked" : "cake_" + std::to_string(stars);
}

}  // namespace

LevelBtnController::LevelBtnController(LevelId level, int frontier, std::function<void(LevelBtnController&)> onSelect)
    : Button("level_" + std::to_string(level.level), kSize, [this] { OnSelectLevel(); }),
      level(level),
      onSelect(std::move(onSelect)),
      canInteract(level.level <= frontier),
      focusFrame(Face().AddAt<Image>({0, 56}, "restaurant/doily")),
      cake(Face().Add()) {
  DataController& data = DataController::Instance();
  const bool isEvent = IsEventChapter(level.chapter);
  const int stars = ProgressStore::Of(isEvent).GetLevelState(level.chapter, level.level);
  focusFrame.SetActive(false);
  if (!canInteract) btnClickAudio = "error";
  // An event level's stars are capped at one, so once open and past it uses only "cake_0" or
  // "cake_1".
  cake.Add<Image>(MapPicture(level.chapter, CakeOf(level.level, frontier, std::min(stars, isEvent ? 1 : kMaxStars))));
  cake.AddAt<Label>({0, 28}, level.level, theme::kTitle.Sized(52), Vec2{110, 70});

  if (stars == kMaxStars && data.ExtraJobData.IsExtraJob(level.chapter, level.level)) {
    cake.AddAt<Image>({0, kStarLine}, "restaurant/extra_job", Vec2(70));
  } else if (!isEvent) {
    AddStars(stars, level.level < frontier);
  }

  const LevelData& design = LevelDataController::Instance().GetLevelData(level.chapter, level.level);
  // The two kinds of map mean opposite things by the key: an event shows it once won, a restaurant
  // while it is still to be won on an open level. Otherwise `key` stays null.
  if (isEvent ? stars > 0 : canInteract && !design.IsKeyGranted()) {
    key = &Face().AddAt<Image>(kKeyPlace, "icons/key", Vec2(80));
  }
}

void LevelBtnController::AddStars(int stars, bool isWon) {
  const int slots = isWon ? kMaxStars : 1;
  for (int slot = 0; slot < slots; ++slot) {
    const float x = RowPlace(slot, slots, 50);
    cake.AddAt<Image>({x, kStarLine - std::abs(x) / 6}, slot < stars ? "icons/star" : "icons/star_empty", Vec2(52));
  }
}

void LevelBtnController::OnSelectLevel() {
  if (!canInteract) return Wobble(cake);
  // Goes first, so that if the handler takes the focus from this same button on a second tap, the
  // frame and swing set below still stand.
  onSelect(*this);
  focusFrame.SetActive(true);
  Bump(cake, 0.25f);
  if (key) Sway(*key, 14, 0.7f);
}

void LevelBtnController::OnLostFocus() {
  focusFrame.SetActive(false);
  if (!key) return;
  key->StopTweens();
  // Stopping the swing midway would leave the key tilted.
  key->rotation = 0;
}

}  // namespace dravola
