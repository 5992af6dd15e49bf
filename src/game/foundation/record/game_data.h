// The player record: all that is saved of a player's progress. Its fields bear the names of its JSON keys and
// stand in their order. Its owner replaces it whole on a load, a reset or a cloud merge, so keep no pointers into it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace dravola {

class Field;
struct ItemsData;
struct LevelData;
struct RestaurantData;

inline constexpr int kMaxUpgradeLevel = 3;
inline constexpr int kMaxStars = 3;

struct ItemState {
  int id = 0;
  int quantity = 0;
  bool hasClaimFree = false;
};

struct UpgradeState {
  int id = 0;
  int level = 1;
};
using MachineState = UpgradeState;
using IngredientState = UpgradeState;

struct LevelState {
  int chapterId = 0;
  int id = 0;
  int level = 0;  // stars
};

struct AchivementData {
  std::string id{};
  int CurrentValue = 0;
  int idDone = 0;  // tiers claimed
};

struct AchivementDatas {
  std::vector<AchivementData> ListAchivementData{};
};

// A won level that the menu has yet to collect. It is saved from the moment the level is won, and struck off in the
// save that pays it.
struct PendingWin {
  int chapterId = 0;
  int id = 0;
  int gold = 0;
  int xp = 0;
};

// A collected win whose menu visit had yet to show all that was to follow it: its level-up pop-up and the pop-up
// chain. It is saved with the collection, and struck off in the save in which the chain makes its last choice, so
// that a game stopped before then goes on with that chain at the next start.
struct ChainWin {
  int chapterId = 0;
  int id = 0;
  // An event's or a holiday's panel has opened in that visit, so its chain does not end on the level map.
  bool eventPanelOpened = false;
};

// The names that `followUps` knows, which the record keeps: what the rewards of a completed restaurant and of a
// completed zone lead to.
inline constexpr char kFollowUpRateUs[] = "rate_us";
inline constexpr char kFollowUpSignpostHint[] = "signpost_hint";

struct RewardEntry {
  int id = 0;
  int amount = 0;
};

// A setting that the giver of a reward changed as it gave it. It is written again when the game stopped before the
// settings reached the disk, so that the reward is not given a second time.
struct StoredMark {
  std::string key{};
  int value = 0;
};

// A reward that has been shown to the player and not yet paid.
struct UnclaimedReward {
  int number = 0;
  std::vector<RewardEntry> entries{};
  std::vector<StoredMark> marks{};
};

// A daily quest whose claim the record has paid. It stays until the quest's own file says so, and the next start
// writes it there when the game stopped first.
struct ClaimedQuest {
  int id = 0;
};

// All that a record keeps a state for.
struct Catalogues {
  const ItemsData& itemsData;
  const std::vector<RestaurantData>& restaurantDatas;
  const std::vector<LevelData>& levelDatas;
  AchivementDatas achivementDatas;
};

struct GameData {
  static constexpr int kStartingEnergy = 5;
  static constexpr int kIceCreamFillSeconds = 1800;
  static constexpr float kIapValueUnknown = -1;
  static constexpr int kResultsKept = 5;
  static constexpr int kNoResult = -1;

  int xp = 0;
  int gold = 0;
  int ruby = 0;
  int energy = 0;
  double energyTimeStamp = 0;
  double unlimitedEnergyTimeStamp = 0;
  double IceCreamTimeStamp = 0;
  double videoRewardTimeStamp = 0;
  double pbTimeStamp = 0;  // the only one on the local clock
  int unlimitedEnergyTime = 0;
  int IceCreamTimeDuration = 0;
  int videoRewardDuration = 0;
  int pbTimeDuration = 0;
  std::vector<int> gameResultRecords;  // oldest first
  std::vector<int> customerCollection;
  std::vector<int> restaurantRewardRecords;
  std::vector<ItemState> itemStates;
  std::vector<MachineState> machineStates;
  std::vector<IngredientState> ingredientStates;
  std::vector<LevelState> levelStates;
  AchivementDatas achivementDatas;
  std::vector<int> completedTutorials;
  int IceCreamLevel = 0;
  std::string userID;
  std::int64_t SaveTime = 0;  // ticks of the local clock
  float userIapValue = 0;
  std::string payingType;
  int RemoveAds = 0;
  int hasClaimLoginReward = 0;
  int canShowRemoveAds = 0;
  int Subscribed = 0;
  int pbLevel = 0;
  int pbRuby = 0;
  int hasAllowATT = 0;
  // These are left out of the text while they are empty, so that an older version reads the rest as before.
  std::optional<PendingWin> pendingWin;
  std::optional<int> pendingLevelUp;  // the level whose pop-up has yet to pay its rubies
  std::vector<UnclaimedReward> unclaimedRewards;
  std::vector<ClaimedQuest> claimedQuests;
  // The last two only say what the menu shows next, and stay on the device. A bad one is dropped as it is read, and
  // costs the record nothing; followUps keeps only the names above, once each.
  std::optional<ChainWin> chainWin;
  std::vector<std::string> followUps;  // what the pop-ups that were up when the game stopped were to lead to

  // A blank, which stands in until a record is loaded.
  GameData() = default;
  // A new player's record.
  explicit GameData(const Catalogues& catalogues);

  // Reads a saved or downloaded record and pulls its levels and stamps into range. Throws DataError.
  static GameData Parse(const Field& json);
  std::string ToJson() const;
  // Brings a record from an earlier version up to today's catalogues. A chainWin that is not one of their levels,
  // or is an event restaurant's, is dropped.
  void UpdateGameData(const Catalogues& catalogues);

  // The player level, what its next step costs, and how much of that is earned.
  int Level() const;
  int GetLevelUpExperience() const;
  int GetLevelRemainExperience() const;

  int GetItemQuantity(int itemId) const;
  void AddItem(int itemId, int amount);
  void UseItem(int itemId, int amount);
  bool HasClaimFree(int itemId) const;
  void ClaimFree(int itemId);

  int GetMachineState(int machineId) const;
  void SetMachineState(int machineId, int level);
  int GetIngredientState(int ingredientId) const;
  void SetIngredientState(int ingredientId, int level);

  // Stars. A level that the record does not list joins it with none.
  int GetLevelState(int chapter, int levelId);
  void SetLevelState(int chapter, int levelId, int value);

  bool HasRestaurantRewarded(int chapterId) const;
  void SetRestaurantRewarded(int chapterId);

  // The tier: -1 struggling, 0 normal, 1 strong. It is not saved, so every run starts at 0.
  int PlayerTier() const { return playerTier; }
  void SaveGameResult(bool isWin, bool isUseItem);
  void CalculatePlayerTier();
  // What the results say by themselves, whatever the tier has been.
  int GetPlayerTier() const;

 private:
  int playerTier = 0;
};

}  // namespace dravola
