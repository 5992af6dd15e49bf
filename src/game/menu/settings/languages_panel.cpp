/*
 * Lays out a tile for each language and marks the current one with a gold card and a tick. A tap
 * switches Localization, stores the code, moves the mark and then raises languageChosen, so
 * listeners run with the new language already in place. toggles follows the order of kLanguages,
 * and MarkCurrent relies on that to pair them by index.
 */
#include "game/menu/settings/languages_panel.h"

#include "game/foundation/player/stored_keys.h"
#include "game/ui/prize_card.h"
#include "platform/settings.h"

namespace dravola {
namespace {

constexpr std::size_t kColumns = 4;
constexpr Vec2 kTile{290, 180};

// Index 5 is column 1 of row 1, counting from 0. The row count is a whole-number division, so an
// unfinished last row would not be counted in it.
Vec2 TilePlace(std::size_t index) {
  return {RowPlace(index % kColumns, kColumns, kTile.x + 16),
          22 + RowPlace(index / kColumns, kLanguages.size() / kColumns, kTile.y + 14)};
}

}  // namespace

// With nothing stored, the first language in the list counts as chosen.
std::string LanguagesPanel::ChosenCode() {
  const std::string code = Settings::Instance().GetString(stored::kLanguageCode);
  return code.empty() ? std::string(kLanguages.front().code) : code;
}

LanguagesPanel::LanguagesPanel()
    : Popup("languages", UIType::LanguagePanel, Tr("languages_title"), {1380, 790}),
      tick(Body().Add<Image>("icons/tick", Vec2(70))) {
  Body().position.y = 50;
  AddCloseButton();
  tick.SetDepth(1);
  for (const Language& language : kLanguages) {
    auto& tile = Body().AddAt<Button>(TilePlace(toggles.size()), std::string(language.name), kTile,
                                      [this, &language] { OnClickToggle(language); });
    toggles.push_back(&tile.Face().Add<Image>("ui/card", kTile));
    tile.Face().AddAt<Image>({0, -32}, FlagOf(language));
    tile.Face().AddAt<Label>({0, 42}, std::string(language.ownName), theme::kBody.Sized(32), Vec2{kTile.x - 36, 46});
    PopIn(tile, 0.02f * static_cast<float>(toggles.size()));
  }
  MarkCurrent();
}

void LanguagesPanel::OnClickToggle(const Language& language) {
  Localization::Instance().SetLanguage(language.name);
  Settings::Instance().SetString(stored::kLanguageCode, std::string(language.code));
  MarkCurrent();
  Bump(tick, 0.4f);
  languageChosen.Raise();
}

void LanguagesPanel::MarkCurrent() {
  for (std::size_t i = 0; i < toggles.size(); ++i) {
    const bool isCurrent = kLanguages[i].name == Localization::Instance().Current().name;
    toggles[i]->SetPicture(isCurrent ? "ui/card_gold" : "ui/card");
    if (isCurrent) tick.position = TilePlace(i) + Vec2{100, -46};
  }
}

}  // namespace dravola
