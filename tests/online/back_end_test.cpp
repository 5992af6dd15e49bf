/*
 * Runs the game against a loopback HTTP server, or against an address that refuses, and checks the
 * login, the event records, gift codes and the behaviour when answers are missing or bad. Serve
 * starts the server first, puts its address into the deployment and only then launches the game,
 * which logs in by itself. Tests then compare the requests the server has received with what the
 * game was asked to send, or look at how the game carries on without a usable answer.
 */
#include <sys/socket.h>
#include <sys/un.h>

#include <chrono>
#include <filesystem>

#include "driver/progress.h"
#include "engine/scene/stage.h"
#include "game/foundation/player/data_controller.h"
#include "game/foundation/player/event_data_controller.h"
#include "game/online/backend/api_controller.h"
#include "hosts/desktop/system/disk_files.h"
#include "platform/ad_mediation.h"
#include "platform/device.h"
#include "support/game_test.h"
#include "support/loopback_server.h"

namespace dravola {
namespace {

using Reply = LoopbackServer::Reply;
using Request = LoopbackServer::Request;

class BackEnd : public GameTest {
 protected:
  void Serve(Reply others, Reply login = {201, R"({"accessToken":"s3cret"})"}) {
    // The running game has to end before its server is replaced.
    game.reset();
    server.emplace([others = std::move(others), login = std::move(login)](const Request& request) {
      return request.target == "/api/auth/login" ? login : others;
    });
    options.deployment = {{"backend.url", server->Url()}, {"app.id", "abc"}};
    LaunchEmpty();
  }

  static APIController& Api() { return APIController::Instance(); }
  bool AwaitLogin() {
    return game->WaitUntil([] { return Api().IsLoggedIn(); });
  }

  // Empty when neither callback has run in that time.
  std::string Redeem(double seconds = 60) {
    // An outcome left from an earlier call would end the wait at once.
    giftOutcome.clear();
    Api().CheckGiftCode(
        "SOUP", [this](const std::string& reply) { giftOutcome += "gift " + reply; },
        [this](const std::string& error) { giftOutcome += "error " + error; });
    game->WaitUntil([this] { return !giftOutcome.empty(); }, seconds);
    return giftOutcome;
  }

  // Returns the first request to arrive after the send, found by the count taken before it. No
  // other request may be under way, or that one would be returned instead; if none arrives in
  // time, at() throws.
  Request Sent(const std::function<void()>& send) {
    const std::size_t before = server->Requests().size();
    send();
    game->WaitUntil([&] { return server->Requests().size() > before; });
    return server->Requests().at(before);
  }

  std::optional<LoopbackServer> server;
  std::string giftOutcome;
};

TEST_F(BackEnd, RecordsGoOutUnderTheTokenOfTheLogin) {
  Serve({200, "{}"});
  Api().LogLevel(1, 1, LevelMilestone::Start);  // lost: there is no token yet
  LoadPlayer();
  DataController::Instance().SetLevelState(1, 4, 2);
  ASSERT_TRUE(AwaitLogin());
  const std::string who = R"({"appId":"abc","deviceId":")" + Device::Instance().UniqueId() + R"(","version":")" +
                          Device::Instance().AppVersion() + R"(","os":"2",)";
  // The login is the only request so far, so the record made before it was dropped rather than
  // kept for later.
  ASSERT_EQ(server->Requests().size(), 1);
  EXPECT_EQ(server->Requests()[0].body, who + R"("lang":"en"})");

  const Request quit = Sent([] { Api().LogLevel(1, 4, LevelMilestone::Quit); });
  EXPECT_EQ(quit.target, "/api/user/event");
  EXPECT_EQ(quit.headers.at("Authorization"), "Bearer s3cret");
  // The name is chapter, level and stored state: level 4 of chapter 1 was set to state 2, hence
  // "1_4_2".
  EXPECT_EQ(quit.body, who + R"("deviceName":")" + Device::Instance().Model() +
                           R"(","facebookId":"null","firebaseId":"null","name":"1_4_2","value":"quit"})");
  // A first win is named one above the stored state, here 2 + 1 = 3. The event level below is
  // named with its state as stored, 1.
  EXPECT_TRUE(
      Sent([] { Api().LogFirstWin(1, 4, 7); }).body.ends_with(R"("name":"fw_1_4_3","value":"firstwin","num":"7"})"));
  EventDataController::Instance().SetLevelState(51, 1, 1);
  EXPECT_TRUE(
      Sent([] { Api().LogFirstWin(51, 1, 2); }).body.ends_with(R"("name":"fw_51_1_1","value":"firstwin","num":"2"})"));
  EXPECT_EQ(Sent([] { Api().LogEventViewAds("x2Win"); }).body,
            R"({"adsName":"x2Win","rechargePoint":"1_1_0","userType":"f1"})");
  const Request revenue = Sent([] { Api().LogIaaAdImpression("p", {"n", "u", "f", 0.75}); });
  EXPECT_EQ(revenue.target, "/api/analytic/log/event?eventName=ad_impression");
  EXPECT_TRUE(revenue.body.ends_with(R"("currency":"USD","value":0,"rechargePoint":"1_1_0","userType":"f1"})"));

  // The game is ended first, so that whatever it writes on its way out is on disk too. The token
  // must be neither in the log nor in any file of the data folder.
  game.reset();
  EXPECT_FALSE(Logged("s3cret"));
  for (const auto& entry : std::filesystem::recursive_directory_iterator(options.dataFolder)) {
    EXPECT_EQ(ReadWholeFile(entry.path()).value_or("").find("s3cret"), std::string::npos) << entry.path();
  }
}

TEST_F(BackEnd, AGiftCodeGetsItsReplyOrItsError) {
  // Only status 200 with a body counts as a gift: an empty 200 and even a 202 go to the error
  // callback.
  const std::pair<Reply, const char*> cases[]{{{200, R"({"gold":5})"}, R"(gift {"gold":5})"},
                                              {{200, ""}, "error Game: Server error!"},
                                              {{202, "{}"}, "error HTTP 202"},
                                              {{500, "{}"}, "error HTTP 500"}};
  for (const auto& [reply, expected] : cases) {
    // The login fails in each round, so gift codes must be answered without a token.
    Serve(reply, {500});
    EXPECT_EQ(Redeem(), expected);
  }

  options.deployment["backend.url"] = LoopbackServer::RefusingUrl();
  LaunchEmpty();
  EXPECT_TRUE(Redeem().starts_with("error "));

  // The earlier rounds may have logged errors, and the check below is about this launch alone.
  logLines.clear();
  options.deployment.clear();
  LaunchEmpty();
  EXPECT_TRUE(Redeem().starts_with("error "));
  EXPECT_FALSE(Logged("Game: ")) << "a game without a back end keeps quiet";
}

TEST_F(BackEnd, ARejectedTokenIsReplacedButOnlyThreeLoginsAreMadeInARun) {
  Serve({401});
  for (int login = 1; login <= 3; ++login) {
    ASSERT_TRUE(AwaitLogin());
    // Does not wait for an answer: the 401 makes the game drop its token, which the next line
    // waits for.
    Redeem(0);
    ASSERT_TRUE(game->WaitUntil([] { return !Api().IsLoggedIn(); }));
  }
  game->Wait(1);
  EXPECT_FALSE(Api().IsLoggedIn());
  // Three logins and three rejected gift codes; a fourth login would make seven.
  EXPECT_EQ(server->Requests().size(), 6);
  // A request turned down with 401 runs neither callback.
  EXPECT_EQ(giftOutcome, "");
}

TEST_F(BackEnd, AnUnreadableLoginReplyIsNeitherUsedNorQuoted) {
  // The first body is cut off and is not valid JSON. The second is valid, but its token holds a
  // line break, which would start a new header line once it was put into Authorization.
  for (const char* body : {R"({"accessToken":"s3cret)", R"({"accessToken":"s3cret\r\nX-Evil: 1"})"}) {
    logLines.clear();
    Serve({200, "{}"}, {200, body});
    EXPECT_TRUE(game->WaitUntil([this] { return Logged("unreadable"); }));
    EXPECT_FALSE(Api().IsLoggedIn());
    EXPECT_FALSE(Logged("s3cret"));
  }
}

TEST_F(BackEnd, FramesGoOnWhileTheServerHangsUntilTheRequestTimesOut) {
  Serve({.hangs = true}, {.hangs = true});
  const auto before = Time::Frame();
  EXPECT_TRUE(Redeem().starts_with("error "));
  // 150 frames are five seconds at 30 a second, so the game kept drawing while the request was
  // waiting.
  EXPECT_GT(Time::Frame() - before, 5 * 30) << "five seconds of frames";
}

TEST_F(BackEnd, AKeyringThatIsMissingOrHangsHoldsUpNeitherTheLoginNorTheQuit) {
  const std::string busPath = scratch / "bus";
  // This socket is bound and listens, but nobody accepts or answers: a client can connect and then
  // waits for a reply that does not come.
  const int deafBus = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{AF_UNIX, {}};
  // One byte less than the array, so that the path keeps its closing zero.
  busPath.copy(address.sun_path, sizeof address.sun_path - 1);
  ASSERT_EQ(bind(deafBus, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  listen(deafBus, 4);

  options.isAttended = true;
  for (const std::string& path : {scratch / "no_bus", busPath}) {
    // Set before Serve launches the game, so that the launch already sees this bus.
    setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + path).c_str(), 1);
    const auto start = std::chrono::steady_clock::now();
    Serve({200, "{}"});
    EXPECT_TRUE(AwaitLogin());
    game.reset();
    // The limit covers launch, login and quit together, since the wait could appear in any of
    // them.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
  }
  // The deaf bus stays open, so that the thread left waiting on it sleeps until the process ends.
}

}  // namespace
}  // namespace dravola
