/*
 * Keeps the run in stored numbers. kPhase goes from 0 to kJoined to kFinished, and kEnded closes a
 * joined run when its time is up or its last box is claimed. kPoints counts wins towards the
 * boxes' levelCount, which is a total for the whole run and not for one box. IsRunning does not
 * look at the clock: SettleRun has to be called for a passed end to take effect.
 */
#include "game/events/harvest/harvest_run.h"

#include <algorithm>

#include "engine/scene/stage.h"
#include "game/foundation/numbers.h"
#include "platform/date_time.h"

namespace dravola::harvest {
namespace {

constexpr int kRunSeconds = 2 * DateTime::kSecondsPerDay;
constexpr int kGraceSeconds = 20 * DateTime::kSecondsPerDay;

constexpr StoredInt kPhase{"HasShowOrangeHarvest"};
constexpr int kJoined = 1;
constexpr int kFinished = 2;

constexpr StoredInt kEnded{"oh_DoneEvent"};
constexpr StoredInt kPoints{"oh_CountLevelPlay"};
constexpr StoredInt kLives{"oh_CountLevelLose"};
// It goes one past the boxes when the grown grove has been shown.
constexpr StoredInt kClaims{"of_claimReward"};

const EventSchedule& Schedule() { return OrangeHarvestDataController::Instance().schedule; }

bool CountsLevels() { return kPhase.Get() == kJoined && Schedule().active; }
// With boxes at 3 and 8 wins, say, box 1 starts from 3, and its stretch is 5 wins long.
int PointsBefore(int box) { return box == 0 ? 0 : Box(box - 1).levelCount; }
void TakeLife() { kLives.Set(std::max(Lives() - 1, 0)); }

}  // namespace

bool IsIntroductionDue() { return kPhase.Get() == 0 && MayJoin(Schedule()); }
void StartRun() { kRunEnd.SetFromNow(kRunSeconds); }

void Join() {
  kFirstTutorial.Set(kLessonDue);
  kPhase.Set(kJoined);
  kLives.Set(kFullLives);
}

bool IsRunning() { return CountsLevels() && kEnded.Get() == 0 && BoxesClaimed() < kBoxes; }

bool SettleRun() {
  if (CountsLevels() && kRunEnd.HasPassed()) {
    kEnded.Set(1);
    kPoints.Set(0);
  }
  return IsRunning() && HasBegun(Schedule());
}

void GrantGrace() { kRunEnd.ExtendIfPassed(kGraceSeconds); }

bool Finish() {
  // This holds once: kClaims then moves past kBoxes, while BoxesClaimed still clamps it to kBoxes.
  if (kClaims.Get() != kBoxes) return false;
  kClaims.Set(kBoxes + 1);
  kPhase.Set(kFinished);
  return true;
}

void CountWin() {
  if (CountsLevels()) kPoints.Set(SaturatingAdd(Points(), 1));
}

void CountLoss() {
  if (!CountsLevels()) return;
  if (kFirstLossLesson.Get() != kLessonSeen) kFirstLossLesson.Set(kLessonDue);
  TakeLife();
}

void CountQuit() {
  // A quit costs a life as a loss does, but it makes no lesson due.
  if (kPhase.Get() == kJoined) TakeLife();
}

void CheckCountLevelLose() {
  if (!IsRunning() || Lives() > 0) return;
  // Claimed boxes stay. With one box claimed at 3 wins, 6 points fall back to 3.
  kPoints.Set(PointsBefore(BoxesClaimed()));
  kLives.Set(kFullLives);
}

int Points() { return kPoints.Get(); }
int Lives() { return std::clamp(kLives.Get(), 0, kFullLives); }

const ItemOrangeHarvestDataDefault& Box(int index) {
  return OrangeHarvestDataController::Instance().ItemOrangeHarvest.at(index);
}

int BoxesClaimed() { return std::clamp(kClaims.Get(), 0, kBoxes); }
bool CanClaimBox() { return IsRunning() && Points() >= Box(BoxesClaimed()).levelCount; }

Reward DrawReward(int box) {
  const ItemOrangeHarvestDataDefault& contents = Box(box);
  Reward reward{.rubies = Chance().Range(contents.rubyMin, contents.rubyMax), .energyMinutes = contents.energyTime};
  if (contents.itemId != 0) reward.items.push_back({contents.itemId, contents.itemQuantity});
  return reward;
}

std::vector<StoredMark> MarkClaimed(int box) {
  kClaims.Set(box + 1);
  std::vector<StoredMark> marks{{kClaims.Key(), kClaims.Get()}};
  // The last box ends the run as well, so that setting joins the marks.
  if (box + 1 == kBoxes) {
    kEnded.Set(1);
    marks.push_back({kEnded.Key(), 1});
  }
  return marks;
}

Stretch NextStretch() {
  // With all boxes claimed, BoxesClaimed is one past the last index, so the last box stands in.
  const int box = std::min(BoxesClaimed(), kBoxes - 1);
  const int length = Box(box).levelCount - PointsBefore(box);
  return {std::clamp(Points() - PointsBefore(box), 0, length), length};
}

}  // namespace dravola::harvest
