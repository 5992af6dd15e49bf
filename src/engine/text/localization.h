// The twelve languages, and the texts of the current one. A key that a language lacks reads in English.
#pragma once

#include <array>
#include <map>
#include <string>

#include "engine/core/singleton.h"

namespace dravola {

struct Language {
  std::string_view name;
  std::string_view code;  // of its file in assets/lang
  std::string_view iso;
  std::string_view ownName;
};

inline constexpr std::array<Language, 12> kLanguages{{
    {"English", "EN", "en", "English"},
    {"French", "FR", "fr", "Français"},
    {"Indonesian", "ID", "id", "Bahasa Indonesia"},
    {"German", "DE", "de", "Deutsch"},
    {"Spanish", "ES", "es", "Español"},
    {"Italian", "IT", "it", "Italiano"},
    {"Chinese", "CN", "zh", "简体中文"},
    {"Korean", "KR", "ko", "한국어"},
    {"Japanese", "JP", "ja", "日本語"},
    {"Russian", "RU", "ru", "Русский"},
    {"Portuguese", "PT", "pt", "Português"},
    {"Vietnamese", "VN", "vi", "Tiếng Việt"},
}};

class Localization : public Singleton<Localization> {
 public:
  Localization();

  const Language& Current() const { return *current; }
  // By name, code or ISO code. An unknown one changes nothing and answers false. Labels follow at once.
  bool SetLanguage(std::string_view language);

  const std::string* Find(std::string_view key) const;

 private:
  using Table = std::map<std::string, std::string, std::less<>>;

  static Table ReadTable(const Language& language);

  const Language* current = &kLanguages.front();
  Table english;
  Table translated;
};

}  // namespace dravola
