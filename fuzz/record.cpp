// The player record as it is read at start: the .dat wrapper, then the record's JSON. An input whose first byte is
// odd is taken as the JSON alone and wrapped first, so that the fuzzer spends its time on both layers.
#include <fmt/format.h>

#include "engine/core/field.h"
#include "game/foundation/record/game_data.h"
#include "game/foundation/record/record_file.h"
#include "game/foundation/record/save_file.h"
#include "support.h"

using namespace dravola;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Silence();
  if (size == 0) return 0;
  const std::string_view rest = fuzz::TextOf(data + 1, size - 1);
  if (UnwrapText(WrapText(rest)) != rest) fuzz::Fail("a wrapped text does not come back whole");

  fuzz::MemoryFiles files;
  files.files["data.dat"] = data[0] % 2 == 1 ? WrapText(rest) : std::string(rest);
  const std::string stored = files.files["data.dat"];
  RecordFile file("data.dat");
  const std::optional<GameData> record = file.Load();
  if (!record) {
    // A damaged record is kept as it was, out of the way of the next save.
    if (files.Has("data.dat") || files.files["data.dat.bad"] != stored) fuzz::Fail("the damaged record was lost");
    return 0;
  }

  // What was read is saved, and must read back as the same record.
  file.Save(*record);
  const std::optional<GameData> again = file.Load();
  if (!again) fuzz::Fail("a saved record cannot be read back");
  if (again->ToJson() != record->ToJson()) {
    fuzz::Fail(
        fmt::format("the record changed on its way through the disk:\n{}\n{}", record->ToJson(), again->ToJson()));
  }
  return 0;
}
