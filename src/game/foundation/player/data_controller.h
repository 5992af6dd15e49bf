// The player-data service: it owns the player record and the main catalogues, and starts the game when Play is
// pressed. Stars, keys and what a kitchen asks are in ProgressStore. Nothing here saves unless it says so.
#pragma once

#include "engine/core/signal.h"
#include "engine/scene/service.h"
#include "game/foundation/catalogue/items_data.h"
#include "game/foundation/player/progress_store.h"
#include "game/foundation/player/stored_keys.h"
#include "game/foundation/record/time_stamp.h"
#include "game/foundation/remote/small_records.h"

namespace dravola {

class DataController : public Service<DataController>, public ProgressStore {
 public:
  static constexpr int MAX_RESTAURANT = 17;
  static constexpr int kUsualEnergyCap = 5;
  static constexpr std::array kPbStorageMilestone{100, 220, 340, 600, 1250, 2600, 6600, 15000};

  DataController();

  // The road from Play into the game, in the order they are raised.
  Signal<> achievementsDue;  // before the record is read
  Signal<> tutorialsDue;
  Signal<> questsDue;
  Signal<> pendingPurchasesDue;
  // After the record is read: the rewards that a game which stopped had shown and not paid.
  Signal<> unclaimedRewardsDue;
  Signal<> notificationsDue;  // after the switch to the first scene has begun
  // A blank progress entry for each configured achievement.
  std::function<AchivementDatas()> defaultAchievements = [] { return AchivementDatas{}; };

  // The record was saved by SaveData(true).
  Signal<> uploadDue;
  // The record was written, by either form of SaveData. What is kept beside it follows it to the disk here.
  Signal<> saved;
  // With the new balance, just before onDataChange.
  Signal<int> goldChanged;
  // Gold, rubies or experience were set.
  Signal<> onDataChange;

  ItemsData itemsData;
  VersionApp version;
  dravola::ExtraJobData ExtraJobData;
  FreeBoostLevelData freeBoostLevelData;
  DeviceIdData deviceIdData;
  int customerPercent = 100;  // of customers who greet the player
  int isShopGamePlay = 0;     // 1: the ruby panel of a level opens the whole shop
  bool isFirstOpenPB = true;  // the piggy bank may start a new cycle
  const bool isTester;        // the deployment is a tester's
  // For analytics: the product being bought, the scene being loaded, and the last interstitial's placement.
  std::string idIAP;
  std::string _scene;
  std::string posiAdsShow;

  // Loading and saving

  void LoadData();
  void LoadLocalData();
  void PrepareGameData();
  void LoadDeviceIdData();
  void LoadVersiondata();
  void LoadExtraJobData();
  void LoadFreeBoostLevelData();
  void LoadABTestShop();

  void SaveData(bool postData);
  // Adopts a record from the cloud, and writes it as it is.
  void SaveData(GameData record);
  void ResetData();
  // Starts the player over. An account keeps its id, uploads the fresh record and goes back to the first level.
  void ResetAllData();

  void SaveUserID(std::string userID) { gameData.userID = std::move(userID); }
  AchivementDatas& GetAchievementData() { return gameData.achivementDatas; }
  std::vector<int>& GetTutorialData() { return gameData.completedTutorials; }
  // Whether a newer version has been published.
  bool CheckVersion() const;
  bool IsTestUser() const;

  // Balances. Change them through the Add forms, which cannot overflow.

  int Gold() const { return gameData.gold; }
  void SetGold(int value);
  void AddGold(int amount) { SetGold(SaturatingAdd(Gold(), amount)); }
  int Ruby() const { return gameData.ruby; }
  void SetRuby(int value);
  void AddRuby(int amount) { SetRuby(SaturatingAdd(Ruby(), amount)); }
  int Experience() const { return gameData.xp; }
  void SetExperience(int value);  // saves
  void AddExperience(int amount) { SetExperience(SaturatingAdd(Experience(), amount)); }
  int Level() const { return gameData.Level(); }
  int GetLevelUpExperience() const { return gameData.GetLevelUpExperience(); }
  int GetRemainExperience() const { return gameData.GetLevelRemainExperience(); }
  // The testers' buttons; both save and upload.
  void CheatRuby();
  void RemoveRuby();

  // Energy

  static int MaxEnergy();
  static void SetMaxEnergy(int cap);
  int Energy() const { return gameData.energy; }
  void SetEnergy(int value);  // saves
  void AddEnergy(int amount) { SetEnergy(SaturatingAdd(Energy(), amount)); }
  // Leaves the refill clock alone, and does not save.
  void IncreaseOneEnergy();
  double EnergyTimeStamp() const { return gameData.energyTimeStamp; }
  void SetEnergyTimeStamp(double stamp) { gameData.energyTimeStamp = stamp; }

  void AddUnlimitedEnergy(int minutes);
  bool IsUnlimitedEnergy() const;
  int UnlimitedEnergyDuration() const { return gameData.unlimitedEnergyTime; }
  void SetUnlimitedEnergyDuration(int seconds) { gameData.unlimitedEnergyTime = std::max(seconds, 0); }
  double UnlimitedEnergyTimeStamp() const { return gameData.unlimitedEnergyTimeStamp; }
  void SetUnlimitedEnergyTimeStamp(double stamp) { gameData.unlimitedEnergyTimeStamp = stamp; }

  // The ice-cream truck, which starts filling when it is first asked about, and the video gift

  double IceCreamTimeStamp() { return WithTruckStarted().IceCreamTimeStamp; }
  void SetIceCreamTimeStamp(double stamp) { gameData.IceCreamTimeStamp = stamp; }
  int IceCreamDuration() { return WithTruckStarted().IceCreamTimeDuration; }
  void SetIceCreamDuration(int seconds) { gameData.IceCreamTimeDuration = std::max(seconds, 0); }
  int IceCreamTimeLevel() const { return gameData.IceCreamLevel; }
  void SetIceCreamTimeLevel(int level) { gameData.IceCreamLevel = level; }
  double VideoRewardTimeStamp() const { return gameData.videoRewardTimeStamp; }
  void SetVideoRewardTimeStamp(double stamp) { gameData.videoRewardTimeStamp = stamp; }
  int VideoRewardDuration() const { return gameData.videoRewardDuration; }
  void SetVideoRewardDuration(int seconds) { gameData.videoRewardDuration = std::max(seconds, 0); }

  // The piggy bank

  int PbLevel();
  void SetPbLevel(int level);
  int CurrentPbStorage() { return kPbStorageMilestone[PbLevel() - 1]; }
  int PbRuby() const { return gameData.pbRuby; }
  void SetPbRuby(int rubies) { gameData.pbRuby = std::clamp(rubies, 0, CurrentPbStorage()); }
  bool IsFullPB() { return PbRuby() == CurrentPbStorage(); }
  int PbTimeDuration() const { return gameData.pbTimeDuration; }
  void SetPbTimeDuration(int seconds) { gameData.pbTimeDuration = seconds; }
  double PbTimeStamp() const { return gameData.pbTimeStamp; }
  void SetPbTimeStamp(double stamp) { gameData.pbTimeStamp = stamp; }

  // Skins and flags

  void AddCustomerSkin(int customerId);
  bool HasUnlockCustomerSkin(int customerId) const;
  int RemoveAds() const { return gameData.RemoveAds; }
  void SetRemoveAds(int flag) { gameData.RemoveAds = flag; }
  float UserIapValue() const { return gameData.userIapValue; }
  void SetUserIapValue(float value) { gameData.userIapValue = value; }
  const std::string& PayingType() const { return gameData.payingType; }
  void SetPayingType(std::string code) { gameData.payingType = std::move(code); }
  int Subcribed() const { return gameData.Subscribed; }
  void SetSubcribed(int flag) { gameData.Subscribed = flag; }
  int HasAllowATT() const { return gameData.hasAllowATT; }
  void SetHasAllowATT(int flag) { gameData.hasAllowATT = flag; }

  // Boosters

  const ItemData* GetItemDataById(int itemId) const { return itemsData.GetItemDataById(itemId); }
  bool IsItemUnlocked(int itemId) const { return itemsData.IsItemUnlock(itemId); }
  std::string GetItemUnlockString(int itemId) const { return itemsData.GetItemUnlockString(itemId); }
  Text GetItemUnlockMessage(int itemId) const { return itemsData.GetItemUnlockMessage(itemId); }
  std::string GetItemName(int itemId) const { return itemsData.GetItemName(itemId); }
  int GetItemCost(int itemId) const { return itemsData.GetItemCost(itemId); }
  int GetRandomItemId() const { return itemsData.GetRandomItemId(); }
  std::vector<int> GetAllItemIds() const { return itemsData.GetAllItemIds(); }
  int GetItemQuantity(int itemId) const { return gameData.GetItemQuantity(itemId); }
  void AddItem(int itemId, int amount) { gameData.AddItem(itemId, amount); }
  void UseItem(int itemId, int amount);
  bool HasClaimFree(int itemId) const { return gameData.HasClaimFree(itemId); }
  void ClaimFree(int itemId) { gameData.ClaimFree(itemId); }

  // Upgrades in the current restaurant

  void SetIngredientLevel(int id, int level) { gameData.SetIngredientState(id, level); }
  float GetMachineNextLevelWorkTime(int id) const { return CurrentRestaurant().GetNextLevelWorkTime(id); }
  int GetNextLevelMachineCount(int id) const { return CurrentRestaurant().GetNextLevelMachineCount(id); }
  int GetMachineUpgradeCost(int id) const { return CurrentRestaurant().GetMachineUpgradeCost(id); }
  int GetMachineUpgradeExp(int id) const { return CurrentRestaurant().GetMachineUpgradeExp(id); }
  int GetIngredientUpgradeValue(int id) const { return CurrentRestaurant().GetUpgradeIngredientValue(id); }
  int GetIngredientUpgradeCost(int id) const { return CurrentRestaurant().GetIngredientUpgradeCost(id); }
  int GetIngredientRewardExp(int id) const { return CurrentRestaurant().GetIngredientUpgradeExp(id); }
  int GetRecommendUpgradeId() const { return CurrentRestaurant().GetRecommendUpgradeId(); }
  int GetRecommendMachineUpgradeId() const { return CurrentRestaurant().GetRecommendMachineUpgradeId(); }
  int GetRecommendIngredientUpgradeId() const { return CurrentRestaurant().GetRecommendIngredientUpgradeId(); }
  // The ids whose next upgrade the player can pay for, locked ones included.
  std::vector<int> GetAllUpgradeableMachines() const;
  std::vector<int> GetAllUpgradeableIngredients() const;

  // A won level, from the moment it is won until the menu collects it

  const std::optional<PendingWin>& PendingWinResult() const { return gameData.pendingWin; }
  // Refunds the level's energy point and saves the win with it. An older win that was never collected is paid first.
  void RecordWin(PendingWin win);
  void SetPendingWinGold(int gold);  // saves
  // Pays the stage, gold and experience and strikes the win off, in one save with upload. When the player level
  // rises, its pop-up is owed from the same save, and the win's chain is due from it (ChainWin). Nothing when no win
  // is pending.
  std::optional<PendingWin> CollectWin();
  // The level whose pop-up has yet to pay its rubies, or nothing.
  std::optional<int> PendingLevelUp() const { return gameData.pendingLevelUp; }
  // Pays them and strikes the pop-up off, in one save with upload.
  void ClaimLevelUp(int rubies);

  // The collected win whose menu visit has yet to show all that follows it, or nothing.
  const std::optional<ChainWin>& UnfinishedChain() const { return gameData.chainWin; }
  // That visit has opened an event's or a holiday's panel. Saves when it is news.
  void NoteEventPanelInChain();
  // Strikes it off in a save: its chain has made its last choice, or the visit has left the win behind.
  void EndChain();
  // The menu leaves the last win behind: a level starts, the zone changes, the player signs out. Nothing more of its
  // chain comes, in this visit or at the next start.
  void ForgetLastWin();

  // What a pop-up leads to once it is claimed, by a name of its giver's, from the save that shows the pop-up: when
  // the game stops first, the next menu visit shows it. A name that is there already is not added again. Does not
  // save.
  void AddFollowUp(std::string name);
  // Strikes it off in a save, as it is shown, and answers whether it was there.
  bool TakeFollowUp(std::string_view name);

  // Rewards that have been shown and not paid. Each is struck off in the save that pays it.

  // Does not save. Answers the number that it is known by.
  int OweReward(std::vector<RewardEntry> entries, std::vector<StoredMark> marks = {});
  // Strikes it off and answers it; nothing when it was paid already. Does not save.
  std::optional<UnclaimedReward> TakeOwedReward(int number);
  // The rewards still owed; they are struck off by TakeOwedReward.
  const std::vector<UnclaimedReward>& OwedRewards() const { return gameData.unclaimedRewards; }

  // Daily quests whose claim has been paid, from the save that pays it until the quest's own file says so. Neither
  // saves.
  const std::vector<ClaimedQuest>& ClaimedQuests() const { return gameData.claimedQuests; }
  void MarkQuestClaimed(int questId);
  void ForgetQuestClaim(int questId);

  // Restaurants. Testers have them all.

  int GetTotalKeyGranted() override;
  bool IsRestaurantUnlocked(int id);
  // How many are unlocked.
  int GetHighestRestaurant();
  bool HasRestaurantRewarded(int chapterId);
  void SetRestaurantRewarded(int chapterId);  // saves and uploads

  // Time stamps (see also time_stamp.h) and the parts of a duration. Hours are not reduced by whole days.

  static double ConvertToUnixTime(DateTime time) { return ToStamp(time); }
  static DateTime ConvertFromUnixTime(double stamp) { return FromStamp(stamp); }
  static int GetDays(double totalSeconds) { return Saturate(totalSeconds) / DateTime::kSecondsPerDay; }
  static int GetHours(double totalSeconds) { return Saturate(totalSeconds) / 3600; }
  static int GetMinutes(double totalSeconds) { return Saturate(totalSeconds) / 60 % 60; }
  static int GetSeconds(double totalSeconds) { return Saturate(totalSeconds) % 60; }

 private:
  int Tier() const override;
  void LoadRestaurants();
  Catalogues MainCatalogues() const;
  GameData& WithTruckStarted();
  void PayWin(const PendingWin& win);
};

}  // namespace dravola
