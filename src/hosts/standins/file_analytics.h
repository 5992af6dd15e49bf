// Stands in for the analytics service: one line of JSON for each report, in a file that keeps only the latest.
#pragma once

#include <deque>

#include "engine/scene/node.h"
#include "platform/analytics.h"

namespace dravola {

class FileAnalytics : public Node, public Analytics {
 public:
  static constexpr const char* kFile = "standins/analytics.jsonl";
  static constexpr std::size_t kMostBytes = 256 << 10;

  FileAnalytics();

  // {"event": name, "parameters": {...}, "time": ...}
  void LogEvent(const std::string& name, const AnalyticsParameters& parameters) override;
  // {"property": name, "value": value, "time": ...}
  void SetUserProperty(const std::string& name, const std::string& value) override;

  // The lines of this run that are still kept, oldest first.
  std::vector<std::string> Lines() const;

  // For tests: the service cannot be reached, and what is reported meanwhile is lost.
  bool isDown = false;

 protected:
  void OnDestroy() override { Flush(); }

 private:
  void Append(std::string line);
  void Flush();

  std::deque<std::string> lines;
  std::size_t bytes = 0;
  std::size_t linesOfThisRun = 0;
  bool unwritten = false;
};

}  // namespace dravola
