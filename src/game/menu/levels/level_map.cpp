/*
 * Lays the levels of a chapter out as a winding trail, tracks which one is selected and starts it.
 * Build turns the plan into stops, crumbs, box and gate, and can run again once a box has opened;
 * Start makes the first selection. A selection loads the level, refills the detail side and glides
 * the list, and OnClickPlay starts the selected level behind an input lock.
 */
#include "game/menu/levels/level_map.h"

#include "game/foundation/catalogue/level_data_controller.h"
#include "game/foundation/message_manager.h"
#include "game/foundation/player/progress_store.h"
#include "game/menu/levels/level_start.h"
#include "game/menu/levels/map/map_picture.h"
#include "game/menu/restaurant/page_layout.h"
#include "game/ui/motion.h"

namespace dravola {
namespace {

constexpr int kStopsInRow = 3;
constexpr Vec2 kPitch{268, 232};
constexpr float kMargin = 140;
constexpr float kPlayAgainSeconds = 0.6f;

// Stops count from 1. Every other row runs from right to left.
Vec2 PlaceOfStop(int stop) {
  // Stop 1 lies at (-268, 140) and stop 3 at (268, 140); stop 4 begins the next row mirrored, at
  // (268, 372), right below stop 3.
  const int row = (stop - 1) / kStopsInRow;
  const int column = (stop - 1) % kStopsInRow - 1;
  return Vec2(row % 2 == 0 ? column : -column, row) * kPitch + Vec2{0, kMargin};
}

// The way from a stop to the next, at `t` from 0 to 1: a dip along a row, and a bend outwards between two rows.
Vec2 AlongTrail(int stop, float t) {
  const Vec2 from = PlaceOfStop(stop);
  const Vec2 to = PlaceOfStop(stop + 1);
  // Between two rows the way leaves from an outer column, so from.x is not 0 and its sign gives
  // the side: right after stop 3, left after stop 6.
  const Vec2 bulge = from.y == to.y ? Vec2{0, 14} : Vec2{std::copysign(122.f, from.x), -20};
  return Lerp(from, to, t) + Vec2{0, 40} + bulge * ease::Arch(t);
}

}  // namespace

LevelMap::LevelMap(int chapter, Pacing pacing)
    : Node("levels"),
      chapter(chapter),
      pacing(pacing),
      list(page::AddList(*this, "map")),
      detail(AddAt<LevelDetail>(page::kSideCentre, [this] { OnClickPlay(); })),
      inputLock(Add<Veil>()) {
  inputLock.SetDepth(1);
  inputLock.SetActive(false);
}

void LevelMap::Start() {
  if (LevelBtnController* focus = GetLevelBtn(focusLevelIndex)) focus->OnSelectLevel();
  // Set after the selection, which calls for a glide to the focused level; scrollLevel may be
  // another one.
  list.SetOffset(OffsetShowing(scrollLevel));
}

float LevelMap::OffsetShowing(int stop) const {
  const float place = PlaceOfStop(stop).y;
  const float centred = list.OffsetToCentre(place);
  if (box == nullptr) return centred;
  // Keeps the stop and the box both in view, half a row clear of the edges, if they fit. With the
  // stop at 372, the box at 836 and a view 800 high, the offset must lie from 152 to 256. At 600
  // high the bounds would be 352 and 256, which cross, so the stop is centred and the box ignored.
  const float reach = kPitch.y / 2;
  const float lowest = std::max(place, box->position.y) + reach - list.clip->Size().y;
  const float highest = std::min(place, box->position.y) - reach;
  if (lowest > highest) return centred;
  return std::clamp(std::clamp(centred, lowest, highest), 0.f, list.MaxOffset());
}

void LevelMap::Build() {
  const MapPlan plan = Plan();
  const std::size_t shownBefore = levelBtns.size();
  focusLevelIndex = plan.focusLevel;
  scrollLevel = plan.scrollLevel;
  Node& trail = list.Content();
  trail.DestroyChildren();
  levelBtns.clear();
  // The old buttons are destroyed, so this must not point at one. The selection at the end then
  // finds no previous level and puts no boosters back.
  currentLevelBtn = nullptr;

  const bool hasGate = plan.levels < ProgressStore::Of(IsEventChapter(chapter)).GetTotalLevelsPerRestaurant(chapter);
  // The gate stands last, after the box: 5 levels with both make 7 stops, the box on 6 and the
  // gate on 7.
  const int stops = plan.levels + (plan.hasBox ? 1 : 0) + (hasGate ? 1 : 0);
  LayTrail(stops);
  if (hasGate) trail.AddAt<Image>(PlaceOfStop(stops) + Vec2{0, 10}, MapPicture(chapter, "gate"), Vec2(240));
  for (int id = 1; id <= plan.levels; ++id) {
    levelBtns.push_back(&trail.AddAt<LevelBtnController>(PlaceOfStop(id), LevelId{chapter, id}, plan.frontier,
                                                         [this](LevelBtnController& btn) { OnSelectLevel(btn); }));
  }
  box = plan.hasBox ? &AddBox(trail, plan) : nullptr;
  if (box) box->position = PlaceOfStop(plan.levels + 1);
  // The first build leaves the selecting to Start.
  if (shownBefore == 0) return;

  // A box has opened onto the next step.
  for (std::size_t i = shownBefore; i < levelBtns.size(); ++i) {
    PopIn(*levelBtns[i], 0.07f * static_cast<float>(i - shownBefore));
  }
  if (LevelBtnController* focus = GetLevelBtn(focusLevelIndex)) focus->OnSelectLevel();
}

void LevelMap::LayTrail(int stops) {
  list.SetContentLength(PlaceOfStop(stops).y + kMargin);
  page::Paper(list, MapPicture(chapter, "cloth"));
  const std::string crumb = MapPicture(chapter, "crumb");
  for (int stop = 1; stop < stops; ++stop) {
    const int steps = stop % kStopsInRow == 0 ? 7 : 8;
    // The steps next to a stop stay empty: of 8 along a row, 2 to 6 get a crumb, and of the 7
    // between rows, 2 to 5.
    for (int step = 2; step < steps - 1; ++step) {
      list.Content().AddAt<Image>(AlongTrail(stop, static_cast<float>(step) / static_cast<float>(steps)), crumb);
    }
  }
}

LevelBtnController* LevelMap::GetLevelBtn(int id) const {
  return id >= 1 && id <= std::ssize(levelBtns) ? levelBtns[id - 1] : nullptr;
}

void LevelMap::FocusLevel(int id) { list.GlideTo(OffsetShowing(id), pacing.slowestScroll); }

void LevelMap::OnSelectLevel(LevelBtnController& levelBtn) {
  const LevelId level = levelBtn.level;
  LevelDataController& catalogue = LevelDataController::Instance();
  catalogue.LoadLevel(chapter, level.level);
  if (currentLevelBtn) {
    // Selecting the same level again keeps the chosen boosters.
    if (currentLevelBtn != &levelBtn) detail.PutBoostersBack();
    currentLevelBtn->OnLostFocus();
  }
  currentLevelBtn = &levelBtn;
  detail.Describe(*catalogue.currentLevel);
  ShowDetailLevel(level);
  FocusLevel(level.level);
  MessageManager::Instance().SendMessage({DazozodMessageType::OnOpenLevelSelect, {chapter, level.level}});
}

void LevelMap::OnClickPlay() {
  // An opening box is about to select another level.
  if (IsStarting() || !currentLevelBtn || (box && box->IsOpening())) return;
  inputLock.SetActive(true);
  Bump(detail.PlayBtn());
  BurstSparkles(detail, detail.PlayBtn().position);
  NoteFurthestLevel(currentLevelBtn->level);
  Run(Load(currentLevelBtn->level));
}

// Takes the level by value, since the button it came from could be destroyed during the wait.
// After a failed start the lock is lifted no sooner than 0.6 seconds after the tap: a delay of
// 0.25 leaves 0.35 to wait, and one of 1 leaves none. After a successful start it stays on.
Routine LevelMap::Load(LevelId level) {
  co_await Seconds(pacing.loadDelay);
  if (StartLevel(level)) co_return;
  co_await Seconds(std::max(kPlayAgainSeconds - pacing.loadDelay, 0.f));
  inputLock.SetActive(false);
}

}  // namespace dravola
