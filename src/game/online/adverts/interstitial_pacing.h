// Keeps interstitials apart: none in the first levels, a few moments skipped between two, and a gap in time.
#pragma once

#include "game/foundation/remote/player_classify_data.h"

namespace dravola {

enum class AdMoment { Pause = 0, Win = 1, Fail = 2 };

class InterstitialPacing {
 public:
  AdsFullCondition condition;

  // Not a plain question: a moment that is skipped is counted, and one that is not starts its count again.
  bool Allows(int chap, int level, AdMoment moment, double gameTime);
  void RestartGap(double gameTime) { timeStamp = gameTime; }
  // Whoever asks for a rewarded video gets the full run of skipped wins and losses again.
  void RestartLevelCounts() { winCount = failCount = 0; }

 private:
  bool IsDue(AdMoment moment);

  int pauseCount = 0;
  int winCount = 0;
  int failCount = 0;
  double timeStamp = -1000;
};

}  // namespace dravola
