/*
 * Checks what the desktop side keeps on disk and what it hands to the system: settings across a
 * killed run, writes that fail halfway, names that point out of the data folder, and links. The
 * tests work on options.dataFolder, either through a launched game or through a DiskFiles of their
 * own. A second DiskFiles on a folder in use throws, so a test that makes its own does not launch
 * the game as well.
 */
#include <bit>
#include <filesystem>

#include "app/game.h"
#include "game/foundation/record/record_file.h"
#include "support/game_test.h"

namespace dravola {
namespace {

using StorageTest = GameTest;

// One step is all the game gets between the last Set and the kill, so the values must be on disk
// by then and not wait for an orderly exit. The bit pattern 1 is the smallest float above zero,
// which is lost if the text form is rounded.
TEST_F(StorageTest, SettingsSurviveAKillWithTheirTypesAndExactFloats) {
  LaunchEmpty();
  const std::vector<float> floats{0.1f, 3, 8.2594547e8f, std::bit_cast<float>(1U)};
  for (std::size_t i = 0; i < floats.size(); ++i) Settings::Instance().SetFloat(std::to_string(i), floats[i]);
  Settings::Instance().SetInt("int", -7);
  Settings::Instance().SetString("text", "é\n\"");
  game->Step();
  game->Restart(Driver::Exit::Kill);

  const Settings& settings = Settings::Instance();
  for (std::size_t i = 0; i < floats.size(); ++i) EXPECT_EQ(settings.GetFloat(std::to_string(i)), floats[i]);
  EXPECT_EQ(settings.GetInt("int"), -7);
  EXPECT_EQ(settings.GetString("text"), "é\n\"");
  // Key "1" holds floats[1], which is 3. Asked for as an int it gives the caller's 99, so a whole
  // float is still a float after the restart.
  EXPECT_EQ(settings.GetInt("1", 99), 99);
}

TEST_F(StorageTest, EachDamagedSettingsFileIsSetAside) {
  DiskFiles files(options.dataFolder);
  // A file cut off inside a key, valid JSON with a list where a plain value belongs, and nesting
  // deep enough to exhaust a parser that recurses. The first two hold a readable "a", yet HasKey
  // must be false: a file counts whole or not at all.
  const std::vector<std::pair<std::string, std::string>> damaged{
      {R"({"a": 1, "b)", ".bad"}, {R"({"a": 1, "b": [2]})", ".bad2"}, {std::string(5000, '['), ".bad3"}};
  for (const auto& [text, suffix] : damaged) {
    files.Write("settings.json", text);
    EXPECT_FALSE(Settings(files).HasKey("a"));
  }
  // Read back only after all three rounds, so a later damaged file that overwrote an earlier one
  // would show.
  for (const auto& [text, suffix] : damaged) EXPECT_EQ(files.Read("settings.json" + suffix), text);
}

TEST_F(StorageTest, AFailedWriteKeepsTheOldFile) {
  DiskFiles files(options.dataFolder);
  ASSERT_TRUE(files.Write("data.dat", "old"));
  // A folder in the temporary file's place makes the write fail, even for root.
  files.Write("data.dat.tmp/obstacle", "");
  EXPECT_FALSE(files.Write("data.dat", "new"));
  EXPECT_EQ(files.Read("data.dat"), "old");
  EXPECT_TRUE(Logged("Could not write"));
}

TEST_F(StorageTest, OnAFullDiskTheLastSaveIsKeptAndTheNextOneTriesAgain) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "this system has no /dev/full";
  DiskFiles files(options.dataFolder);
  RecordFile file("data.dat");
  GameData record;
  record.gold = 5;
  file.Save(record);
  // Every write to the temporary file now fails as on a full disk.
  const std::string draft = options.dataFolder + "/data.dat.tmp";
  std::filesystem::create_symlink("/dev/full", draft);
  record.gold = 9;
  file.Save(record);
  EXPECT_TRUE(file.HasLastSaveFailed());
  EXPECT_TRUE(Logged("data.dat: No space left on device. The old file is kept."));
  EXPECT_EQ(file.Load().value_or(GameData()).gold, 5);

  // The failed save must have removed the link. If it stayed, the next save would go to the full
  // device again.
  ASSERT_FALSE(std::filesystem::is_symlink(draft));
  file.Save(record);
  EXPECT_FALSE(file.HasLastSaveFailed());
  EXPECT_EQ(file.Load().value_or(GameData()).gold, 9);
}

TEST_F(StorageTest, NoNameLeadsOutOfTheFolderAndNoSecondGameGetsIn) {
  DiskFiles files(options.dataFolder);
  for (const std::string& name : {std::string("../outside"), std::string("a/../../outside"), scratch / "outside"}) {
    EXPECT_FALSE(files.Write(name, "x")) << name;
  }
  // A refusal by return value is not enough; nothing may have appeared outside either.
  EXPECT_FALSE(ReadWholeFile(scratch / "outside"));
  EXPECT_THROW(DiskFiles{options.dataFolder}, std::runtime_error);
}

TEST_F(StorageTest, OnlyWebAndMailLinksAreOpened) {
  LaunchEmpty();
  for (const char* url : {"", "file:///etc/passwd", "--help", "https://example.org/a;b", "mailto:a@example.org"}) {
    Device::Instance().OpenUrl(url);
  }
  // The whole list is compared, so a refused link leaves no entry, and the semicolon arrives
  // unchanged.
  EXPECT_EQ(game->OpenedLinks(), (std::vector<std::string>{"https://example.org/a;b", "mailto:a@example.org"}));
}

}  // namespace
}  // namespace dravola
