/*
 * Turns each report into a stamped line of JSON, keeps the latest lines in memory and rewrites the
 * whole file from them after a delay. Lines of earlier runs are loaded at construction, so they
 * stay in the file until newer ones push them out. `bytes` follows the size that the kept lines
 * take in the file.
 */
#include "hosts/standins/file_analytics.h"

#include <nlohmann/json.hpp>

#include <sstream>

#include "engine/core/json.h"
#include "platform/device_clock.h"
#include "platform/files.h"

namespace dravola {
namespace {

// Reports come in bursts, and each write is of the whole file.
constexpr float kWriteDelay = 10;

std::string Stamped(Json report) {
  report["time"] = DeviceClock::Instance().UtcNow().ToIso();
  return DumpJson(report);
}

}  // namespace

FileAnalytics::FileAnalytics() {
  std::istringstream earlier(Files::Instance().Read(kFile).value_or(""));
  for (std::string line; std::getline(earlier, line);) {
    // The extra one is the line end that Flush writes after each line. Append must count the same
    // way, or the limit would drift.
    bytes += line.size() + 1;
    lines.push_back(std::move(line));
  }
}

void FileAnalytics::LogEvent(const std::string& name, const AnalyticsParameters& parameters) {
  Json values = Json::object();
  for (const AnalyticsParameter& parameter : parameters) {
    std::visit([&](const auto& value) { values[parameter.name] = value; }, parameter.value);
  }
  Append(Stamped({{"event", name}, {"parameters", values}}));
}

void FileAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
  Append(Stamped({{"property", name}, {"value", value}}));
}

std::vector<std::string> FileAnalytics::Lines() const {
  // The count also includes lines dropped since, hence the minimum: with 50 reported and 30 kept,
  // all 30 are returned.
  return {lines.end() - static_cast<std::ptrdiff_t>(std::min(linesOfThisRun, lines.size())), lines.end()};
}

void FileAnalytics::Append(std::string line) {
  if (isDown) return;
  bytes += line.size() + 1;
  lines.push_back(std::move(line));
  ++linesOfThisRun;
  // The oldest lines go first until the rest fit in 262144 bytes.
  for (; bytes > kMostBytes; lines.pop_front()) bytes -= lines.front().size() + 1;
  // Only the first report after a write starts the timer; those that follow within the ten seconds
  // share its write.
  if (!std::exchange(unwritten, true)) After(kWriteDelay, [this] { Flush(); }).Real();
}

void FileAnalytics::Flush() {
  // The timer and OnDestroy both come here, and the flag keeps the second from writing the same
  // lines again.
  if (!std::exchange(unwritten, false)) return;
  std::string text;
  for (const std::string& line : lines) text.append(line).push_back('\n');
  Files::Instance().Write(kFile, text);
}

}  // namespace dravola
