/*
 * Reads language tables from JSON files and looks a key up in the chosen language, then in
 * English. The English table is read once and kept, while the other is replaced when the language
 * changes.
 */
#include "engine/text/localization.h"

#include "engine/core/assets.h"

namespace dravola {

// Reads through current, which must therefore stay declared before english.
Localization::Localization() : english(ReadTable(*current)) {}

bool Localization::SetLanguage(std::string_view language) {
  const auto* found = std::ranges::find_if(kLanguages, [language](const Language& l) {
    return l.name == language || l.code == language || l.iso == language;
  });
  if (found == kLanguages.end()) return false;
  if (found != current) translated = ReadTable(*found);
  current = found;
  return true;
}

const std::string* Localization::Find(std::string_view key) const {
  for (const Table* table : {&translated, &english}) {
    if (const auto found = table->find(key); found != table->end()) return &found->second;
  }
  return nullptr;
}

Localization::Table Localization::ReadTable(const Language& language) {
  const std::string path = "lang/" + std::string(language.code) + ".json";
  Table table;
  // A file that cannot be read is reported and leaves the table empty, so every lookup falls
  // through to English.
  if (const auto file = Assets::Instance().Read(path)) {
    for (const auto& [key, text] : Field::Parse(*file, path).Members()) table[key] = text.As<std::string>();
  } else {
    Assets::Instance().ReportMissing("language", language.code);
  }
  return table;
}

}  // namespace dravola
