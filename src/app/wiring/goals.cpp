/*
 * Adds the achievements and the quests, and drives both from signals of the player's data. The
 * handlers hold references to the two services, which must therefore stay alive for as long as the
 * signals can fire.
 */
#include "app/game.h"
#include "app/wiring/wiring.h"
#include "game/foundation/player/data_controller.h"
#include "game/foundation/scenes/scene_controller.h"
#include "game/goals/achivement_controller.h"
#include "game/goals/quest_controller.h"

namespace dravola {

void WireGoals(Game& game) {
  DataController& data = DataController::Instance();

  auto& achievements = game.stage.Services().Add<AchivementController>();
  data.achievementsDue.Connect(achievements, [&achievements] { achievements.LoadDefaultAchievement(); });
  // A single function that returns a value, not a signal: a second assignment would replace this
  // one.
  data.defaultAchievements = [&achievements] { return achievements.GetDefaultAchievement(); };
  data.goldChanged.Connect(achievements, [&achievements](int gold) { achievements.OnEarnCoin(gold); });

  auto& quests = game.stage.Services().Add<QuestController>();
  data.questsDue.Connect(quests, [&quests] { quests.InitiateQuest(); });
  // Whatever the record holds, the quests' files hold the progress it made, so a kill loses none of it.
  data.saved.Connect(quests, [&quests] { quests.SaveToJson(); });
  SceneController::Instance().switchBegan.Connect(quests, [&quests] { quests.SaveToJson(); });
  // The flag is ignored, so the quests are saved both when focus is lost and when it returns.
  game.stage.focusChanged.Connect(quests, [&quests](bool) { quests.SaveToJson(); });
  game.stage.quitting.Connect(quests, [&quests] { quests.SaveToJson(); });
}

}  // namespace dravola
