/*
 * Loads and saves one player record through the save file wrapper and the JSON form. Load notes
 * when a damaged file could not be moved away, and Save writes nothing until that is resolved.
 */
#include "game/foundation/record/record_file.h"

#include "engine/core/field.h"
#include "engine/core/log.h"
#include "game/foundation/record/save_file.h"
#include "platform/files.h"

namespace dravola {

std::optional<GameData> RecordFile::Load() {
  holdsDamagedRecord = false;
  try {
    if (const auto text = ReadSaveFile(name)) return GameData::Parse(Field::Parse(*text, "the record"));
  } catch (const DataError& error) {
    log::Error("Cannot read {}: {}", name, error.what());
    holdsDamagedRecord = !Files::Instance().SetAside(name);
  }
  return std::nullopt;
}

void RecordFile::Save(const GameData& record) {
  Files& files = Files::Instance();
  // Tries again to set the damaged file aside. Once it is gone or moved, the flag clears and the
  // write below goes ahead; otherwise the || skips it.
  holdsDamagedRecord = holdsDamagedRecord && files.Has(name) && !files.SetAside(name);
  if (holdsDamagedRecord) log::Error("Not saving: the unreadable {} could not be set aside", name);
  lastSaveFailed = holdsDamagedRecord || !WriteSaveFile(name, record.ToJson());
}

void RecordFile::Remove() { Files::Instance().Remove(name); }

}  // namespace dravola
