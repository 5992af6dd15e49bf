/*
 * Moves the game's clock through the years 2027 to 2035 and checks when each holiday pack and the
 * Christmas dressing are open. Every test builds a list of moments with the expected answer, and
 * `Check` visits them in order of time. Built-in calendars come round every year, with each window
 * moving along with its holiday, while a remote calendar opens only in the years that it names.
 */
#include <algorithm>

#include "foundation/foundation_test.h"
#include "game/foundation/player/player_classify_controller.h"
#include "game/foundation/remote/christmas_calendar_data_controller.h"
#include "game/foundation/tool_helper.h"
#include "game/shop/holidays/holiday.h"
#include "platform/device_clock.h"

namespace dravola {
namespace {

constexpr int kFirstYear = 2027;
constexpr int kLastYear = 2035;
constexpr double kMinute = 60;

DateTime Day(int year, int month, int day) { return *DateTime::FromDate(year, month, day); }

// Each holiday's own day from 2027 to 2035, month and day: worked out by hand, not by the game's rules.
struct HolidayDays {
  // Has to match the name of one of the game's holidays, by which `Named` finds it, and to hold no
  // space, since a case's label is cut at the first one to get the name back.
  const char* name;
  // One month and day for each year, in order: index 0 is 2027 and index 8 is 2035.
  std::array<std::pair<int, int>, kLastYear - kFirstYear + 1> days;
};

// For a holiday whose date is the same every year.
constexpr auto Every(int month, int day) {
  std::array<std::pair<int, int>, kLastYear - kFirstYear + 1> days;
  days.fill({month, day});
  return days;
}

// clang-format off
const std::array kHolidayDays{
    HolidayDays{"ValentineDay",          Every(2, 14)},
    HolidayDays{"WomenDay",              Every(3, 8)},
    HolidayDays{"EasterDay",             {{{3, 28}, {4, 16}, {4, 1}, {4, 21}, {4, 13}, {3, 28}, {4, 17}, {4, 9}, {3, 25}}}},
    HolidayDays{"EarthDay",              Every(4, 22)},
    HolidayDays{"MotherDay",             {{{5, 9}, {5, 14}, {5, 13}, {5, 12}, {5, 11}, {5, 9}, {5, 8}, {5, 14}, {5, 13}}}},
    HolidayDays{"FatherDay",             {{{6, 20}, {6, 18}, {6, 17}, {6, 16}, {6, 15}, {6, 20}, {6, 19}, {6, 18}, {6, 17}}}},
    HolidayDays{"UsDay",                 Every(7, 4)},
    HolidayDays{"LammasDay",             Every(8, 1)},
    HolidayDays{"CheeseBurgerDay",       Every(9, 18)},
    HolidayDays{"InternationalChefsDay", Every(10, 20)},
    HolidayDays{"HalloweenDay",          Every(10, 31)},
    HolidayDays{"SingleDay",             Every(11, 11)},
    HolidayDays{"ThanksGivingDay",       {{{11, 25}, {11, 23}, {11, 22}, {11, 28}, {11, 27}, {11, 25}, {11, 24}, {11, 23}, {11, 22}}}},
    HolidayDays{"BlackFriDay",           {{{11, 26}, {11, 24}, {11, 23}, {11, 29}, {11, 28}, {11, 26}, {11, 25}, {11, 24}, {11, 23}}}},
};
// clang-format on

const Holiday& Named(std::string_view name) {
  // Expects a name that is in the list, and hands out a reference to the game's own holiday.
  const auto holidays = Holidays();
  return *std::ranges::find_if(holidays, [name](const Holiday& holiday) { return holiday.name == name; });
}

class Seasons : public FoundationTest {
 protected:
  struct Case {
    DateTime when;
    bool isOpen;
    // Names the case in a failure, and also tells the test which holiday or calendar to ask.
    std::string what;
  };

  void Start(RemoteValues remote = {}) {
    // Set before the game loads. With three hours between local time and UTC, a window kept by UTC
    // would open and close at the wrong moments below.
    options.utcOffsetHours = 3;  // the calendars go by the local clock
    Load(std::move(remote));
    ChristmasCalendarDataController::Instance().LoadDefaultChristmasCalendarData();
  }

  // Local times, visited in order.
  template <class IsOpen>
  void Check(std::vector<Case> cases, IsOpen isOpen) {
    // Sorted by time, so the clock never has to go back from one case to the next, in whatever
    // order they were added.
    std::ranges::sort(cases, {}, &Case::when);
    for (const Case& due : cases) {
      // The jump is worked out afresh from the present local time, so whatever time passed in an
      // earlier case does not add up.
      game->JumpClock(due.when.SecondsSince(DeviceClock::Instance().LocalNow()));
      EXPECT_EQ(isOpen(due), due.isOpen) << due.what << " at " << due.when.ToIso();
    }
  }
};

TEST_F(Seasons, EachBuiltInHolidayKeepsItsPlaceAroundItsDayEveryYear) {
  Start();
  std::vector<Case> cases;
  for (const auto& [name, days] : kHolidayDays) {
    // Where the built-in window lies around the day in 2027, each year keeps it.
    const EventSetting& setting = PlayerClassifyController::Instance().eventData.*Named(name).slot;
    const DateTime day2027 = Day(kFirstYear, days[0].first, days[0].second);
    // Seconds from the start of the holiday to the window's edge: a window that opens two days
    // early gives -172,800. Added to the day in another year, it gives the edge expected there.
    const double fromDay = ToolHelper::ToDateTime(setting.timeStart).SecondsSince(day2027);
    const double toDay = ToolHelper::ToDateTime(setting.timeEnd).SecondsSince(day2027);
    // The window has to hold the first moment of the day itself, or the offsets would describe
    // some other date.
    ASSERT_LE(fromDay, 0) << name;
    ASSERT_GT(toDay, 0) << name;
    for (int year = kFirstYear; year <= kLastYear; ++year) {
      const auto [month, date] = days.at(year - kFirstYear);
      const DateTime day = Day(year, month, date);
      const DateTime start = day.AddSeconds(fromDay);
      const DateTime end = day.AddSeconds(toDay);
      const std::string what = std::string(name) + " of " + std::to_string(year);
      // The start belongs to the window and the end does not: it is open at the start and a minute
      // before the end, closed a minute before the start and at the end itself.
      cases.insert(cases.end(), {{day.AddHours(12), true, what},
                                 {start, true, what},
                                 {start.AddSeconds(-kMinute), false, what},
                                 {end.AddSeconds(-kMinute), true, what},
                                 {end, false, what}});
    }
  }
  // No holiday may be open on a leap day, which the first year, 2027, does not have.
  for (const int leapYear : {2028, 2032}) {
    for (const auto& [name, days] : kHolidayDays) cases.push_back({Day(leapYear, 2, 29).AddHours(12), false, name});
  }
  // "EasterDay of 2029" is cut to "EasterDay". A label with no space, as on the leap days, is used
  // whole.
  Check(cases, [](const Case& due) { return Named(due.what.substr(0, due.what.find(' '))).CanDisplayPack(); });
}

TEST_F(Seasons, TheBuiltInChristmasDressingComesEveryYearAcrossTheNewYear) {
  Start();
  std::vector<Case> cases;
  for (int year = kFirstYear; year <= kLastYear; ++year) {
    const std::string what = "Christmas of " + std::to_string(year);
    // The season runs from 1 December up to, but not including, 6 January, and 23.9 hours is
    // 23:54, shortly before midnight. The cases in January use `year + 1`, because they still
    // belong to the season that began the year before.
    cases.insert(cases.end(), {{Day(year, 11, 30).AddHours(23.9), false, what},
                               {Day(year, 12, 1), true, what},
                               {Day(year, 12, 31).AddHours(23.9), true, what},
                               {Day(year + 1, 1, 1), true, what},
                               {Day(year + 1, 1, 5).AddHours(23.9), true, what},
                               {Day(year + 1, 1, 6), false, what}});
  }
  cases.push_back({Day(2028, 2, 29), false, "29 February"});
  cases.push_back({Day(2032, 2, 29), false, "29 February"});
  const ChristmasCalendarDataController& calendar = ChristmasCalendarDataController::Instance();
  Check(cases, [&calendar](const Case& due) {
    // Outside the window, the next season is the one named.
    const int season = due.when < Day(due.when.Year(), 1, 6) ? due.when.Year() - 1 : due.when.Year();
    // Both ends are checked at every moment visited, so the year has to move on as soon as a
    // season closes.
    EXPECT_EQ(calendar.GetDayStartUI().ToIso(), Day(season, 12, 1).ToIso()) << due.when.ToIso();
    EXPECT_EQ(calendar.GetDayEndUI().ToIso(), Day(season + 1, 1, 6).ToIso()) << due.when.ToIso();
    return calendar.IsChristmas();
  });
}

TEST_F(Seasons, ARemoteCalendarKeepsTheYearsItNames) {
  // Both texts write the year out, and that is what ties them to it: the same days in 2026 and
  // 2028 must stay closed.
  Start({{remote_key::kHolidays, R"({"womenday": {"timeStart": "2027/3/3", "timeEnd": "2027/3/10", "level": 1}})"},
         {remote_key::kChristmas,
          R"({"christmas_ui": {"open": true, "day_start": "2027/12/1", "day_end": "2028/1/6"}})"}});
  const Holiday& womenDay = Named("WomenDay");
  const ChristmasCalendarDataController& calendar = ChristmasCalendarDataController::Instance();
  // The cases may stand in any order here, as `Check` sorts them; the label decides which calendar
  // is asked.
  Check({{Day(2027, 3, 5), true, "WomenDay"},
         {Day(2028, 3, 5), false, "WomenDay"},
         {Day(2026, 3, 5), false, "WomenDay"},
         {Day(2027, 12, 10), true, "Christmas"},
         {Day(2028, 12, 10), false, "Christmas"},
         {Day(2026, 12, 10), false, "Christmas"}},
        [&](const Case& due) { return due.what == "Christmas" ? calendar.IsChristmas() : womenDay.CanDisplayPack(); });
  EXPECT_FALSE(Named("EasterDay").CanDisplayPack()) << "a slot that the remote calendar leaves out never opens";
}

}  // namespace
}  // namespace dravola
