/*
 * Turns numbers, durations and dates into text or back, and holds a few small helpers for nodes,
 * animations and web requests. The functions share no state. The large-number formatters work in
 * powers of 1000 and take their suffixes from one place, but part ways at the top: FormatDouble
 * goes on to letters, FormatMultiplier to scientific notation.
 */
#include "game/foundation/tool_helper.h"

#include <fmt/core.h>

#include <cctype>
#include <cmath>

#include "engine/draw/rig.h"
#include "game/foundation/numbers.h"
#include "platform/http.h"

namespace dravola::ToolHelper {
namespace {

// The index is the power of 1000, so the blank only fills place 0: 1 is K and 4 is T.
constexpr std::string_view kNamedSuffixes = " KMBT";
constexpr int kLetters = 26;
constexpr int kFirstLetterGroup = 5;
constexpr int kSuffixCount = kFirstLetterGroup + 2 * kLetters;

// The suffix for 1000 to the power `group`.
std::string Suffix(int group) {
  if (group < kFirstLetterGroup) return {kNamedSuffixes[group]};
  // Groups 5 to 30 give "a" to "z", and 31 to 56 give "aa" to "az".
  const int letter = group - kFirstLetterGroup;
  return fmt::format("{}{}", letter < kLetters ? "" : "a", static_cast<char>('a' + letter % kLetters));
}

// For 1,230,000 the logarithm is about 6.09, cut to 6, which gives group 2. The number must be
// positive; FormatDouble passes 1000 or more.
int GroupOf(double number) { return static_cast<int>(std::log10(number)) / 3; }

std::string Scientific(double number) {
  std::string text = fmt::format("{:.2e}", number);
  std::erase(text, '+');
  return text;
}

// The digit after `prefix` when it is 1 to `highest`, else 1.
int NumberAfter(std::string_view prefix, std::string_view text, int highest) {
  if (text.size() != prefix.size() + 1 || !text.starts_with(prefix)) return 1;
  const int digit = text.back() - '0';
  return digit >= 1 && digit <= highest ? digit : 1;
}

}  // namespace

std::string FormatDouble(double number) {
  if (!std::isfinite(number)) return "";
  // Adding zero turns a negative zero into a plain one.
  if (number < 1000) return fmt::format("{:.0f}", std::trunc(number) + 0.0);
  const int group = GroupOf(number);
  if (group >= kSuffixCount) return "";
  std::string figure = fmt::format("{:.2f}", number / std::pow(1000, group));
  if (figure.ends_with(".00")) figure.resize(figure.size() - 3);
  return fmt::format("{} {}", figure, Suffix(group));
}

std::string FormatFloat(float number) {
  // Two decimals are printed first, so there is a dot for the stripping of zeros to stop at: 100
  // goes from "100.00" to "100." and then "100".
  std::string text = fmt::format("{:.2f}", number);
  while (text.ends_with('0')) text.pop_back();
  if (text.ends_with('.')) text.pop_back();
  return text;
}

std::string FormatLong(std::int64_t number) {
  return number < 1000 ? std::to_string(number) : FormatMultiplier(static_cast<double>(number));
}

std::string FormatMultiplier(double number) {
  if (number < 1000) return fmt::format("{:.2f}", number);
  double unit = 1000;
  for (int group = 1; group < kFirstLetterGroup; ++group, unit *= 1000) {
    if (number < unit * 1000) return fmt::format("{:.2f} {}", number / unit, Suffix(group));
  }
  return Scientific(number);
}

std::string GetTextTime(double seconds) {
  // A negative time shows as zero. 90061 seconds, which is a day, an hour, a minute and a second,
  // comes out as "01:01:01".
  const int whole = std::max(Saturate(seconds), 0);
  return fmt::format("{:02}:{:02}:{:02}", whole / 3600 % 24, whole / 60 % 60, whole % 60);
}

DateTime ToDateTime(std::string_view text, char dateSpliter) {
  // Whatever follows a space, such as a time of day, is cut off first, and parts after the third
  // are ignored.
  const auto parts = Split(Split(Trim(text), ' ').front(), dateSpliter);
  if (parts.size() < 3) return {};
  const auto part = [&parts](int index) { return ParseInt(parts[index]).value_or(0); };
  return DateTime::FromDate(part(0), part(1), part(2)).value_or(DateTime{});
}

void SetAnim(Rig& rig, std::string_view clip, bool loop, bool fromRest) {
  if (fromRest) rig.ClearTracks();
  rig.Play(clip, loop ? Rig::Repeat::Loop : Rig::Repeat::Once);
}

void SetDefaultTransform(Node& node) {
  node.SetActive(true);
  node.position = {};
  node.SetScale(1);
}

// "worker3" gives 3, while "worker7" and "worker12" give 1.
int WorkerString2Int(std::string_view text) { return NumberAfter("worker", text, 4); }

int GuardString2Int(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return NumberAfter("guard", lower, 2);
}

void GetHtmlFromUri(const std::string& resource, std::function<void(std::string)> onText) {
  Http::Instance().Send({.url = resource}, [onText = std::move(onText)](const HttpReply& reply) {
    constexpr std::size_t kBlockSize = 80;
    std::string block;
    if (reply.status >= 200 && reply.status < 299) {
      block = reply.body;
      block.resize(kBlockSize);
    }
    // A failed request gets its answer here too, as an empty text.
    onText(std::move(block));
  });
}

}  // namespace dravola::ToolHelper
