// The file that a player record lives in. Whatever happens, it never writes over bytes that it could not read.
#pragma once

#include <optional>
#include <string>

#include "game/foundation/record/game_data.h"

namespace dravola {

class RecordFile {
 public:
  explicit RecordFile(std::string name) : name(std::move(name)) {}

  // Nothing when the file is missing or damaged. A damaged one is set aside.
  std::optional<GameData> Load();
  // A failure is logged and leaves the old file; the next save tries again.
  void Save(const GameData& record);
  bool HasLastSaveFailed() const { return lastSaveFailed; }
  void Remove();

 private:
  std::string name;
  bool holdsDamagedRecord = false;
  bool lastSaveFailed = false;
};

}  // namespace dravola
