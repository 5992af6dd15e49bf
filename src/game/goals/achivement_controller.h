// Achievements: long-running counters in the player's record, each with three tiers that pay rubies. Reports only
// count; the record is written at the caller's next save.
#pragma once

#include <array>
#include <span>

#include "engine/core/field.h"
#include "engine/scene/service.h"
#include "game/foundation/record/game_data.h"

namespace dravola {

// clang-format off
enum class AchivementID {
  Achivement_1, Achivement_2, Achivement_3, Achivement_4, Achivement_5, Achivement_6, Achivement_7, Achivement_8,
  Achivement_9, Achivement_10, Achivement_11, Achivement_12, Achivement_13, Achivement_14, Achivement_15,
  Achivement_16, Achivement_17, Achivement_18, Achivement_19, Achivement_20, Achivement_21, Achivement_22,
  Achivement_23, Achivement_24, Achivement_25, Achivement_26, Achivement_0,
};
// clang-format on

// As records name it: "Achivement_7".
std::string NameOf(AchivementID id);

struct AchivementDataDefault {
  static constexpr int kTiers = 3;

  AchivementID id;
  std::array<int, kTiers> Target;
  std::array<int, kTiers> Reward;
};

struct AchivementDataDefaults {
  // Throws DataError.
  static AchivementDataDefaults Parse(const Field& json);

  std::vector<AchivementDataDefault> Achivement;
};

// Where the player stands with one achievement. A finished one keeps its last tier's figures.
struct AchivementStanding {
  int value;
  int idDone;
  int target;
  int reward;

  bool IsFinished() const { return idDone >= AchivementDataDefault::kTiers; }
  bool IsClaimable() const { return !IsFinished() && value >= target; }
};

class AchivementController : public Service<AchivementController> {
 public:
  void LoadDefaultAchievement();
  AchivementDatas GetDefaultAchievement() const;
  const std::vector<AchivementDataDefault>& Definitions() const { return achivementDataDefaults.Achivement; }

  // An entry that the record lacks joins it, at zero.
  static AchivementData& GetAchivementData(AchivementID id);
  static AchivementStanding StandingOf(const AchivementDataDefault& definition);
  // Whether any tier waits to be claimed.
  bool CheckAchivementNotification() const;
  // Pays the next tier, if it is reached, and saves.
  static void Claim(const AchivementDataDefault& definition);

  void OnServeFood(int foodId);
  void OnCustomerServed() { AddAchivementProgress(AchivementID::Achivement_15, 1); }
  void OnCollectLike() { AddAchivementProgress(AchivementID::Achivement_22, 1); }
  void OnDoCombo(int combo);
  void OnWinUseItems(std::span<const int> itemIds);
  // With the new balance: every rise of it counts.
  void OnEarnCoin(int amount);
  // Counts one more pass through a restaurant whose levels all have that many stars.
  void CheckAchivementWinAllChapter(int ResID);
  // For the win streak, Achivement_2, a count of 0 breaks it.
  void AddAchivementProgress(AchivementID id, int count);

 private:
  AchivementDataDefaults achivementDataDefaults;
};

}  // namespace dravola
