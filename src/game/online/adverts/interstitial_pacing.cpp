#include "game/online/adverts/interstitial_pacing.h"

#include "game/foundation/numbers.h"

namespace dravola {
namespace {

constexpr int kNeverAtPause = -1;

bool HasSkippedEnough(int& skipped, int toSkip) {
  const bool enough = skipped >= toSkip;
  skipped = enough ? 0 : skipped + 1;
  return enough;
}

}  // namespace

bool InterstitialPacing::Allows(int chap, int level, AdMoment moment, double gameTime) {
  if (chap <= condition.Chap && level < condition.Level) return false;
  return IsDue(moment) && gameTime - timeStamp > condition.TimeCheck;
}

bool InterstitialPacing::IsDue(AdMoment moment) {
  switch (moment) {
    case AdMoment::Pause:
      // A class that never shows one at a pause still counts the pauses, for a class that may.
      if (condition.PauseCount == kNeverAtPause) {
        pauseCount = SaturatingAdd(pauseCount, 1);
        return false;
      }
      return HasSkippedEnough(pauseCount, condition.PauseCount);
    case AdMoment::Win:
      return HasSkippedEnough(winCount, condition.WinCount);
    case AdMoment::Fail:
      return HasSkippedEnough(failCount, condition.FailCount);
  }
  return true;
}

}  // namespace dravola
