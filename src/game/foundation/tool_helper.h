// Texts for large numbers and durations, the date format of the remote schedules, and other odds and ends.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/date_time.h"

namespace dravola {

class Node;
class Rig;

namespace ToolHelper {

// "999", "1 K", "1.23 M" ... "4.50 az"; empty beyond the last suffix.
std::string FormatDouble(double number);
inline std::string FormatDouble2(double number) { return FormatDouble(number); }
// At most two decimals: "2", "2.5", "2.35".
std::string FormatFloat(float number);
// "999", "1.00 K" ... "999.99 T", "1.23e15".
std::string FormatLong(std::int64_t number);
// As FormatLong, with two decimals below a thousand too.
std::string FormatMultiplier(double number);

// "01:02:05". Whole days are dropped.
std::string GetTextTime(double seconds);
// Midnight of a "year/month/day" text; the earliest date when it is not one.
DateTime ToDateTime(std::string_view text, char dateSpliter = '/');

// Plays a clip on the first track. `fromRest` first stops the other tracks, and takes the rest pose.
void SetAnim(Rig& rig, std::string_view clip, bool loop, bool fromRest = false);
// Shows the node at its parent's origin, in its own size.
void SetDefaultTransform(Node& node);

int WorkerString2Int(std::string_view text);
int GuardString2Int(std::string_view text);

// Answers the first 80 bytes of a page, padded with zeros, or an empty text when it cannot be had.
void GetHtmlFromUri(const std::string& resource, std::function<void(std::string)> onText);

}  // namespace ToolHelper
}  // namespace dravola
