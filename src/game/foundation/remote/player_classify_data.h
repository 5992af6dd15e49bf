// How players are sorted into advert classes, what each class is shown, and the calendar of the holiday packs.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "game/foundation/remote/season_window.h"

namespace dravola {

class Field;

// The limits of one rewarded-video placement.
struct AdsSetting {
  std::string adsName = "default";
  int adsQuota = 1;        // watches until the count resets
  int adsCooldown = 1800;  // seconds between two
};

struct AdsSettings {
  std::vector<AdsSetting> adsSettings;
};

// When an interstitial may show.
struct AdsFullCondition {
  // None before this level.
  int Chap = 0;
  int Level = 0;
  // Moments of each kind that are skipped before one shows; a PauseCount of -1 skips them all.
  int PauseCount = 0;
  int FailCount = 0;
  int WinCount = 0;
  int TimeCheck = 0;  // seconds of game time between two
};

struct PlayerClassifyData {
  static constexpr int kAdvertClasses = 5;

  float moneyThreshold = 5.99f;
  std::array<int, 2> keyThresholds{15, 35};
  std::array<AdsSettings, kAdvertClasses> adsSettingsCollection;
  std::array<AdsFullCondition, kAdvertClasses> adsFullConditions;

  static PlayerClassifyData Parse(const Field& json);
};

// One holiday's window, from `timeStart` up to `timeEnd` (see ToolHelper::ToDateTime), for players who have won
// the level. A slot without dates never opens.
struct EventSetting {
  bool eventPack = true;
  std::string timeStart;
  std::string timeEnd;
  int chapter = 1;
  int level = 4;
  // Set for the built-in calendar, whose dates stand for every year; a remote calendar's dates are kept as given.
  std::optional<DateRule> recurrence = std::nullopt;

  // The dates that apply at `now`: of the season that holds it or comes next, for a calendar that recurs.
  DateWindow Window(DateTime now) const;
};

struct EventData {
  EventSetting valentine, womenday, easterday, earthday, motherday, fatherday, usday, lammasday, cheeseburgerday,
      internationalchefday, halloweenday, singleday, thanksgivingday, blackfriday;

  // A remote calendar: its dates are those of the years it names.
  static EventData Parse(const Field& json);
  // The built-in calendar, in the remote form, with dates of one year that come round every year.
  static EventData ParseRecurring(const Field& json);
};

}  // namespace dravola
