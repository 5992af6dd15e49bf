// The daily quests: three at a time, one of each tier, drawn anew at the first start after twelve hours.
#pragma once

#include <list>

#include "engine/core/signal.h"
#include "game/foundation/record/game_data.h"
#include "game/goals/quest.h"

namespace dravola {

class QuestController : public Service<QuestController> {
 public:
  static constexpr int kTiers = 3;

  QuestController();

  static bool IsQuestUnlocked();
  // The advert placement of the row at `index`, whose count starts over at every draw.
  static std::string RefreshPlacement(std::size_t index);
  static double SecondsToNextDraw();
  // Whether this cycle's chest has been taken.
  static bool ClaimState();
  static void SetClaimState(bool isClaimed);
  // The setting that SetClaimState(true) writes.
  static StoredMark ClaimedMark();

  // Draws or loads the quests, once in a run and only when they are unlocked. They are there a moment later.
  void InitiateQuest();

  const std::vector<Quest*>& ActiveQuests() const { return activeQuests; }
  bool HasClaimableQuest() const;
  bool HasUncompletedQuest() const;

  // Pays the gold and marks the quest claimed in one save with upload, and then writes the quest's file. False when
  // there is nothing to claim.
  bool ClaimQuest(std::size_t index);
  // Swaps a quest for another of its tier. False when there is no other.
  bool RenewQuest(std::size_t index);
  // Writes the progress that has been counted since the last write.
  void SaveToJson();

  bool newQuestActived = false;
  // The active quests are known, or one was claimed or swapped.
  Signal<> changed;

 private:
  void SettleClaims();
  Routine DrawAndLoad();
  Routine DrawQuests();
  Quest* Pick(int tier, const std::vector<Quest*>& unlike);

  std::list<Quest> registerQuests;
  std::vector<Quest*> activeQuests;
  bool hasInit = false;
};

}  // namespace dravola
