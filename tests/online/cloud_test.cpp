/*
 * Plays through signing in, merging, uploading, signing out and deleting an account, with several
 * devices sharing one cloud store. A device is a data folder, and UseDevice launches the game on
 * it again with a later clock, so the tests can move between devices and return to one that is
 * still signed in. Most tests use the folder store and read its records straight from disk; the
 * last ones put the HTTP store in front of a loopback server and check the requests. The recurring
 * rule is that an upload must not replace a record that was not read and merged first.
 */
#include "app/game.h"
#include "driver/progress.h"
#include "engine/text/localization.h"
#include "game/foundation/player/data_controller.h"
#include "game/foundation/player/event_data_controller.h"
#include "game/foundation/record/save_file.h"
#include "game/foundation/scenes/scene_controller.h"
#include "game/online/cloud/clear_all_data_controller.h"
#include "game/online/cloud/database_controller.h"
#include "hosts/standins/folder_cloud_store.h"
#include "hosts/standins/local_accounts.h"
#include "platform/media.h"
#include "support/game_test.h"
#include "support/loopback_server.h"

namespace dravola {
namespace {

using Reply = LoopbackServer::Reply;

// Each "device" is a data folder; they share one cloud store. Its menu has nothing but the two account buttons.
class Cloud : public GameTest {
 protected:
  void UseDevice(const std::string& name) {
    options.dataFolder = scratch / name;
    // Each launch is an hour later than the one before, so saves on different devices have a clear
    // order in time.
    options.utc = options.utc.AddHours(1);
    LaunchEmpty();
    Scenes::Instance().Register(scene::kMainMenu, [](Node& root) {
      root.AddAt<Button>({-800, 0}, "log_in", Vec2(100), [] { Accounts().LoginWithFaceBook(); });
      root.AddAt<Button>({800, 0}, "delete", Vec2(100), [] { ShowPopup<ClearAllDataController>(); });
    });
    // Only a new device becomes a guest; one that is used again keeps the login it had.
    if (!Settings::Instance().HasKey(stored::kLoginType)) Settings::Instance().SetInt(stored::kLoginType, kGuestLogin);
    WinUpTo({1, 1});
    Player().PrepareGameData();
    AwaitScene();
  }

  void UseDevice(const std::string& name, int gold, int ruby) {
    UseDevice(name);
    Earn(gold, ruby);
  }

  // Sets the balances rather than adding to them, then saves and runs a frame, so that a signed-in
  // player's record reaches the store.
  void Earn(int gold, int ruby) {
    Player().SetGold(gold);
    Player().SetRuby(ruby);
    Player().SaveData(true);
    game->Step();
  }

  void SignIn(const std::string& account) {
    Press("log_in");
    game->Wait(0.5);
    game->Type(account);
    Press("sign_in/confirm");
    AwaitScene();
  }

  void AwaitScene() {
    // Signing in can end in a merge or a change of scene, so both the waiting sign and the switch
    // must be over.
    game->WaitUntil([] { return !FindOnStage<Node>("cloud_wait") && !SceneController::Instance().IsSwitching(); }, 60);
    game->Wait(0.5);
  }

  static DataController& Player() { return DataController::Instance(); }
  static DatabaseController& Accounts() { return DatabaseController::Instance(); }
  static FolderCloudStore& Store() { return *FindOnStage<FolderCloudStore>(); }
  static int LoginType() { return Settings::Instance().GetInt(stored::kLoginType); }
  // Reads the stored record itself, not the game's view of it. -1 means that there is no record,
  // which differs from a record with 0 gold.
  static int CloudGold(const std::string& account) {
    const auto text = ReadWholeFile(Store().PathOf(account));
    return text ? DatabaseClient::Parse(*text).GameData.gold : -1;
  }

  // An account "ann" with 500 gold and 50 rubies, and a second device that is still a guest.
  void SetUpTwoDevices(int gold, int ruby) {
    UseDevice("first");
    SignIn("ann");
    Earn(500, 50);
    UseDevice("second", gold, ruby);
  }
};

TEST_F(Cloud, ANewAccountKeepsTheDevicesProgressAndStaysSignedIn) {
  UseDevice("first", 100, 1);
  Press("log_in");
  Press("sign_in/cancel");
  // Giving up the sign-in must leave a guest and a running clock, not a paused menu.
  AwaitScene();
  EXPECT_EQ(LoginType(), kGuestLogin);
  EXPECT_EQ(Time::Scale(), 1);

  // The name contains characters with a meaning in paths. Escaped as "..%2Fa%20b.json", it stays
  // one file name inside the store's folder.
  SignIn("../a b");
  EXPECT_EQ(LoginType(), kSocialLogin);
  EXPECT_EQ(Player().Gold(), 100);
  // The device is still signed in, so its 200 gold go up without another sign-in.
  UseDevice("first", 200, 1);
  EXPECT_TRUE(ReadWholeFile(scratch / "dravola-cloud/..%2Fa%20b.json")
                  .value()
                  .starts_with(R"({"ClientID":"../a b","DateTime":)"));

  Accounts().GetFacebookProfilePicture();
  EXPECT_TRUE(Media::Instance().DecodeImage(Files::Instance().Read(kProfilePictureFile).value()));
  // Signing out ends the menu visit of the last win, and so the pop-ups that were still to follow it.
  Player().GetGameData().chainWin = ChainWin{1, 3};
  Accounts().LogOutFacebook();
  EXPECT_FALSE(Player().GetGameData().chainWin);
  // The save file is read as well, since a change in memory alone would be undone at the next
  // start.
  EXPECT_FALSE(GameData::Parse(Field::Parse(ReadSaveFile("data.dat").value(), "test")).chainWin);
  Earn(300, 1);
  // The 300 gold earned after signing out stay on the device; the cloud keeps 200.
  EXPECT_EQ(CloudGold("../a b"), 200);
  EXPECT_FALSE(Files::Instance().Has(kProfilePictureFile));
}

// The player's language names a ready-made account, but does not choose it: one saved under its English name is
// found in any language.
TEST_F(Cloud, AReadyMadeAccountIsTheSameInEveryLanguage) {
  UseDevice("first");
  SignIn("Lemon");
  Earn(500, 50);

  UseDevice("second", 10, 1);
  ASSERT_TRUE(Localization::Instance().SetLanguage("de"));
  Press("log_in");
  Press("sign_in/lemon");
  EXPECT_TRUE(Shows("Zitrone"));
  Press("sign_in/confirm");
  AwaitScene();
  EXPECT_EQ(Player().Gold(), 500);
  EXPECT_EQ(LoginType(), kSocialLogin);
  // The account was shown as "Zitrone" but is stored under its English name, so no record of that
  // name may exist.
  EXPECT_FALSE(ReadWholeFile(Store().PathOf("Zitrone")));
}

TEST_F(Cloud, TheRecordThatIsAheadInEverythingWins) {
  // Equal gold and one ruby less: the cloud is behind in nothing, so it wins without a question.
  SetUpTwoDevices(500, 49);
  SignIn("ann");
  EXPECT_EQ(Player().Ruby(), 50);

  // Now the device has more gold and as many rubies, so its own record stays and goes up with the
  // next save.
  UseDevice("third", 900, 50);
  SignIn("ann");
  EXPECT_EQ(Player().Gold(), 900);
  Player().SaveData(true);
  game->Step();
  EXPECT_EQ(CloudGold("ann"), 900);
}

TEST_F(Cloud, WithinOneAccountTheLaterSaveWinsOverUnspentGold) {
  SetUpTwoDevices(0, 0);
  SignIn("ann");
  Earn(20, 50);
  // The first device still holds 500 gold of the same account. Opened an hour later, it has the
  // later save, and so its 500 count and not the 20 left on the second.
  UseDevice("first");
  Accounts().LogOutFacebook();
  SignIn("ann");
  EXPECT_EQ(Player().Gold(), 500) << "this device saved last";

  const DatabaseClient spent = DatabaseClient::Parse(ReadWholeFile(Store().PathOf("ann")).value());
  GameData local = Player().GetGameData();
  // Equal times go to the cloud. Changing only the user ID then turns the result to KeepLocal, so
  // the rule about time holds within one account only.
  local.SaveTime = spent.DateTime;
  EXPECT_EQ(spent.MergeWith(local), MergeOutcome::TakeCloud);
  local.userID = "somebody else";
  EXPECT_EQ(spent.MergeWith(local), MergeOutcome::KeepLocal);
}

// The settings that struck an unpaid reward off belong to the device that wrote them: written again on another, or
// later from an older record, they could give the reward a second time. The reward goes up with the record.
TEST_F(Cloud, AnUnpaidRewardGoesUpWithoutTheSettingsThatStruckItOffAndIsPaidOnceWhereItComesDown) {
  UseDevice("first");
  SignIn("ann");
  Earn(500, 50);
  // Forty rubies are owed, and the mark is the setting that says so on this device.
  Player().OweReward({{100500, 40}}, {{"received_progress", 3}});
  Player().MarkQuestClaimed(7);
  Player().SaveData(true);
  game->Step();
  const GameData cloud = DatabaseClient::Parse(ReadWholeFile(Store().PathOf("ann")).value()).GameData;
  ASSERT_EQ(cloud.unclaimedRewards.size(), 1U);
  EXPECT_EQ(cloud.unclaimedRewards[0].entries.size(), 1U);
  EXPECT_TRUE(cloud.unclaimedRewards[0].marks.empty());
  EXPECT_TRUE(cloud.claimedQuests.empty()) << "the quests' files are the device's own too";
  EXPECT_EQ(Player().OwedRewards().at(0).marks.size(), 1U) << "the device keeps its own";

  UseDevice("second");
  SignIn("ann");
  // The 50 rubies of the record plus the 40 owed, paid once; the debt is gone, and the mark was
  // not written here.
  EXPECT_EQ(Player().Ruby(), 90);
  EXPECT_TRUE(Player().OwedRewards().empty());
  EXPECT_FALSE(Settings::Instance().HasKey("received_progress"));
}

// What the menu was still to show after the last win, and what a reward's claim leads to, are pop-ups of this
// device's visit: they do not go up, and a record that an earlier version uploaded with them does not bring them down.
TEST_F(Cloud, WhatTheMenuWasStillToShowStaysOnTheDevice) {
  UseDevice("first");
  SignIn("ann");
  Player().GetGameData().chainWin = ChainWin{1, 1};
  Player().AddFollowUp(kFollowUpRateUs);
  Earn(500, 50);
  const std::string uploaded = ReadWholeFile(Store().PathOf("ann")).value();
  EXPECT_EQ(uploaded.find("chainWin"), std::string::npos) << uploaded;
  EXPECT_EQ(uploaded.find("followUps"), std::string::npos);
  EXPECT_TRUE(Player().GetGameData().chainWin) << "the device keeps its own";
  EXPECT_EQ(Player().GetGameData().followUps.size(), 1U);

  // Puts the two fields back into the uploaded record, to stand for one that still contains them.
  DatabaseClient earlier = DatabaseClient::Parse(uploaded);
  earlier.GameData.chainWin = ChainWin{1, 1};
  earlier.GameData.followUps = {kFollowUpRateUs};
  Store().Write("ann", earlier.ToJson());
  // The write has to be finished before the second device is launched and reads the record.
  Store().Settle();
  UseDevice("second");
  SignIn("ann");
  EXPECT_EQ(Player().Gold(), 500);
  EXPECT_FALSE(Player().GetGameData().chainWin);
  EXPECT_TRUE(Player().GetGameData().followUps.empty());
  EXPECT_FALSE(GameData::Parse(Field::Parse(ReadSaveFile("data.dat").value(), "test")).chainWin);
}

TEST_F(Cloud, WhenNeitherIsAheadThePlayerChoosesAndNothingIsUploadedMeanwhile) {
  // More gold but fewer rubies than the cloud's 500 and 50, so neither record is ahead in
  // everything.
  SetUpTwoDevices(900, 5);
  SignIn("ann");
  EXPECT_TRUE(Shows("900") && Shows("500"));
  // There is no preselected answer: continuing is possible only after a choice.
  EXPECT_FALSE(game->CanTap("account_choice/continue"));
  // Saves with the question open, and again after closing it, which leaves the player a guest.
  // Neither may touch the cloud.
  Earn(900, 5);
  Press("account_choice/close");
  Earn(900, 5);
  EXPECT_EQ(LoginType(), kGuestLogin);

  SignIn("ann");
  // Killed with the question still open; the next launch must not take the missing answer for a
  // choice and upload 900.
  game->Restart(Driver::Exit::Kill);
  UseDevice("second", 900, 5);
  EXPECT_EQ(CloudGold("ann"), 500);

  // The order matters: choosing the cloud leaves its 500 in place, so the third device still meets
  // the same conflict before its own 900 replace them.
  for (const auto& [device, choice, gold] : {std::tuple{"second", "cloud", 500}, {"third", "device", 900}}) {
    UseDevice(device, 900, 5);
    SignIn("ann");
    Press(std::string("account_choice/") + choice);
    Press("account_choice/continue");
    EXPECT_EQ(LoginType(), kSocialLogin);
    EXPECT_EQ(Player().Gold(), gold);
    EXPECT_EQ(CloudGold("ann"), gold);
  }
}

TEST_F(Cloud, ASecondAccountSeesNothingOfTheFirst) {
  SetUpTwoDevices(0, 0);
  SignIn("ann");
  Accounts().LogOutFacebook();
  Earn(7, 7);
  SignIn("bob");
  // "bob" is new and takes over what is on the device, which is the 7 earned after signing out and
  // not ann's 500.
  EXPECT_EQ(Player().Gold(), 7);
  Earn(8, 7);
  EXPECT_EQ(CloudGold("ann"), 500);
  EXPECT_EQ(CloudGold("bob"), 8);
}

TEST_F(Cloud, ADeviceThatLostItsSaveGetsItBackInPlaceOfOverwritingIt) {
  SetUpTwoDevices(0, 0);
  // The save is unreadable, but the settings still belong to a signed-in device. The fresh
  // progress with 1 gold must not go up over the 500.
  WriteFileAtomically(scratch / "first/data.dat", "damaged");
  UseDevice("first", 1, 1);
  EXPECT_EQ(CloudGold("ann"), 500);
  SignIn("ann");
  EXPECT_EQ(Player().Gold(), 500);
}

TEST_F(Cloud, AFailedSignInLeavesAGuestWithBothRecordsUntouched) {
  SetUpTwoDevices(10, 1);
  // The same result is expected whether the sign-in itself fails or the store does. The pointers
  // stay valid because the game is not launched again within the loop.
  for (bool* fault : {&FindOnStage<LocalAccounts>()->failsToSignIn, &Store().isDown}) {
    *fault = true;
    SignIn("ann");
    *fault = false;
    Press("message/ok");
    EXPECT_EQ(LoginType(), kGuestLogin);
    EXPECT_EQ(Player().Gold(), 10);
    Earn(10, 1);
    EXPECT_EQ(CloudGold("ann"), 500);
  }
}

TEST_F(Cloud, DeletionWipesTheDeviceOnlyOnceTheCloudRecordIsGone) {
  // The folder's own name contains ".data", so matching whole paths when wiping would also take
  // files that must stay, such as icon.png.
  UseDevice("my.data/first");
  SignIn("ann");
  Earn(500, 50);
  EventDataController::Instance().SetLevelState(51, 1, 2);
  Settings::Instance().SetInt("zone_index", 2);
  for (const char* name : {"old.data", "icon.png", "GameEvent/Quests/a.dat"}) Files::Instance().Write(name, "x");

  Press("delete");
  // The first attempt fails for lack of a network, the second because the store is down. Both must
  // leave the cloud record and the device as they were.
  game->SetNetwork(false);
  Press("delete_account/yes");
  Press("no_internet/ok");
  game->SetNetwork(true);
  Store().isDown = true;
  Press("delete_account/yes");
  Press("message/ok");
  EXPECT_EQ(CloudGold("ann"), 500);
  EXPECT_EQ(Player().Gold(), 500);

  Store().isDown = false;
  Press("delete_account/yes");
  AwaitScene();
  EXPECT_EQ(game->Scene(), "ReLogin");
  EXPECT_TRUE(game->CanTap("play"));
  EXPECT_EQ(LoginType(), kGuestLogin);
  EXPECT_FALSE(Settings::Instance().HasKey("zone_index"));
  EXPECT_FALSE(Files::Instance().Has("old.data"));
  EXPECT_TRUE(Files::Instance().Has("icon.png") && Files::Instance().Has("GameEvent/Quests/a.dat"));

  // A new start shows that the wipe reached the disk and that nothing is uploaded again from
  // leftovers.
  game->Restart();
  LoadPlayer();
  EXPECT_EQ(CloudGold("ann"), -1);
  EXPECT_EQ(Player().GetLevelState(1, 1), 0);
  EXPECT_EQ(EventDataController::Instance().GetLevelState(51, 1), 0);
}

TEST_F(Cloud, OverHttpOnlyAReadableAnswerSignsThePlayerIn) {
  // A 404 and a "null" both say that there is no record yet, so the player is signed in. An empty
  // body, broken JSON or a record without its other fields is no proof of that, and signing in
  // would risk overwriting real progress.
  const std::pair<Reply, bool> cases[]{
      {{404}, true},
      {{200, "null"}, true},
      {{401}, false},
      {{500}, false},
      {{200}, false},
      {{200, "{oo"}, false},
      {{200, R"({"ClientID":"ann"})"}, false},
  };
  for (const auto& [reply, signsIn] : cases) {
    SCOPED_TRACE(std::to_string(reply.status) + reply.body);
    const LoopbackServer server([reply = reply](const auto&) { return reply; });
    options.deployment["cloud.url"] = server.Url() + "/saves";
    UseDevice("first");
    // The same folder is used in each round, so a login left from the round before has to be ended
    // first.
    Accounts().LogOutFacebook();
    SignIn("a/b");
    EXPECT_EQ(Accounts().IsSignedIn(), signsIn);
    Earn(1, 1);
    // Once the client is idle, the last request the server has seen is the final one. It is an
    // upload only if the sign-in succeeded; otherwise it is still the download.
    game->WaitUntil([this] { return !game->App().http.IsBusy(); });
    EXPECT_EQ(server.Requests().back().method, signsIn ? "PUT" : "GET");
    EXPECT_EQ(server.Requests().back().target, "/saves/a%2Fb.json");
  }

  options.deployment["cloud.url"] = LoopbackServer::RefusingUrl();
  UseDevice("first");
  SignIn("ann");
  EXPECT_EQ(LoginType(), kGuestLogin);
}

TEST_F(Cloud, OverHttpADownloadThatHangsUploadsNothingAndHoldsUpNoFrame) {
  const LoopbackServer server([](const auto&) { return Reply{.hangs = true}; });
  options.deployment["cloud.url"] = server.Url();
  UseDevice("first");
  const auto before = Time::Frame();
  Press("log_in");
  Press("sign_in/basil");
  Press("sign_in/confirm");
  // Saving during the download must not upload. The single request counted at the end is the
  // download itself.
  Earn(1, 1);
  AwaitScene();
  EXPECT_GT(Time::Frame() - before, 5 * 30);
  EXPECT_EQ(LoginType(), kGuestLogin);
  EXPECT_EQ(server.Requests().size(), 1);
}

TEST_F(Cloud, OverHttpUploadsKeepTheirOrderAndNoneFollowsADeletion) {
  const LoopbackServer server([](const auto& request) { return Reply{request.method == "GET" ? 404 : 200}; });
  options.deployment["cloud.url"] = server.Url();
  UseDevice("first");
  SignIn("ann");
  const std::size_t before = server.Requests().size();
  // Three saves with no frame between them: the first goes out, the second waits, and the third
  // takes its place. With the deletion that makes three requests, of which the second carries 3
  // gold.
  for (const int gold : {1, 2, 3}) {
    Player().GetGameData().gold = gold;
    Player().SaveData(true);
  }
  Accounts().DeleteAccount();
  // A save after the deletion was asked for must send nothing, or the record would come back.
  Player().SaveData(true);
  AwaitScene();

  const auto requests = server.Requests();
  ASSERT_EQ(requests.size(), before + 3) << "the upload that was overtaken is left out";
  EXPECT_EQ(DatabaseClient::Parse(requests[before + 1].body).GameData.gold, 3);
  EXPECT_EQ(requests.back().method, "DELETE");
}

}  // namespace
}  // namespace dravola
