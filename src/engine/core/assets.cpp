/*
 * Parses shipped data files and keeps a record of what was asked for and not found.
 */
#include "engine/core/assets.h"

#include "engine/core/log.h"

namespace dravola {

Field Assets::ReadData(const std::string& path) const {
  const auto text = Read(path);
  if (!text) throw DataError(path + ": no such file");
  return Field::Parse(*text, path);
}

void Assets::ReportMissing(std::string_view kind, std::string_view name) {
  // The set makes each kind and name warn once, however often it is asked for.
  const auto [entry, isNew] = missing.insert(fmt::format("{} {}", kind, name));
  if (isNew) log::Warning("Missing {}", *entry);
}

}  // namespace dravola
