/*
 * Carries the start and end of a level to the rest of the game. ConcludeLevel hands over to Win or
 * Lose, which update the counters and open the end panel, and then starts the music and sends the
 * closing reports that both outcomes share. Event levels take their own branch in each: they leave
 * the achievements alone and open their own panels. The losses that Lose counts in the settings
 * are what Win later reads to report the number of attempts.
 */
#include "game/level/level_result.h"

#include <fmt/core.h>

#include "game/events/harvest/harvest_run.h"
#include "game/events/pass/pass_season.h"
#include "game/foundation/audio_controller.h"
#include "game/foundation/catalogue/level_data_controller.h"
#include "game/foundation/message_manager.h"
#include "game/foundation/player/data_controller.h"
#include "game/foundation/player/stored_keys.h"
#include "game/goals/achivement_controller.h"
#include "game/level/panels/event_end_panels.h"
#include "game/level/panels/win_panel_controller.h"
#include "game/online/analytics/app_metrica_tracking.h"
#include "game/online/analytics/firebase_trackings.h"
#include "game/online/analytics/level_label.h"
#include "game/online/backend/api_controller.h"
#include "platform/settings.h"

namespace dravola {
namespace {

// The highest event restaurant started so far.
constexpr char kHighestEventChapterKey[] = "user_property_event";

// Adding 0 to it breaks the streak.
constexpr AchivementID kWinStreak = AchivementID::Achivement_2;

// The stored count of losses at this stage of the level: "1.121" for the first stage of 1-12.
std::string LossCounterKey(const LevelData& level) {
  return fmt::format("{}.{}{}", level.chapter, level.id, level.Stars() + 1);
}

void Win(const LevelScore& score, const std::vector<int>& activeItems) {
  const LevelData& level = score.level;
  const LevelTally& tally = score.tally;
  // Sent before anything is saved or shown. The figures go in a fixed order: stars, burned foods,
  // thrown foods, customers left unserved.
  MessageManager::Instance().SendMessage({DazozodMessageType::OnWinGame,
                                          {level.Stars(), static_cast<int>(tally.burnedFoods.size()),
                                           static_cast<int>(tally.throwFoods.size()), tally.totalUnservedCustomer}});
  DataController& data = DataController::Instance();
  // An event win gives back one energy and records no gold or experience. The passed level and the
  // event progress are stored by the panel's constructor, so they are not set here.
  if (tally.isEvent) {
    data.IncreaseOneEnergy();
    data.SaveData(false);
    ShowPopup<EventWinPanelController>(level);
  } else {
    AchivementController& achievements = AchivementController::Instance();
    achievements.CheckAchivementWinAllChapter(level.chapter);
    achievements.OnWinUseItems(activeItems);
    achievements.AddAchivementProgress(kWinStreak, 1);
    const int gold = score.GetGoldsReward();
    // Of the stage that was played, so before the star is added.
    const int xp = level.GetRewardExperience();
    // From here on the win is the player's, whenever the game stops: the next menu visit collects it.
    data.RecordWin({.chapterId = level.chapter, .id = level.id, .gold = gold, .xp = xp});
    // Gets the same gold and experience that RecordWin has just stored, so the panel and the saved
    // result agree.
    ShowPopup<WinPanelController>(level, gold, xp);
    LevelDataController::Instance().lastestPassedLevel = level;
    LevelDataController::Instance().collectedGold = gold;
  }
  // A level that already has its full number of stars reports no first win.
  if (level.Stars() < LevelData::kStages) {
    // The winning try counts too: after two stored losses at this stage, the win is attempt 3.
    const int attempts = Settings::Instance().GetInt(LossCounterKey(level)) + 1;
    APIController::Instance().LogFirstWin(level.chapter, level.id, attempts);
  }
  // After the panel is made: it acts the change out.
  event_pass::CountWin();
  harvest::CountWin();
}

void Lose(const LevelScore& score) {
  const LevelData& level = score.level;
  LevelDataController::Instance().lastestLoseLevel = level;
  // The key includes the stage, so losses at one stage don't count towards the attempts at the
  // next.
  const std::string losses = LossCounterKey(level);
  Settings::Instance().SetInt(losses, Settings::Instance().GetInt(losses) + 1);
  if (score.tally.isEvent) {
    ShowPopup<EventLosePanel>(level);
  } else {
    // Only a loss outside the events touches the win streak.
    AchivementController::Instance().AddAchivementProgress(kWinStreak, 0);
    // The last argument asks whether the condition was broken, hence the negation:
    // CheckGameCondition is true while it holds.
    ShowPopup<LosePanelController>(level, score.Gain(), !score.CheckGameCondition());
  }
  harvest::CountLoss();
}

}  // namespace

void ReportLevelStart(const LevelData& level) {
  const std::string label = LevelLabel(level.chapter, level.id);
  FirebaseTrackings::Instance().LogEventLevelStart(label);
  AppMetricaTracking::Instance().LogEventLevelStart(label);
  APIController::Instance().LogLevel(level.chapter, level.id, LevelMilestone::Start);
}

void ReportProgress(const LevelData& level) {
  APIController& api = APIController::Instance();
  // Chapter 3, level 7 with one star gives "3_7_2": the last number is the stage being played, not
  // the stars earned.
  api.SetProperty("Level", fmt::format("{}_{}_{}", level.chapter, level.id, level.Stars() + 1));
  const bool isEvent = IsEventChapter(level.chapter);
  const char* key = isEvent ? kHighestEventChapterKey : stored::kHighestChapter;
  // Goes on only when the chapter is higher than the stored one, so replaying an older chapter
  // never lowers the property. Main and event chapters keep separate records. With nothing stored,
  // the main record counts as 1, so chapter 1 itself is not reported.
  if (level.chapter <= Settings::Instance().GetInt(key, isEvent ? kLastMainChapter + 1 : 1)) return;
  Settings::Instance().SetInt(key, level.chapter);
  api.SetProperty("Chapter", std::to_string(level.chapter));
}

void ConcludeLevel(const LevelScore& score, bool isWin, const std::vector<int>& activeItems) {
  if (isWin) {
    Win(score, activeItems);
  } else {
    Lose(score);
  }
  // Comes after Win or Lose, so the panel has already been requested when the music changes.
  AudioController::Instance().PlayMusic(isWin ? "win" : "lose", false);
  const LevelData& level = score.level;
  const std::string label = LevelLabel(level.chapter, level.id);
  FirebaseTrackings::Instance().LogEventLevelEnd(label);
  AppMetricaTracking::Instance().LogEventLevelFinish(label);
  APIController::Instance().LogLevel(level.chapter, level.id, isWin ? LevelMilestone::Win : LevelMilestone::Lose);
}

}  // namespace dravola
