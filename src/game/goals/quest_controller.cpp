#include "game/goals/quest_controller.h"

#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/scene/stage.h"
#include "game/foundation/player/data_controller.h"
#include "game/foundation/record/time_stamp.h"
#include "game/online/adverts/ads_controller.h"
#include "platform/settings.h"

namespace dravola {
namespace {

constexpr char kDrawStampKey[] = "quest_timestamp";
constexpr char kChestKey[] = "quest_reward_state";
constexpr double kCycleSeconds = 12 * 3600;
constexpr float kSettleSeconds = 0.25f;

}  // namespace

QuestController::QuestController() {
  for (const Field& definition : Assets::Instance().ReadData("goals/quests.json").Items()) {
    registerQuests.emplace_back(definition);
  }
}

bool QuestController::IsQuestUnlocked() { return DataController::Instance().GetLevelState(2, 1) > 0; }
std::string QuestController::RefreshPlacement(std::size_t index) { return fmt::format("quest_ads_{}", index + 1); }
bool QuestController::ClaimState() { return Settings::Instance().GetInt(kChestKey) == 1; }
void QuestController::SetClaimState(bool isClaimed) { Settings::Instance().SetInt(kChestKey, isClaimed ? 1 : 0); }
StoredMark QuestController::ClaimedMark() { return {kChestKey, 1}; }

double QuestController::SecondsToNextDraw() {
  return Settings::Instance().GetFloat(kDrawStampKey) + kCycleSeconds - UtcStamp();
}

void QuestController::InitiateQuest() {
  if (!IsQuestUnlocked() || std::exchange(hasInit, true)) return;
  for (Quest& quest : registerQuests) quest.LoadFromJson();
  SettleClaims();
  Run(DrawAndLoad());
}

// A claim that the record paid and the quest's file never heard of, because the game stopped in between. It is
// settled before a draw can start the quest afresh.
void QuestController::SettleClaims() {
  DataController& data = DataController::Instance();
  const std::vector<ClaimedQuest> claims = data.ClaimedQuests();
  if (claims.empty()) return;
  for (const ClaimedQuest& claim : claims) {
    // Two quests that share an id are never active together.
    const auto quest = std::ranges::find_if(
        registerQuests, [&claim](const Quest& candidate) { return candidate.isActivated && candidate.id == claim.id; });
    if (quest == registerQuests.end() || quest->SettleClaim()) data.ForgetQuestClaim(claim.id);
  }
  data.SaveData(false);
}

bool QuestController::HasClaimableQuest() const { return std::ranges::any_of(activeQuests, &Quest::IsClaimable); }

bool QuestController::HasUncompletedQuest() const {
  return std::ranges::any_of(activeQuests, [](const Quest* q) { return !q->IsCompleted() && !q->isClaimed; });
}

bool QuestController::ClaimQuest(std::size_t index) {
  Quest& quest = *activeQuests.at(index);
  if (!quest.IsClaimable()) return false;
  quest.isClaimed = true;
  // The save that pays holds the claim too. The quest's file follows it, and until it has, the next start writes it.
  DataController& data = DataController::Instance();
  data.AddGold(quest.coinReward);
  data.MarkQuestClaimed(quest.id);
  data.SaveData(true);
  if (!data.HasLastSaveFailed() && quest.SaveToJson()) data.ForgetQuestClaim(quest.id);
  // After the gold, which may have moved another quest on.
  changed.Raise();
  return true;
}

bool QuestController::RenewQuest(std::size_t index) {
  Quest* fresh = Pick(activeQuests.at(index)->tier, activeQuests);
  if (fresh == nullptr) return false;
  std::exchange(activeQuests[index], fresh)->Deactive();
  fresh->Active();
  fresh->Register();
  changed.Raise();
  return true;
}

void QuestController::SaveToJson() {
  for (Quest* quest : activeQuests) {
    if (quest->HasUnsavedProgress()) quest->SaveToJson();
  }
}

Routine QuestController::DrawAndLoad() {
  // At Play, the rewards that a stopped game had shown are paid just after this starts, and the settings that struck
  // them off are written again. The chest's flag is one of them, and belongs to the cycle before the draw.
  co_await NextFrame();
  if (SecondsToNextDraw() < 0 || std::ranges::count_if(registerQuests, &Quest::isActivated) < kTiers)
    co_await DrawQuests();
  co_await Seconds(kSettleSeconds);

  for (Quest& quest : registerQuests) {
    if (!quest.isActivated || std::ssize(activeQuests) == kTiers) continue;
    activeQuests.push_back(&quest);
    if (!quest.isClaimed) quest.Register();
  }
  changed.Raise();
}

// One file is written in a frame, so that a large pool does not stall the screen.
Routine QuestController::DrawQuests() {
  newQuestActived = true;
  SetClaimState(false);
  for (std::size_t row = 0; row < kTiers; ++row) AdsController::Instance().ResetAdsCount(RefreshPlacement(row));
  Settings::Instance().SetFloat(kDrawStampKey, StoredStamp(UtcStamp()));

  std::vector<Quest*> drawn;
  for (int tier = 1; tier <= kTiers; ++tier) {
    if (Quest* quest = Pick(tier, drawn)) drawn.push_back(quest);
  }
  for (Quest& quest : registerQuests) {
    // A tier with nothing to draw stays as it is.
    if (std::ranges::count(drawn, quest.tier, &Quest::tier) == 0) continue;
    quest.Deactive();
    co_await NextFrame();
  }
  for (Quest* quest : drawn) {
    quest->Active();
    co_await NextFrame();
  }
}

Quest* QuestController::Pick(int tier, const std::vector<Quest*>& unlike) {
  std::vector<Quest*> candidates;
  for (Quest& quest : registerQuests) {
    if (quest.tier == tier && quest.MeetUnlockRequirement() && std::ranges::count(unlike, quest.id, &Quest::id) == 0) {
      candidates.push_back(&quest);
    }
  }
  if (!candidates.empty()) return Chance().Pick(candidates);
  log::Warning("There is no quest of tier {} to draw", tier);
  return nullptr;
}

}  // namespace dravola
