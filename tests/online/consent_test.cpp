/*
 * Launches the game with a consent type served from a local config file, then checks whether the
 * form holds up the title screen or leaves it tappable at normal speed.
 */
#include "engine/scene/stage.h"
#include "hosts/desktop/system/disk_files.h"
#include "hosts/standins/local_consent.h"
#include "support/game_test.h"

namespace dravola {
namespace {

class ConsentFlow : public GameTest {
 protected:
  void LaunchWithType(int type) {
    // The value is JSON within a JSON string: type 1 gives {"Remote_CMP":"{\"type\":1}"}.
    WriteFileAtomically(scratch / "remote.json", R"({"Remote_CMP":"{\"type\":)" + std::to_string(type) + R"(}"})");
    options.deployment["remote_config.source"] = scratch / "remote.json";
    Launch();
  }

  bool TitleScreenIsLeftAlone() {
    game->Wait(6);
    return game->CanTap("play") && Time::Scale() == 1;
  }
};

TEST_F(ConsentFlow, TheFormFreezesTheGameAndIsAskedOnce) {
  LaunchWithType(1);
  EXPECT_FALSE(TitleScreenIsLeftAlone());
  EXPECT_EQ(Time::Scale(), 0);
  Press("consent/refuse");
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_TRUE(Logged("consent flow is done"));

  game->Restart();
  EXPECT_TRUE(TitleScreenIsLeftAlone());
}

TEST_F(ConsentFlow, NoFormAndNoFreezeWhenItIsSwitchedOffOrFails) {
  LaunchWithType(0);
  EXPECT_TRUE(TitleScreenIsLeftAlone());
  for (const auto error : {&LocalConsent::updateError, &LocalConsent::formError}) {
    LaunchWithType(1);
    FindOnStage<LocalConsent>()->*error = "broken";
    EXPECT_TRUE(TitleScreenIsLeftAlone());
  }
}

}  // namespace
}  // namespace dravola
