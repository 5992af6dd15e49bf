// GameTest's questions to the analytics stand-in.
#include <nlohmann/json.hpp>

#include "engine/core/json.h"
#include "engine/scene/stage.h"
#include "hosts/standins/file_analytics.h"
#include "support/game_test.h"

namespace dravola {
namespace {

// Parses every recorded line and keeps, in their order, those whose `kind` key holds `name`. A
// line without that key reads as empty and drops out. The game must be running, as the recorder is
// found on its stage.
std::vector<Json> Reports(const char* kind, std::string_view name) {
  std::vector<Json> reports;
  for (const std::string& line : FindOnStage<FileAnalytics>()->Lines()) {
    Json report = ParseJson(line, "analytics");
    if (report.value(kind, "") == name) reports.push_back(std::move(report));
  }
  return reports;
}

}  // namespace

std::vector<std::string> GameTest::Events(std::string_view name) {
  std::vector<std::string> parameters;
  for (const Json& event : Reports("event", name)) parameters.push_back(DumpJson(event["parameters"]));
  return parameters;
}

std::string GameTest::UserProperty(std::string_view name) {
  const std::vector<Json> values = Reports("property", name);
  // The last report is the latest value. The test for an empty list comes first because back()
  // needs an element.
  return values.empty() ? "" : values.back().value("value", "");
}

}  // namespace dravola
