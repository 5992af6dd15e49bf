/*
 * Runs the house adverts client against two loopback servers: `server` answers the campaign
 * listing and takes the status reports, while `files` hands out the creatives. StartWith replaces
 * `server` and launches the game anew, but `files` and what the game has stored last through the
 * whole test. A second StartWith therefore shows what the client does with a cache from the run
 * before. The tests judge it by the number of requests to `files`, by the stored files and by the
 * log.
 */
#include <fmt/core.h>

#include "app/game.h"
#include "driver/progress.h"
#include "engine/draw/pictures.h"
#include "engine/scene/stage.h"
#include "game/foundation/record/save_file.h"
#include "game/online/adverts/house/zarn_ads_controller.h"
#include "game/online/adverts/house/zarn_ads_icon.h"
#include "hosts/desktop/media/desktop_media.h"
#include "hosts/desktop/system/disk_files.h"
#include "support/game_test.h"
#include "support/loopback_server.h"

namespace dravola {
namespace {

using Reply = LoopbackServer::Reply;
using Texts = std::vector<std::string>;

// Two seconds long: red for the first, blue for the second.
std::string TestVideo() { return ReadWholeFile(DRAVOLA_TESTS_FOLDER "/online/data/red_then_blue.mp4").value(); }
// One opaque green pixel, so its few bytes also serve as the unit of room in the cache size test.
std::string TestImage() { return DesktopMedia().EncodePng({1, 1, {0, 255, 0, 255}}).value(); }

class HouseAdverts : public GameTest {
 protected:
  // Creatives are types and names; each is fetched from "/<its type>".
  Reply Listing(int version, const std::vector<std::pair<int, std::string>>& creatives) const {
    // For {1, "icon.png"} this adds {"type":"1","url":"<files>/1","name":"icon.png"}: the type
    // goes out as a string, and it alone decides what `files` replies. The version becomes the
    // campaign's "time", so raising it makes the same campaign count as new.
    std::string list;
    for (const auto& [type, name] : creatives) {
      list += fmt::format(R"({}{{"type":"{}","url":"{}/{}","name":"{}"}})", list.empty() ? "" : ",", type, files.Url(),
                          type, name);
    }
    return {
        200,
        fmt::format(
            R"({{"code":0,"result":[{{"id":"c1","targetUrl":"https://example.org/g","arrImages":[{}],"time":{}}}]}})",
            list, version)};
  }

  void StartWith(const Reply& listing) {
    // The running game goes first, so that it never outlives the server it talks to.
    game.reset();
    // GET is the request for the listing; the status reports get an empty default reply.
    server.emplace([listing](const auto& request) { return request.method == "GET" ? listing : Reply{}; });
    options.deployment = {{"campaigns.url", server->Url()}, {"app.id", "abc"}, {"campaigns.cache_bytes", cacheBytes}};
    LaunchEmpty();
    FinishRequests();
  }

  void FinishRequests() {
    // A request that has not begun yet would read as not busy, so time passes before the first
    // look.
    game->Wait(1.1);
    game->WaitUntil([this] { return !game->App().http.IsBusy(); });
  }

  // How each status report ends, from its "act" on.
  Texts Reports() {
    // The list covers every report since StartWith made the server, so a second call returns the
    // earlier ones again.
    FinishRequests();
    Texts reports;
    for (const auto& request : server->Requests()) {
      // A report without "act" makes substr throw, which fails the test rather than passing
      // unnoticed.
      if (request.target == "/api/camp/update") reports.push_back(request.body.substr(request.body.find(R"("act")")));
    }
    return reports;
  }

  static ZarnAdsController& Client() { return ZarnAdsController::Instance(); }

  // The type in the path picks the reply: 4 is a download that fails with 404, 7 the video, and
  // anything else the image.
  LoopbackServer files{[image = TestImage(), video = TestVideo()](const auto& request) {
    return request.target == "/4" ? Reply{404} : Reply{200, request.target == "/7" ? video : image};
  }};
  // Made anew by each StartWith, so its requests are those of the last launch only, while the
  // count in `files` keeps growing.
  std::optional<LoopbackServer> server;
  std::string cacheBytes;  // the default room when empty
};

TEST_F(HouseAdverts, OnlyNewOrIncompleteCampaignsAreDownloaded) {
  // `files` counts through the whole test, hence the difference before and after a launch.
  const auto downloadsFor = [this](const Reply& listing) {
    const std::size_t before = files.Requests().size();
    StartWith(listing);
    return files.Requests().size() - before;
  };
  EXPECT_EQ(downloadsFor(Listing(1, {{1, "icon.png"}, {5, "wide.png"}})), 2);
  EXPECT_EQ(server->Requests().at(0).target, "/api/camp/get?appId=abc&os=2");
  EXPECT_EQ(Files::Instance().Read("icon.png"), TestImage());
  EXPECT_EQ(downloadsFor(Listing(1, {{1, "icon.png"}, {5, "wide.png"}})), 0);
  // The new version makes both creatives due. The one of type 4 gets a 404 but still counts as a
  // request.
  EXPECT_EQ(downloadsFor(Listing(2, {{4, "missing.png"}, {5, "wide.png"}})), 2);
  // The version is unchanged, but missing.png never arrived, so the campaign is incomplete and
  // both of its creatives are asked for again.
  EXPECT_EQ(downloadsFor(Listing(2, {{4, "missing.png"}, {5, "wide.png"}})), 2);

  const auto cached = ReadSaveFile("ads_inhouse_data.dat");
  // A reply without a result, one that is not JSON, an empty one and two HTTP errors: each must
  // leave the kept list as it was, byte for byte, with wide.png still ready to show.
  for (const Reply& useless : {Reply{200, R"({"code":0})"}, Reply{200, "<html>"}, Reply{200}, Reply{401}, Reply{500}}) {
    StartWith(useless);
    EXPECT_EQ(ReadSaveFile("ads_inhouse_data.dat"), cached);
    EXPECT_TRUE(Client().IsInterstitialAdsReady());
  }
}

TEST_F(HouseAdverts, AFaultyCreativeOrCampaignCostsOnlyItselfAndIsNotFetchedAgain) {
  // Doubled braces are literal ones to fmt, and {0} is the address of `files`. In c1 the first
  // creative has a number for its type and the second a name that leads out of the folder, so only
  // wide.png remains. The second campaign has a number for its id and is dropped with its
  // creative. That leaves wide.png and icon.png, two downloads.
  const Reply listing{200, fmt::format(R"({{"code":0,"result":[
      {{"id":"c1","time":1,"arrImages":[{{"type":5,"url":"{0}/5","name":"typed.png"}},
                                       {{"type":"5","url":"{0}/5","name":"../out.png"}},
                                       {{"type":"5","url":"{0}/5","name":"wide.png"}}]}},
      {{"id":7,"time":1,"arrImages":[{{"type":"1","url":"{0}/1","name":"numbered.png"}}]}},
      {{"id":"c3","time":1,"arrImages":[{{"type":"1","url":"{0}/1","name":"icon.png"}}]}}]}})",
                                       files.Url())};
  StartWith(listing);
  EXPECT_EQ(files.Requests().size(), 2);
  EXPECT_TRUE(Client().IsInterstitialAdsReady());
  // Only icon.png: numbered.png went with its campaign.
  EXPECT_EQ(Client().GetAdsElementWithType({CreativeType::Icon}).size(), 1);
  EXPECT_TRUE(Logged("A creative is left out"));
  EXPECT_TRUE(Logged("A campaign is left out"));

  StartWith(listing);
  EXPECT_EQ(files.Requests().size(), 2) << "what was kept of each campaign is all there";
}

TEST_F(HouseAdverts, TheListedCreativesTakeNoMoreThanTheirRoom) {
  // Room for two and a half images: a.png and b.png fit, and c.png would need a third.
  cacheBytes = std::to_string(TestImage().size() * 5 / 2);
  StartWith(Listing(1, {{1, "a.png"}, {5, "b.png"}, {5, "c.png"}}));
  EXPECT_TRUE(Files::Instance().Has("a.png") && Files::Instance().Has("b.png"));
  EXPECT_FALSE(Files::Instance().Has("c.png"));
  EXPECT_TRUE(Logged("No room for creative c.png"));

  // Files of campaigns that are no longer listed take none of it.
  StartWith(Listing(2, {{5, "c.png"}, {5, "d.png"}}));
  EXPECT_TRUE(Files::Instance().Has("c.png") && Files::Instance().Has("d.png"));
}

// Only the files that the kept list named go, from where they were kept: never one of the game's own by that name.
TEST_F(HouseAdverts, TheCreativesOfCampaignsNoLongerListedAreRemoved) {
  // profile_pic.png is also a name the game uses itself, so that creative is kept under creatives/
  // while the others lie beside the game's files.
  StartWith(Listing(1, {{1, "a.png"}, {5, "b.png"}, {1, "profile_pic.png"}}));
  ASSERT_TRUE(Files::Instance().Has("a.png") && Files::Instance().Has("creatives/profile_pic.png"));
  // Written after the first listing, so the game's profile_pic.png and the creative of that name
  // exist side by side when the next list drops the creative.
  for (const char* own : {"profile_pic.png", "mine.png"}) Files::Instance().Write(own, "ours");

  StartWith(Listing(2, {{5, "b.png"}, {5, "c.png"}}));
  EXPECT_FALSE(Files::Instance().Has("a.png"));
  EXPECT_FALSE(Files::Instance().Has("creatives/profile_pic.png"));
  for (const char* kept : {"b.png", "c.png", "profile_pic.png", "mine.png"}) {
    EXPECT_TRUE(Files::Instance().Has(kept)) << kept;
  }
}

// A listed name may be that of a file that was there before the list: when its download fails, or the cache file is
// an earlier version's that noted no files, the file is not the cache's to remove.
TEST_F(HouseAdverts, OnlyTheFilesThatTheCacheWroteAreRemoved) {
  LaunchEmpty();
  for (const char* own : {"photo.png", "old.png"}) Files::Instance().Write(own, "mine");
  // This cache file has no "written" list, so it cannot tell whether the cache made old.png.
  WriteSaveFile("ads_inhouse_data.dat",
                R"({"code":0,"result":[{"id":"c0","arrImages":[{"type":"1","url":"","name":"old.png"}],"time":1}]})");

  // photo.png has type 4, so its download fails and the file from before stays. The download of
  // old.png succeeds and replaces the one from before.
  StartWith(Listing(1, {{4, "photo.png"}, {1, "icon.png"}, {1, "old.png"}}));
  ASSERT_TRUE(Logged("No creative photo.png"));
  ASSERT_EQ(Files::Instance().Read("icon.png"), TestImage());
  StartWith(Listing(2, {{1, "other.png"}}));
  EXPECT_FALSE(Files::Instance().Has("icon.png"));
  EXPECT_FALSE(Files::Instance().Has("old.png")) << "downloaded again, so written by the cache";
  EXPECT_EQ(Files::Instance().Read("photo.png"), "mine");

  // A file that was removed with its campaign comes back when it is listed again.
  StartWith(Listing(3, {{1, "icon.png"}}));
  EXPECT_FALSE(Files::Instance().Has("other.png"));
  EXPECT_TRUE(Files::Instance().Has("icon.png"));
}

TEST_F(HouseAdverts, AnEarlierVersionsCacheOrADamagedOneRemovesNoFileItDidNotWrite) {
  LaunchEmpty();
  // Progress gives data.dat contents that would be missed.
  WinUpTo({1, 1});
  const auto save = Files::Instance().Read("data.dat");
  for (const char* own : {"old.png", "creatives/gone.txt"}) Files::Instance().Write(own, "mine");
  // The "written" list mixes paths outside the place for creatives, a path that climbs back out of
  // it, an entry that is no string and one proper path, creatives/gone.txt. Only the last may lead
  // to a removal.
  WriteSaveFile("ads_inhouse_data.dat",
                R"({"code":0,"result":[{"id":"c0","arrImages":[)"
                R"({"type":"1","url":"","name":"old.png"},{"type":"1","url":"","name":"data.dat"}],)"
                R"("time":1}],"written":["data.dat","../data/data.dat","/etc/hostname",)"
                R"("creatives/../data.dat","creatives/old.png",7,"creatives/gone.txt"]})");
  // The new list names none of the old files, so whatever the cache takes for its own is due for
  // removal now.
  StartWith(Listing(1, {{1, "icon.png"}}));
  // The note says creatives/old.png, which is another file than this one, and a name in the result
  // alone is no proof that the cache wrote it.
  EXPECT_EQ(Files::Instance().Read("old.png"), "mine");
  EXPECT_EQ(Files::Instance().Read("data.dat"), save);
  EXPECT_FALSE(Files::Instance().Has("creatives/gone.txt")) << "noted as written, where the cache writes";
  for (const char* refused : {R"("data.dat")", R"("../data/data.dat")", R"("/etc/hostname")"}) {
    EXPECT_TRUE(Logged(fmt::format("{} is not where a creative is kept", refused))) << refused;
  }
  EXPECT_TRUE(Logged("A kept creative is left out"));
}

TEST(AdsCampaignCollection, AMistypedCodeCostsOnlyItself) {
  // A string, a fraction, a number above the 2147483647 of a 32-bit int, and an array. The code
  // falls back to 0 and the campaign is still read.
  for (const char* code : {R"("ok")", "1.5", "5000000000", "[]"}) {
    const AdsCampaignCollection list =
        AdsCampaignCollection::Parse(fmt::format(R"({{"code":{},"result":[{{"id":"c1"}}]}})", code), "list");
    EXPECT_EQ(list.code, 0) << code;
    EXPECT_EQ(list.result.size(), 1) << code;
  }
}

TEST_F(HouseAdverts, ACreativeNeverReplacesOrReadsOneOfTheGamesFiles) {
  LaunchEmpty();
  WinUpTo({1, 1});
  const auto save = Files::Instance().Read("data.dat");
  // Two names that match the game's own files, two that are no plain file name, and one whose
  // download fails.
  StartWith(Listing(1, {{1, "data.dat"}, {1, "profile_pic.png"}, {1, "../out.png"}, {1, ".."}, {4, "event_data.dat"}}));

  EXPECT_EQ(Files::Instance().Read("data.dat"), save);
  EXPECT_FALSE(Files::Instance().Has("profile_pic.png"));
  EXPECT_FALSE(ReadWholeFile(scratch / "out.png"));
  // data.dat, profile_pic.png and event_data.dat are asked for. The two names with dots are
  // refused before any request goes out.
  EXPECT_EQ(files.Requests().size(), 3);
  EXPECT_FALSE(Client().IsInterstitialAdsReady());
  // The creative called data.dat reads back as the image, not as the save of the same name.
  EXPECT_EQ(Client().GetAdsElementWithType({CreativeType::Icon}).at(0).ReadFile(), TestImage());
}

TEST_F(HouseAdverts, TheIconWaitsForAFirstWinAndReportsAClickOnReturn) {
  StartWith(Listing(1, {{1, "icon.png"}}));
  LoadPlayer();
  ActiveScene().Add<ZarnAdsIcon>();
  game->Wait(2);
  EXPECT_FALSE(game->CanTap("house_advert"));

  // The icon added before the win never became tappable, so another is added now that there is a
  // win.
  WinUpTo({1, 1});
  ActiveScene().Add<ZarnAdsIcon>();
  Press("house_advert");
  EXPECT_EQ(game->OpenedLinks(), Texts{"https://example.org/g"});
  EXPECT_EQ(Reports(), Texts{R"("act":1,"type":1})"});
  // The focus goes and returns twice, but only the first return after the click is reported.
  for (const bool hasFocus : {false, true, false, true}) game->SetFocus(hasFocus);
  EXPECT_EQ(Reports(), (Texts{R"("act":1,"type":1})", R"("act":2,"type":1})"}));
}

TEST_F(HouseAdverts, FullScreenOnesFreezeTheGameAndAVideoPaysAfterItsCountdown) {
  StartWith(Listing(1, {{5, "wide.png"}, {7, "wide.mp4"}}));
  std::string calls;
  Client().ShowInterstitial([&] { calls += "closed "; });
  // One step lets the advert open and stop the clock before the scale is read.
  game->Step();
  EXPECT_EQ(Time::Scale(), 0);
  Press("house_advert/close");
  EXPECT_EQ(Time::Scale(), 1);

  Client().ShowVideoAds([&] { calls += "reward "; }, [&] { calls += "closed "; });
  // Still inside the countdown, which the advert runs through although the game's time is frozen.
  // Press then has to wait for the close button.
  game->Wait(6.8);
  EXPECT_FALSE(game->CanTap("house_advert/close"));
  Press("house_advert/close");
  // The first "closed" is the interstitial's. For the video the reward comes before its "closed".
  EXPECT_EQ(calls, "closed reward closed ");

  // Without a network the stored video can still be shown once; after that none is ready.
  game->SetNetwork(false);
  EXPECT_TRUE(Client().IsVideoRewardAdsReady());
  Client().ShowVideoAds({}, {});
  EXPECT_FALSE(Client().IsVideoRewardAdsReady());
}

// As two requests in one frame would. The second is not opened: its caller goes on, unpaid, and the game stays
// frozen under the first.
TEST_F(HouseAdverts, AVideoThatIsNotOpenedOverItsTwinNeitherPaysNorUnfreezesTheGame) {
  StartWith(Listing(1, {{7, "wide.mp4"}}));
  std::string calls;
  Client().ShowVideoAds([&] { calls += "reward "; }, [&] { calls += "closed "; });
  Client().ShowVideoAds([&] { calls += "second reward "; }, [&] { calls += "second closed "; });
  game->Wait(0.5);
  // The refused request calls back at once, while the first video is still up.
  EXPECT_EQ(calls, "second closed ");
  EXPECT_EQ(Time::Scale(), 0);

  // With the 0.5 s above, 7.3 s have passed since the video opened.
  game->Wait(6.8);
  Press("house_advert/close");
  EXPECT_EQ(calls, "second closed reward closed ");
  EXPECT_EQ(Time::Scale(), 1);
}

TEST(DesktopMedia, DecodesAVideoInTimeAndRefusesWhatIsNotOne) {
  const DesktopMedia media;
  EXPECT_EQ(media.DecodeImage(TestImage())->rgba, (std::vector<std::uint8_t>{0, 255, 0, 255}));
  EXPECT_FALSE(media.DecodeImage("not a picture"));
  EXPECT_FALSE(media.DecodeImage(""));
  // Only the video checks below are skipped; the pictures have been checked by now.
  if (!DesktopMedia::PlaysVideos()) GTEST_SKIP() << "built without FFmpeg";

  const auto video = media.OpenVideo(TestVideo());
  ASSERT_TRUE(video);
  // The colour changes at 1 s, so 0.9 must still be red, which is channel 0, and 1.1 already blue,
  // channel 2.
  EXPECT_GT(video->FrameAt(0.9)->rgba[0], 200);
  EXPECT_GT(video->FrameAt(1.1)->rgba[2], 200);
  // Far beyond the two seconds the last frame stays.
  EXPECT_GT(video->FrameAt(60)->rgba[2], 200);
  EXPECT_FALSE(media.OpenVideo(TestVideo().substr(0, 300)));
  // An ffconcat script is plain text that names other files to play. It must not open as a video,
  // or a creative could have data.dat read.
  EXPECT_FALSE(media.OpenVideo("ffconcat version 1.0\nfile data.dat\n"));
}

}  // namespace
}  // namespace dravola
