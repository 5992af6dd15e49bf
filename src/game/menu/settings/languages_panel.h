// The language picker: a tile for each language, under its own name. A choice takes effect at once.
#pragma once

#include "engine/text/localization.h"
#include "game/ui/popup.h"

namespace dravola {

class LanguagesPanel : public Popup {
 public:
  // The stored choice, such as "KR".
  static std::string ChosenCode();
  static std::string FlagOf(const Language& language) { return "flags/" + std::string(language.iso); }

  LanguagesPanel();

  Signal<> languageChosen;

 private:
  void OnClickToggle(const Language& language);
  void MarkCurrent();

  std::vector<Image*> toggles;
  Image& tick;
};

}  // namespace dravola
