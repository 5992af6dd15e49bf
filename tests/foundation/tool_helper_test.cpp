/*
 * Pins the number, duration and date helpers with tables of inputs and the results they must give.
 * The tests call free and static functions without launching a game, so they pass nothing to one
 * another. The last one checks how a time stamp is fitted into a float for storage.
 */
#include "game/foundation/tool_helper.h"

#include <gtest/gtest.h>

#include "game/foundation/player/data_controller.h"
#include "game/foundation/record/time_stamp.h"

namespace dravola {
namespace {

using namespace ToolHelper;

TEST(Formatting, NumbersAndDurations) {
  // From a thousand on, a double gets a suffix, so 1234 reads 1.23 K; 999'999 rounds to 1000 yet
  // keeps the K. 2e171 gives an empty text. GetTextTime drops whole days: 90'000 s is 25 hours and
  // reads 01:00:00.
  const std::pair<std::string, const char*> kTexts[] = {{FormatDouble(999.99), "999"},
                                                        {FormatDouble(-0.7), "0"},
                                                        {FormatDouble(1234), "1.23 K"},
                                                        {FormatDouble(999'999), "1000 K"},
                                                        {FormatDouble(1.5e6), "1.50 M"},
                                                        {FormatDouble(1e15), "1 a"},
                                                        {FormatDouble(2e93), "2 aa"},
                                                        {FormatDouble(2e171), ""},
                                                        {FormatFloat(20), "20"},
                                                        {FormatFloat(2.346f), "2.35"},
                                                        {FormatLong(-5000), "-5000"},
                                                        {FormatLong(1000), "1.00 K"},
                                                        {FormatLong(1'230'000'000'000'000), "1.23e15"},
                                                        {FormatMultiplier(2.5), "2.50"},
                                                        {GetTextTime(3725), "01:02:05"},
                                                        {GetTextTime(90'000), "01:00:00"},
                                                        {GetTextTime(-5), "00:00:00"}};
  for (const auto& [actual, expected] : kTexts) EXPECT_EQ(actual, expected);
}

TEST(Formatting, DatesAreReadYearFirst) {
  EXPECT_EQ(ToDateTime(" 2023/8/2  10:30 "), DateTime::FromDate(2023, 8, 2));
  // Month first, empty, an impossible day, a missing part and a letter all give the default
  // DateTime.
  for (const char* text : {"8/2/2023", "", "2023/2/30", "2023/8", "2023/x/2"}) EXPECT_EQ(ToDateTime(text), DateTime{});
  // One day after 2000/1/1 is 86'400, so stamps count seconds from that date.
  EXPECT_EQ(ToStamp(ToDateTime("2000/1/2")), 86'400);
  EXPECT_EQ(DataController::ConvertFromUnixTime(86'400), DateTime::FromDate(2000, 1, 2));
}

TEST(Formatting, DurationsSplitIntoTotalHoursAndTheirMinutesAndSeconds) {
  EXPECT_EQ(DataController::GetDays(2 * 86'400 - 1), 1);
  EXPECT_EQ(DataController::GetHours(90'000), 25);
  // 3725 s is 1 h 2 min 5 s: these are the minutes left over from the hours, not 62.
  EXPECT_EQ(DataController::GetMinutes(3725), 2);
  EXPECT_EQ(DataController::GetSeconds(3725), 5);
}

// Present-day stamps fall on a float grid 64 s wide. A stored stamp is never later than the moment it stands for,
// and never a whole step of the grid earlier.
TEST(Formatting, AStoredStampIsRoundedDown) {
  const double onGrid = ToStamp(DateTime::FromDate(2026, 12, 29).value());
  ASSERT_EQ(static_cast<double>(static_cast<float>(onGrid)), onGrid);
  // Rounding to the nearest step would push +33 up to +64, later than the moment itself. The last
  // stamp lies 20 s below a grid point and must go down by 44 s.
  for (const double stamp :
       {onGrid, onGrid + 1, onGrid + 20.5, onGrid + 32, onGrid + 33, onGrid + 63.9, 86'400.25, onGrid + 172'800 - 20}) {
    SCOPED_TRACE(stamp - onGrid);
    const double stored = StoredStamp(stamp);
    EXPECT_LE(stored, stamp);
    EXPECT_LT(stamp - stored, 64);
  }
  EXPECT_EQ(StoredStamp(onGrid), onGrid);
  EXPECT_EQ(StoredStamp(86'400.25), 86'400.25);
}

}  // namespace
}  // namespace dravola
