// The twelve languages: their texts against English, the first start, and the picker.

#include <regex>
#include <set>

#include "engine/core/assets.h"
#include "engine/core/json.h"
#include "engine/text/localization.h"
#include "engine/text/text_layout.h"
#include "platform/settings.h"
#include "support/menu_test.h"

namespace dravola {
namespace {

using Texts = std::map<std::string, std::string>;

Texts ReadTexts(const Language& language) {
  const std::string path = "lang/" + std::string(language.code) + ".json";
  Texts texts;
  for (const auto& [key, text] : Field::Parse(Assets::Instance().Read(path).value(), path).Members()) {
    texts[key] = text.As<std::string>();
  }
  return texts;
}

// What a translation must carry over unchanged: the places of the figures, and the colour spans.
std::multiset<std::string> Fixtures(const std::string& text) {
  static const std::regex fixture(R"(\{[^}]*\}|</?color[^>]*>)");
  std::multiset<std::string> found;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), fixture); it != std::sregex_iterator(); ++it) {
    found.insert(it->str());
  }
  return found;
}

std::string Joined(const std::multiset<std::string>& parts) {
  std::string joined;
  for (const std::string& part : parts) joined += part + " ";
  return joined;
}

class Languages : public MenuTest {};

TEST_F(Languages, EveryLanguageHasEveryTextWithItsPlaceholdersAndGlyphs) {
  LaunchEmpty();
  const Texts english = ReadTexts(kLanguages.front());
  ASSERT_GT(english.size(), 100U);
  for (const Language& language : kLanguages) {
    const Texts texts = ReadTexts(language);
    for (const auto& [key, text] : english) {
      const auto found = texts.find(key);
      if (found == texts.end()) {
        ADD_FAILURE() << language.code << " lacks " << key;
        continue;
      }
      EXPECT_FALSE(found->second.empty()) << language.code << " " << key;
      EXPECT_EQ(Joined(Fixtures(found->second)), Joined(Fixtures(text))) << language.code << " " << key;
    }
    for (const auto& [key, text] : texts) {
      EXPECT_TRUE(english.contains(key)) << language.code << " has " << key << ", which English has not";
      // Laying a text out reports any letter that no font can draw; the fixture fails on it.
      LayOutText(text, TextStyle{}, Vec2{600, 400});
    }
    LayOutText(language.ownName, TextStyle{}, std::nullopt);
  }
}

TEST_F(Languages, TheFirstStartFollowsTheSystemAndAChoiceOverridesIt) {
  struct Case {
    const char* system;
    const char* language;
  };
  for (const Case c : {Case{"ja_JP.UTF-8", "Japanese"}, Case{"pt_BR", "Portuguese"}, Case{"de:en", "German"},
                       Case{"zh_CN", "Chinese"}, Case{"tlh", "English"}}) {
    setenv("LANGUAGE", c.system, 1);
    options.dataFolder = scratch / c.system;
    Launch();
    ASSERT_TRUE(game->WaitUntil([this] { return game->CanTap("play"); }, 20));
    EXPECT_EQ(Localization::Instance().Current().name, c.language) << c.system;
    // The title screen keeps what it found, so the language stays if the system's changes; a language that is not
    // ours is not kept, so the next start tries again.
    if (std::string_view(c.system) == "tlh") {
      EXPECT_FALSE(Settings::Instance().HasKey("language_code"));
    } else {
      EXPECT_EQ(Settings::Instance().GetString("language_code"), std::string(Localization::Instance().Current().code));
    }
  }
  setenv("LANGUAGE", "fr", 1);
  options.dataFolder = scratch / "ja_JP.UTF-8";
  Launch();
  EXPECT_EQ(Localization::Instance().Current().name, "Japanese");
  setenv("LANGUAGE", "en", 1);
}

TEST_F(Languages, AChoiceRetitlesTheOpenScreenAtOnce) {
  LaunchMenu();
  Press("avatar");
  Press("settings/language");
  const Texts german = ReadTexts(kLanguages[3]);
  ASSERT_FALSE(Shows(german.at("languages_title")));
  Press("languages/German");
  EXPECT_TRUE(Shows(german.at("languages_title")));
  EXPECT_TRUE(Shows(german.at("settings_title")));
  EXPECT_TRUE(Shows("DE"));
  for (const Language& language : kLanguages) EXPECT_TRUE(Shows(language.ownName)) << language.name;
}

TEST_F(Languages, ChineseAndJapaneseBreakBetweenLettersButNotBeforeClosingMarks) {
  LaunchEmpty();
  const TextStyle style{.size = 40};
  for (const char* text : {"今日のクエストをすべて終えて、宝箱を開けよう！", "完成全部三个每日任务，打开宝箱吧！"}) {
    const TextLayout layout = LayOutText(text, style, Vec2{300, 400});
    ASSERT_FALSE(layout.overflows) << text;
    std::set<float> lines;
    for (const auto& glyph : layout.glyphs) lines.insert(glyph.position.y);
    EXPECT_GE(lines.size(), 3U) << text;
    // No line begins with a comma, a full stop or an exclamation mark.
    for (std::size_t i = 1; i < layout.glyphs.size(); ++i) {
      if (layout.glyphs[i].position.y == layout.glyphs[i - 1].position.y) continue;
      const char32_t first = layout.glyphs[i].codepoint;
      EXPECT_TRUE(first != U'、' && first != U'，' && first != U'！' && first != U'。') << text;
    }
  }
}

}  // namespace
}  // namespace dravola
