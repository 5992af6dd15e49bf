/*
 * Follows the player's record from its JSON text, through the wrapping around it, to data.dat and
 * back. The plain tests take the wrapping and the JSON on their own; the `Save` tests start a game
 * and go through `Data()`, where loading also repairs values, fits them to the catalogues and sets
 * an unreadable file aside. Saving counts only once a record has been loaded. The last test kills
 * a real process in the middle of its saves and reads what is left.
 */
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "foundation/foundation_test.h"
#include "game/foundation/catalogue/level_data.h"
#include "game/foundation/catalogue/level_id.h"
#include "game/foundation/record/save_file.h"
#include "hosts/desktop/system/disk_files.h"
#include "platform/settings.h"

namespace dravola {
namespace {

using namespace std::string_literals;

using Save = FoundationTest;

constexpr char kSave[] = "data.dat";

// Parses without the wrapping or a running game, so a test sees only what the record itself makes
// of the text.
GameData RecordFrom(const std::string& json) { return GameData::Parse(Field::Parse(json, "test")); }

TEST(SaveFile, WrapsTheTextByteForByte) {
  // The `s` suffix is needed: the expected bytes begin with a zero, at which a plain C string
  // would end.
  EXPECT_EQ(WrapText("{}"), "\0\1\0\0\0\xff\xff\xff\xff\1\0\0\0\0\0\0\0\6\1\0\0\0\2{}\x0b"s);
  // The length is written seven bits to a byte, lowest first, with the top bit set while more
  // follow. 127 fits in one byte; 300 is 2 * 128 + 44, so it becomes 44 + 128 = 0xac and then 2.
  for (const auto& [size, prefix] : {std::pair{127, "\x7f"s}, {128, "\x80\x01"}, {300, "\xac\x02"}}) {
    const std::string text(size, 'x');
    // The first 22 bytes are the same for every text; the length starts right after them.
    EXPECT_EQ(WrapText(text).substr(22), prefix + text + "\x0b");
    // Bytes after the closing one are ignored, so a short record written over a longer one still
    // reads.
    EXPECT_EQ(UnwrapText(WrapText(text) + "the tail of a longer save"), text);
  }
}

TEST(SaveFile, RefusesDamage) {
  const std::string good = WrapText("{\"gold\":5}");
  // Every cut is tried, from no bytes at all to only the last one missing, so even a file that
  // holds its whole text is refused without its closing byte.
  for (std::size_t size = 0; size < good.size(); ++size) EXPECT_THROW(UnwrapText(good.substr(0, size)), DataError);
  // The first 17 bytes stay good, so the refusal has to come from the kind of value that follows
  // them.
  EXPECT_THROW(UnwrapText(good.substr(0, 17) + "\x08\x08\x05\0\0\0\x0b"s), DataError) << "a number";
  // These five bytes carry 35 one-bits, a length of 34,359,738,367 with two bytes of text behind
  // it. It has to be checked against what is there before memory is set aside for it.
  EXPECT_THROW(UnwrapText(good.substr(0, 22) + "\xff\xff\xff\xff\x7f{}\x0b"), DataError) << "a length of gigabytes";
  // Each of the forty bytes says that another follows, so the reader must limit how many it takes
  // for one length.
  EXPECT_THROW(UnwrapText(good.substr(0, 22) + std::string(40, '\xff')), DataError) << "a length without end";
}

TEST(Record, KeepsItsKeysInOrderAndItsNumbersExact) {
  // The values are chosen to show lost precision. `SaveTime` is above 2^53, so it would change if
  // it passed through a double; the energy time stamp has sixteen digits, more than a float holds;
  // the user's name has an accent and quotes to escape.
  const std::string json =
      R"({"xp":1,"gold":2,"ruby":3,"energy":4,"energyTimeStamp":825760805.0500101,"unlimitedEnergyTimeStamp":5.5,)"
      R"("IceCreamTimeStamp":6.5,"videoRewardTimeStamp":7.5,"pbTimeStamp":8.5,"unlimitedEnergyTime":9,)"
      R"("IceCreamTimeDuration":10,"videoRewardDuration":11,"pbTimeDuration":12,"gameResultRecords":[-1,0,1,5,6],)"
      R"("customerCollection":[310000],"restaurantRewardRecords":[],)"
      R"("itemStates":[{"id":100000,"quantity":2,"hasClaimFree":true}],"machineStates":[{"id":110,"level":2}],)"
      R"("ingredientStates":[{"id":5,"level":3}],"levelStates":[{"chapterId":1,"id":2,"level":3},)"
      R"({"chapterId":1,"id":3,"level":0}],)"
      R"("achivementDatas":{"ListAchivementData":[{"id":"Achivement_1","CurrentValue":7,"idDone":1}]},)"
      R"("completedTutorials":[7,62],"IceCreamLevel":2,"userID":"Zoë \"Z\"","SaveTime":639080424050500101,)"
      R"("userIapValue":5.99,"payingType":"i3","RemoveAds":13,"hasClaimLoginReward":14,"canShowRemoveAds":15,)"
      R"("Subscribed":16,"pbLevel":7,"pbRuby":17,"hasAllowATT":18})";
  const GameData record = RecordFrom(json);
  EXPECT_EQ(record.ToJson(), json);
  // 5.99 has no exact float. The text must still say 5.99, the shortest form that reads back as
  // the same float, and not the longer digits of its double.
  EXPECT_EQ(record.userIapValue, 5.99f);
}

// What is won or shown and not yet paid, or paid and not yet in its quest's file, follows every older key, and is left
// out while there is none of it, so that an older version reads the record as it always has.
TEST(Record, KeepsWhatIsOwedAtTheEndOnlyWhileItIsOwed) {
  const std::string after = R"(,"Subscribed":0,"pbLevel":1,"pbRuby":0,"hasAllowATT":0)";
  const std::string owed =
      R"(,"pendingWin":{"chapterId":1,"id":5,"gold":224,"xp":30},"pendingLevelUp":2,)"
      R"("unclaimedRewards":[{"number":3,"entries":[{"id":100500,"amount":40},{"id":100600,"amount":30}],)"
      R"("marks":[{"key":"received_progress","value":1}]}],"claimedQuests":[{"id":7}],)"
      R"("chainWin":{"chapterId":1,"id":5,"eventPanelOpened":true},"followUps":["rate_us"])";
  // Only two keys are given, so the others take their defaults, among them the `pbLevel` of 1 in
  // the tail above.
  GameData record = RecordFrom(R"({"xp":1,"gold":2})");
  record.pendingWin = PendingWin{1, 5, 224, 30};
  record.pendingLevelUp = 2;
  record.unclaimedRewards.push_back({3, {{100500, 40}, {100600, 30}}, {{"received_progress", 1}}});
  record.claimedQuests.push_back({7});
  record.chainWin = ChainWin{1, 5, true};
  record.followUps.emplace_back("rate_us");
  const std::string text = record.ToJson();
  ASSERT_TRUE(text.ends_with(after + owed + "}")) << text;
  // Writing, reading and writing again must give the same text, which shows that each owed part is
  // read as well as written.
  EXPECT_EQ(RecordFrom(text).ToJson(), text);

  record.pendingWin.reset();
  record.pendingLevelUp.reset();
  record.unclaimedRewards.clear();
  record.claimedQuests.clear();
  record.chainWin.reset();
  record.followUps.clear();
  EXPECT_TRUE(record.ToJson().ends_with(after + "}"));
  // An empty part leaves no key behind, not even one with null or an empty list.
  EXPECT_EQ(record.ToJson().find("pending"), std::string::npos);
}

// The names of what the menu shows next are only ever the two it knows, once each: a record that another writer
// filled with thousands of others is not written back with them at every save.
TEST(Record, KeepsOnlyTheFollowUpsItKnowsOnceEach) {
  // Unknown names, a number, a null and a nested list are passed over one by one without spoiling
  // the list. Of the repeats the first counts, so the hint stays ahead of the rating.
  const GameData mixed =
      RecordFrom(R"({"followUps":["x","signpost_hint",5,"rate_us",null,"signpost_hint",["rate_us"],"rate_us"]})");
  EXPECT_EQ(mixed.followUps, (std::vector<std::string>{kFollowUpSignpostHint, kFollowUpRateUs}));

  std::string many = R"({"gold":7,"followUps":[)";
  // Fifteen characters a name make three million in all, yet the record must come out below two
  // thousand.
  for (int i = 0; i < 200'000; ++i) many += R"("unknown_name",)";
  // The one known name stands last, so a reader that gave up after some number of unknown ones
  // would lose it.
  many += R"("rate_us"]})";
  const GameData record = RecordFrom(many);
  EXPECT_EQ(record.followUps, std::vector<std::string>{kFollowUpRateUs});
  EXPECT_EQ(record.gold, 7);
  EXPECT_LT(record.ToJson().size(), 2'000u);
}

// chainWin and followUps only say what the menu shows next: a bad one is dropped with a line in the log, and the rest
// of the record is read as it would be without it, and saved without it.
TEST_F(Save, ABadKeyOfWhatTheMenuShowsNextCostsOnlyItself) {
  // Left without its closing brace, so that each case can add its keys before closing it.
  const std::string rest =
      R"({"gold":321,"ruby":9,"levelStates":[{"chapterId":1,"id":1,"level":2}],"completedTutorials":[7],)"
      R"("pendingLevelUp":3)";
  // Either the value itself has the wrong type, or one field inside it has: a chapter given as
  // text, or a flag given as the number 1.
  const std::pair<const char*, const char*> bad[] = {
      {"chainWin", R"("1-3")"},
      {"chainWin", R"([1,3])"},
      {"chainWin", R"({"chapterId":"1","id":3})"},
      {"chainWin", R"({"chapterId":1,"id":3,"eventPanelOpened":1})"},
      {"followUps", R"("rate_us")"},
      {"followUps", R"({"rate_us":1})"},
  };
  Boot();
  WriteSaveFile(kSave, rest + "}");
  Data().LoadLocalData();
  // Taken from a record with neither key, after the same loading, so the comparison below sees
  // only what the bad key changed.
  const std::string expected = Data().GetGameData().ToJson();
  for (const auto& [key, value] : bad) {
    SCOPED_TRACE(fmt::format("{}: {}", key, value));
    // Building a string makes this compare the text; two `const char*` would compare addresses.
    const bool isChain = key == std::string("chainWin");
    // Beside it, a good one of the other key, which is kept.
    const char* other = isChain ? R"("followUps":["rate_us"])" : R"("chainWin":{"chapterId":1,"id":1})";
    Boot();
    // The doubled brace at the end of the format is a literal one, and closes the record.
    WriteSaveFile(kSave, fmt::format(R"({},"{}":{},{}}})", rest, key, value, other));
    logLines.clear();
    Data().LoadLocalData();
    // A copy set aside would mean that the whole record had been given up for one bad key.
    EXPECT_FALSE(Files::Instance().Has("data.dat.bad"));
    EXPECT_TRUE(Logged(fmt::format("Dropped the record's {}", key)));
    GameData read = Data().GetGameData();
    // When the chain is bad, the good follow-up beside it survives, and the other way round; so
    // exactly one of the two is there.
    EXPECT_EQ(read.chainWin.has_value(), !isChain);
    EXPECT_EQ(read.followUps.empty(), !isChain);
    // `read` is a copy, so clearing it for the comparison leaves the game's own record as it was
    // for the save below.
    read.chainWin.reset();
    read.followUps.clear();
    EXPECT_EQ(read.ToJson(), expected);

    Data().SaveData(false);
    EXPECT_EQ(ReadSaveFile(kSave).value().find(fmt::format(R"("{}")", key)), std::string::npos);
  }
}

// The menu would collect, or go on with the chain of, a level that it cannot show; an event restaurant's win is
// neither collected nor chained. Either would keep every start from its welcome.
TEST_F(Save, AWinToCollectOrChainIsKeptOnlyForALevelOfTheRestaurants) {
  Boot();
  // The catalogue holds 1-1, 1-2 and 51-1. Levels 1-3 and 2-2 are dropped because they are not in
  // it, and 51-1 although it is, because 51 is an event restaurant.
  std::vector<LevelData> levels(3);
  levels[1].id = 2;
  levels[2].chapter = 51;
  for (const auto& [level, isKept] : {std::pair{LevelId{1, 2}, true},
                                      {LevelId{1, 3}, false},
                                      {LevelId{2, 2}, false},
                                      {LevelId{51, 1}, false},
                                      {LevelId{0, 0}, false}}) {
    SCOPED_TRACE(fmt::format("{}-{}", level.chapter, level.level));
    GameData record = RecordFrom(R"({"gold":5})");
    record.chainWin = ChainWin{level.chapter, level.level, true};
    record.pendingWin = PendingWin{.chapterId = level.chapter, .id = level.level, .gold = 7, .xp = 3};
    record.UpdateGameData({{}, {}, levels, {}});
    EXPECT_EQ(record.chainWin.has_value(), isKept);
    EXPECT_EQ(record.pendingWin.has_value(), isKept);
    EXPECT_EQ(record.gold, 5);
  }
}

TEST_F(Save, MigrationAddsWhatIsNewAndKeepsProgress) {
  Boot();
  // Holds duplicates, a level of chapter 0, and ids that the small catalogue below does not have,
  // beside progress that must last.
  GameData record = RecordFrom(R"({
    "itemStates": [{"id": 1, "quantity": 2}, {"id": 1, "quantity": 5}],
    "machineStates": [{"id": 10, "level": 3}],
    "ingredientStates": [{"id": 98, "level": 2}, {"id": 99, "level": 2}],
    "levelStates": [{"chapterId": 0, "id": 1}, {"chapterId": 1, "id": 2, "level": 2}, {"chapterId": 1, "id": 2, "level": 3}],
    "achivementDatas": {"ListAchivementData": [{"id": "retired"}, {"id": "kept", "CurrentValue": 9}]}})");
  const ItemsData items{{{.id = 1}, {.id = 2}, {.id = 3}}};
  std::vector<RestaurantData> restaurants(1);
  restaurants[0].machines.emplace_back().id = 10;
  MachineData& added = restaurants[0].machines.emplace_back();
  added.id = 11;
  added.level = 2;
  restaurants[0].ingredients.emplace_back().id = 20;
  std::vector<LevelData> levels(2);
  levels[1].id = 2;

  record.UpdateGameData({items, restaurants, levels, {{{"new"}, {"kept"}}}});

  EXPECT_EQ(record.itemStates.size(), 3u);
  // Of the two entries for item 1 the later one's 5 counts, while for level 1-2, below, the
  // earlier one's 2 does.
  EXPECT_EQ(record.GetItemQuantity(1), 5);
  EXPECT_EQ(record.GetMachineState(10), 3);
  // A machine new to the record starts at the level that its catalogue entry gives, here 2.
  EXPECT_EQ(record.GetMachineState(11), 2);
  EXPECT_EQ(record.GetIngredientState(99), 2) << "a catalogue that shrank drops nothing";
  // Levels 1-1 and 1-2 remain: the first is added, the duplicate is merged, and the entry of
  // chapter 0 is gone.
  EXPECT_EQ(record.levelStates.size(), 2u);
  EXPECT_EQ(record.GetLevelState(1, 2), 2);
  const auto& achievements = record.achivementDatas.ListAchivementData;
  ASSERT_EQ(achievements.size(), 2u);
  // Achievements follow the catalogue in content and order: "retired" goes, "new" takes the first
  // place, and "kept" holds on to its 9.
  EXPECT_EQ(achievements[0].id, "new");
  EXPECT_EQ(achievements[1].CurrentValue, 9);
}

TEST_F(Save, AnUnreadableRecordIsSetAsideBeforeAFreshOneIsWritten) {
  // The ways to be unreadable: no wrapping at all, JSON that is cut off, JSON that is not an
  // object, and nesting too deep to follow.
  const std::string damaged[] = {"rubbish", WrapText("{\"gold\":"), WrapText("42"), WrapText("null"),
                                 WrapText(std::string(50'000, '['))};
  for (const std::string& bytes : damaged) {
    Boot();
    Files::Instance().Write(kSave, bytes);
    Data().LoadLocalData();
    EXPECT_EQ(Data().Energy(), 5);
    // Loading itself has already written the fresh record, with no save asked for.
    EXPECT_EQ(ReadSaveFile(kSave), Data().GetGameData().ToJson());
  }
  // Each round's damaged file gets a name of its own, from .bad for the first to .bad5 for the
  // fifth, so a later one never overwrites an earlier one.
  EXPECT_EQ(Files::Instance().Read("data.dat.bad"), damaged[0]);
  EXPECT_EQ(Files::Instance().Read("data.dat.bad5"), damaged[4]);
  EXPECT_TRUE(Logged("data.dat.bad"));
}

TEST_F(Save, AFailedWriteKeepsTheOldRecordAndTheNextSaveTriesAgain) {
  Load();
  const auto before = ReadSaveFile(kSave);
  // A save writes to this name before it touches data.dat. A folder in its place makes that write
  // fail, even for a user whom file permissions would not stop.
  const std::string obstacle = options.dataFolder + "/data.dat.tmp";
  ASSERT_EQ(mkdir(obstacle.c_str(), 0700), 0);
  Data().SetGold(77);
  Data().SaveData(false);
  EXPECT_EQ(ReadSaveFile(kSave), before);

  rmdir(obstacle.c_str());
  // The gold has not changed since the failed save, so this writes only if that failure did not
  // count the record as saved.
  Data().SaveData(false);
  Load();
  EXPECT_EQ(Data().Gold(), 77);
}

TEST_F(Save, NothingIsWrittenBeforeTheRecordIsLoaded) {
  Load();
  Data().SetGold(77);
  Data().SaveData(false);
  // After a start the record in memory is still a fresh one. If this save went through, it would
  // replace the 77 on disk.
  Boot();
  Data().SaveData(true);
  LoadPlayer();
  EXPECT_EQ(Data().Gold(), 77);
}

TEST_F(Save, WildValuesArePulledIntoRange) {
  Boot();
  // Each value lies outside what the game can use: a level above the top or below the bottom,
  // rubies beyond the largest int, and gold just 7 short of it.
  WriteSaveFile(
      kSave,
      R"({"xp": 2147483647, "gold": 2147483640, "ruby": 3000000000, "pbLevel": -4, "unlimitedEnergyTimeStamp": -1e300,
    "machineStates": [{"id": 110, "level": 99}], "ingredientStates": [{"id": 1100, "level": 0}],
    "levelStates": [{"chapterId": 1, "id": 1, "level": -7}]})");
  LoadPlayer();
  Data().currentChapter = 1;
  EXPECT_EQ(Data().GetMachineLevel(110), 3);
  EXPECT_EQ(Data().GetMachineUpgradeExp(110), 0);
  EXPECT_EQ(Data().GetIngredientLevel(1100), 1);
  EXPECT_EQ(Data().GetLevelState(1, 1), 0);
  EXPECT_EQ(Data().CurrentPbStorage(), 100);
  EXPECT_FALSE(Data().IsUnlimitedEnergy());
  // With `xp` at the largest int the level still has to be worked out, and to come out as a
  // sensible large number.
  EXPECT_GT(Data().Level(), 1000);
  EXPECT_EQ(Data().Ruby(), std::numeric_limits<int>::max());
  // 2,147,483,640 plus 100 would pass the largest int, 2,147,483,647, so the sum must stop there
  // and not wrap round to a negative amount.
  Data().AddGold(100);
  EXPECT_EQ(Data().Gold(), std::numeric_limits<int>::max());
}

TEST_F(Save, StartingOverKeepsOnlyAnAccountsId) {
  for (const int login : {kGuestLogin, kSocialLogin}) {
    Load();
    const bool isAccount = login != kGuestLogin;
    int uploads = 0;
    Data().uploadDue.Connect(Data(), [&uploads] { ++uploads; });
    Settings::Instance().SetInt(stored::kLoginType, login);
    Data().SaveUserID("cook");
    Data().SetGold(500);
    // A guest loses the id, and nothing is uploaded. An account keeps its id, has the fresh record
    // uploaded and is sent to another scene.
    Data().ResetAllData();
    EXPECT_EQ(Data().Gold(), 0);
    EXPECT_EQ(Data().GetGameData().userID, isAccount ? "cook" : "");
    EXPECT_EQ(uploads > 0, isAccount);
    EXPECT_EQ(SceneController::Instance().IsSwitching(), isAccount);
  }
}

// Saves for ever, each record longer or shorter than the last, and says on `ready` when the first is written.
[[noreturn]] void SaveUntilKilled(int ready) {
  RecordFile file(kSave);
  GameData record;
  for (int round = 0;; ++round) {
    record.gold = 200 + round % 7 * 300;
    // As many level states as gold, from 200 to 2,000 over seven rounds. A record mixed from two
    // saves would break this equality, which the reader checks.
    record.levelStates.assign(record.gold, {1, 1, 3});
    file.Save(record);
    // Closing the last write end is the signal: the parent's read then returns with no bytes.
    if (round == 0) close(ready);
  }
}

TEST(SaveFile, AKillAtAnyInstantLeavesAWholeRecord) {
  const ScratchFolder scratch;
  // Set up before the fork, so that the saver and the reader work in the same folder.
  const DiskFiles files(scratch / "data");
  for (int attempt = 0; attempt < 40; ++attempt) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t saver = fork();
    ASSERT_GE(saver, 0);
    // The child never returns from this call, so it cannot go on to run the tests a second time.
    if (saver == 0) SaveUntilKilled(ready[1]);
    // The parent must close its own copy of the write end, or the read below would never see the
    // end of the pipe.
    close(ready[1]);
    char nothing = 0;
    EXPECT_EQ(read(ready[0], &nothing, 1), 0);
    close(ready[0]);
    // The wait grows from 0 to 39 * 173 = 6,747 microseconds, which spreads the kills over
    // different points of a save.
    usleep(attempt * 173);
    kill(saver, SIGKILL);
    // Waits until the saver is really gone, so that nothing can write while the record is read.
    waitpid(saver, nullptr, 0);

    const auto record = RecordFile(kSave).Load();
    ASSERT_TRUE(record) << "attempt " << attempt;
    EXPECT_EQ(std::ssize(record->levelStates), record->gold);
  }
}

}  // namespace
}  // namespace dravola
