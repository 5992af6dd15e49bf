// A kill ends the game as the system ends a killed process: nothing of it runs afterwards, and the next start on the
// same folder has only what was written before.

#include <chrono>
#include <filesystem>
#include <future>
#include <thread>

#include "engine/scene/stage.h"
#include "hosts/standins/folder_cloud_store.h"
#include "platform/analytics.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/settings.h"
#include "support/game_test.h"
#include "support/loopback_server.h"

namespace dravola {
namespace {

// Leaves a file behind when the game quits, and another when it is taken down.
class Keepsake : public Node {
 public:
  Keepsake() {
    Stage::Instance().quitting.Connect(*this, [] { Files::Instance().Write("quit.txt", "heard"); });
  }
  void OnDestroy() override { Files::Instance().Write("destroyed.txt", "heard"); }
};

int OpenDescriptors() {
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) count += entry.exists() ? 1 : 0;
  return count;
}

using KillTest = GameTest;

TEST_F(KillTest, OnlyAQuitRunsTheGamesLastWordsAndUnwrittenSettingsDieWithAKill) {
  for (const auto& [exit, heard] : {std::pair{Driver::Exit::Kill, false}, {Driver::Exit::Quit, true}}) {
    SCOPED_TRACE(heard ? "quit" : "kill");
    options.dataFolder = scratch / (heard ? "quit" : "kill");
    LaunchEmpty();
    Stage::Instance().Services().Add<Keepsake>();
    Analytics::Instance().LogEvent("last_words", {});
    Settings::Instance().SetInt("unwritten", 1);
    game->Restart(exit);

    const Files& files = Files::Instance();
    EXPECT_EQ(files.Has("quit.txt"), heard);
    EXPECT_EQ(files.Has("destroyed.txt"), heard);
    EXPECT_EQ(Settings::Instance().HasKey("unwritten"), heard);
    EXPECT_EQ(files.Read("standins/analytics.jsonl").value_or("").find("last_words") != std::string::npos, heard);
  }
}

TEST_F(KillTest, KillsLeaveTheFolderFreeForTheNextStartAndHoldNothingOpen) {
  LaunchEmpty();
  game->Restart(Driver::Exit::Kill);
  const int open = OpenDescriptors();
  bool answered = false;
  {
    // Each game is killed with a request under way.
    const LoopbackServer server([](const LoopbackServer::Request&) { return LoopbackServer::Reply{.hangs = true}; });
    for (int kill = 0; kill < 20; ++kill) {
      Http::Instance().Send({.url = server.Url()}, [&answered](const HttpReply&) { answered = true; });
      game->Wait(0.1);
      game->Restart(Driver::Exit::Kill);
    }
  }
  game->Wait(0.5);
  EXPECT_FALSE(answered);
  EXPECT_EQ(OpenDescriptors(), open);
  Settings::Instance().SetInt("after", 20);
  game->Restart(Driver::Exit::Quit);
  EXPECT_EQ(Settings::Instance().GetInt("after"), 20);
}

TEST_F(KillTest, WhatTheGameLeftToItsThreadsIsNeverDone) {
  LaunchEmpty();
  auto& store = dynamic_cast<FolderCloudStore&>(CloudStore::Instance());
  const std::string written = store.PathOf("ann");
  std::promise<void> started, release;
  const std::shared_future<void> released = release.get_future().share();
  auto token = std::make_shared<int>();
  const std::weak_ptr<int> inFlight = token;
  // The thread is busy with a slow answer when the game is killed, and has a write still to do.
  store.Read("ann", [&started, released, token = std::move(token)](const CloudResult&) {
    started.set_value();
    released.wait_for(std::chrono::seconds(1));
  });
  started.get_future().wait();
  store.Write("ann", "{}");
  game->Restart(Driver::Exit::Kill);
  release.set_value();

  for (int look = 0; look < 1000 && !inFlight.expired(); ++look)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  ASSERT_TRUE(inFlight.expired()) << "the answer in hand is let finish";
  EXPECT_FALSE(std::filesystem::exists(written));
}

}  // namespace
}  // namespace dravola
