#include "driver/commands.h"
#include "support/game_test.h"

namespace dravola {
namespace {

// Time, chance and the outside world come in through the driver, so one seed and one script give one game.
using Replay = GameTest;

TEST_F(Replay, TheSameSeedAndScriptGiveTheSameAnswers) {
  const std::vector<std::string> script{"wait 6",       "tap play", "wait 4", "autoplay", "look",
                                        "tap continue", "wait 8",   "look",   "record",   "settings"};
  const auto play = [&](const std::string& folder) {
    game.reset();
    options.seed = 7;
    options.dataFolder = scratch / folder;
    Launch();
    std::vector<std::string> answers;
    for (const std::string& line : script) answers.push_back(RunCommand(*game, line));
    return answers;
  };

  const std::vector<std::string> first = play("first");
  ASSERT_NE(first[3].find(R"("won":true)"), std::string::npos) << first[3];
  EXPECT_EQ(play("second"), first);
}

}  // namespace
}  // namespace dravola
