/*
 * Counts what the player does towards achievements and pays rubies for the tiers reached. Reports
 * from the game are mapped to an achievement, several of them through constant tables, and end in
 * AddAchivementProgress, except for whole restaurants, whose count is worked out from the level
 * states. The counters live in the player's record under the achievement's name, while targets and
 * rewards come from remote definitions; StandingOf joins the two, and Claim relies on it.
 */
#include "game/goals/achivement_controller.h"

#include "game/foundation/catalogue/item_type.h"
#include "game/foundation/player/data_controller.h"
#include "game/foundation/remote/firebase_service_controller.h"
#include "game/foundation/remote/record_reading.h"
#include "platform/settings.h"

namespace dravola {
namespace {

using enum AchivementID;
using Counts = std::map<int, AchivementID>;

constexpr char kLastGoldKey[] = "OldGold";

// clang-format off
const Counts kOfDish{
    {1100, Achivement_1}, {1105, Achivement_1}, {1115, Achivement_1}, {1130, Achivement_1}, {1165, Achivement_1},
    {1000, Achivement_3},
    {2106, Achivement_4}, {2113, Achivement_4}, {2114, Achivement_4}, {2121, Achivement_4},
    {2000, Achivement_5},
    {2231, Achivement_6}, {2263, Achivement_6},
    {2300, Achivement_7},
    {3100, Achivement_8}, {3111, Achivement_8}, {3112, Achivement_8}, {3125, Achivement_8}, {3126, Achivement_8},
    {3216, Achivement_9}, {3233, Achivement_9}, {3251, Achivement_9},
    {3000, Achivement_10},
    {3300, Achivement_11}};
// clang-format on
const Counts kOfCombo{{3, Achivement_17}, {4, Achivement_18}, {5, Achivement_19}};
const Counts kOfBooster{{ItemType::Anti_OverCook, Achivement_12},
                        {ItemType::Double_Coin, Achivement_13},
                        {ItemType::Instant_Cook, Achivement_14},
                        {ItemType::Add_Customers, Achivement_20},
                        {ItemType::Add_Seconds, Achivement_21}};
const Counts kOfRestaurant{{1, Achivement_23}, {2, Achivement_24}, {3, Achivement_25}, {4, Achivement_26}};

AchivementID ReadId(const Field& json) {
  // Achivement_0 has to stay the last enumerator, as the search ends with it.
  for (int value = 0; value <= static_cast<int>(Achivement_0); ++value) {
    if (NameOf(AchivementID{value}) == json.As<std::string>()) return AchivementID{value};
  }
  json.Fail("no such achievement");
}

}  // namespace

std::string NameOf(AchivementID id) {
  // Values start at 0 and names at 1, so value 6 is "Achivement_7"; the last value, Achivement_0,
  // gets 0. Records are searched by these names, so a change here would cut players off from their
  // counts.
  return fmt::format("Achivement_{}", id == Achivement_0 ? 0 : static_cast<int>(id) + 1);
}

AchivementDataDefaults AchivementDataDefaults::Parse(const Field& json) {
  auto list = ReadList(json["Achivement"], [](const Field& entry) {
    return AchivementDataDefault{ReadId(entry["id"]), ReadThree(entry["Target"], 1), ReadThree(entry["Reward"], 0)};
  });
  // The record keeps only the achievements that are defined, so an empty list would wipe their progress.
  if (list.empty()) json["Achivement"].Fail("expected at least one");
  return {std::move(list)};
}

void AchivementController::LoadDefaultAchievement() {
  // Until this has run, Definitions() is empty and nothing can show as claimable.
  achivementDataDefaults = ReadRemote<AchivementDataDefaults>(remote_key::kAchievements);
}

AchivementDatas AchivementController::GetDefaultAchievement() const {
  AchivementDatas blank;
  for (const auto& definition : Definitions()) blank.ListAchivementData.push_back({NameOf(definition.id)});
  return blank;
}

AchivementData& AchivementController::GetAchivementData(AchivementID id) {
  auto& entries = DataController::Instance().GetAchievementData().ListAchivementData;
  const std::string name = NameOf(id);
  const auto found = std::ranges::find(entries, name, &AchivementData::id);
  // Use the reference at once: a later call may append to the same list, which could move its
  // entries.
  return found != entries.end() ? *found : entries.emplace_back(AchivementData{name});
}

AchivementStanding AchivementController::StandingOf(const AchivementDataDefault& definition) {
  const AchivementData& entry = GetAchivementData(definition.id);
  const int idDone = std::clamp(entry.idDone, 0, AchivementDataDefault::kTiers);
  // With no tier claimed the index is 0; with all 3 claimed it stays at 2, the last tier, instead
  // of running off the arrays.
  const auto tier = static_cast<std::size_t>(std::min(idDone, AchivementDataDefault::kTiers - 1));
  return {entry.CurrentValue, idDone, definition.Target[tier], definition.Reward[tier]};
}

bool AchivementController::CheckAchivementNotification() const {
  return std::ranges::any_of(Definitions(), &AchivementStanding::IsClaimable, StandingOf);
}

void AchivementController::Claim(const AchivementDataDefault& definition) {
  const AchivementStanding standing = StandingOf(definition);
  // One call pays one tier. The count is not used up: with targets of 10, 30 and 100, a count of
  // 50 allows two claims in a row.
  if (!standing.IsClaimable()) return;
  // One save holds both, so that no kill can leave a tier paid and unclaimed.
  GetAchivementData(definition.id).idDone = standing.idDone + 1;
  DataController::Instance().AddRuby(standing.reward);
  DataController::Instance().SaveData(true);
}

void AchivementController::OnServeFood(int foodId) {
  // A dish outside the table adds nothing, not to Achivement_26 either.
  if (!kOfDish.contains(foodId)) return;
  AddAchivementProgress(kOfDish.at(foodId), 1);
  AddAchivementProgress(Achivement_26, 1);
}

void AchivementController::OnDoCombo(int combo) {
  if (kOfCombo.contains(combo)) AddAchivementProgress(kOfCombo.at(combo), 1);
}

void AchivementController::OnWinUseItems(std::span<const int> itemIds) {
  for (const auto& [itemId, id] : kOfBooster) {
    // However often an item appears in the list, the win adds one for it.
    if (std::ranges::count(itemIds, itemId) > 0) AddAchivementProgress(id, 1);
  }
}

void AchivementController::OnEarnCoin(int amount) {
  // The difference is taken in 64 bits so that it cannot overflow. Going from 500 to 650 adds 150;
  // a fall to 600 adds nothing but is remembered, so a rise to 620 then adds 20.
  const std::int64_t before = Settings::Instance().GetInt(kLastGoldKey);
  Settings::Instance().SetInt(kLastGoldKey, amount);
  AddAchivementProgress(Achivement_16, std::max(Saturate(amount - before), 0));
}

void AchivementController::CheckAchivementWinAllChapter(int ResID) {
  if (!kOfRestaurant.contains(ResID)) return;
  DataController& data = DataController::Instance();
  AchivementData& entry = GetAchivementData(kOfRestaurant.at(ResID));
  if (entry.idDone >= AchivementDataDefault::kTiers) return;
  for (int level = 1; level <= data.GetTotalLevelsPerRestaurant(ResID); ++level) {
    // CurrentValue is the number of passes counted so far: at 1, each level needs a state of 2 or
    // more for the next. One call adds at most one.
    if (data.GetLevelState(ResID, level) <= entry.CurrentValue) return;
  }
  ++entry.CurrentValue;
}

void AchivementController::AddAchivementProgress(AchivementID id, int count) {
  int& value = GetAchivementData(id).CurrentValue;
  value = id == Achivement_2 && count == 0 ? 0 : SaturatingAdd(value, count);
}

}  // namespace dravola
