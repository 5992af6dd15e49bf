// The player record as it is read at start: the .dat wrapper, then the record's JSON. An input whose first byte is
// odd is taken as the JSON alone and wrapped first, so that the fuzzer spends its time on both layers.
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/core/field.h"
#include "game/foundation/record/game_data.h"
#include "game/foundation/record/record_file.h"
#include "game/foundation/record/save_file.h"
#include "support.h"

using namespace dravola;

namespace {

// The keys that only say what the menu shows next.
constexpr const char* kLeadingOn[] = {"chainWin", "followUps"};

std::optional<GameData> Read(const std::string& json) {
  try {
    return GameData::Parse(Field::Parse(json, "the record"));
  } catch (const DataError&) {
    return std::nullopt;
  }
}

// The JSON inside the file, when there is an object to be had.
std::optional<Json> ObjectIn(const std::string& stored, bool isWrapped) {
  try {
    Json json = ParseJson(isWrapped ? UnwrapText(stored) : stored, "the record");
    if (json.is_object()) return json;
  } catch (const DataError&) {
  }
  return std::nullopt;
}

// Those keys cost the record nothing and change nothing else in it: without them, the same text reads as well or as
// badly, and the same but for them.
void CheckTheKeysThatLeadOn(const std::optional<GameData>& record, const std::string& stored, bool isWrapped) {
  if (record) {
    const auto& names = record->followUps;
    for (const std::string& name : names) {
      if ((name != kFollowUpRateUs && name != kFollowUpSignpostHint) || std::ranges::count(names, name) != 1) {
        fuzz::Fail(fmt::format("a follow-up that the record does not know, or a repeat: {}", name));
      }
    }
  }
  std::optional<Json> json = ObjectIn(stored, isWrapped);
  if (!json) return;
  for (const char* key : kLeadingOn) json->erase(key);
  const std::optional<GameData> without = Read(DumpJson(*json));
  if (without.has_value() != record.has_value()) fuzz::Fail("the keys that lead on decided whether a record is read");
  if (!record) return;
  GameData rest = *record;
  rest.chainWin.reset();
  rest.followUps.clear();
  if (rest.ToJson() != without->ToJson()) {
    fuzz::Fail(
        fmt::format("the keys that lead on changed the rest of the record:\n{}\n{}", rest.ToJson(), without->ToJson()));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Silence();
  if (size == 0) return 0;
  const std::string_view rest = fuzz::TextOf(data + 1, size - 1);
  if (UnwrapText(WrapText(rest)) != rest) fuzz::Fail("a wrapped text does not come back whole");

  fuzz::MemoryFiles files;
  const bool isWrapped = data[0] % 2 == 0;
  files.files["data.dat"] = isWrapped ? std::string(rest) : WrapText(rest);
  const std::string stored = files.files["data.dat"];
  RecordFile file("data.dat");
  const std::optional<GameData> record = file.Load();
  CheckTheKeysThatLeadOn(record, std::string(rest), isWrapped);
  if (!record) {
    // A damaged record is kept as it was, out of the way of the next save.
    if (files.Has("data.dat") || files.files["data.dat.bad"] != stored) fuzz::Fail("the damaged record was lost");
    return 0;
  }

  // What was read is saved, and must read back as the same record: what was dropped as it was read is not in it.
  file.Save(*record);
  const std::optional<GameData> again = file.Load();
  if (!again) fuzz::Fail("a saved record cannot be read back");
  if (again->ToJson() != record->ToJson()) {
    fuzz::Fail(
        fmt::format("the record changed on its way through the disk:\n{}\n{}", record->ToJson(), again->ToJson()));
  }
  return 0;
}
