// What the player owns, and the clocks that refill it.
#include "game/foundation/catalogue/level_data_controller.h"
#include "game/foundation/message_manager.h"
#include "game/foundation/player/data_controller.h"
#include "platform/settings.h"

namespace dravola {
namespace {

constexpr int kTesterRubies = 200;
constexpr int kTopPbLevel = DataController::kPbStorageMilestone.size();

}  // namespace

void DataController::SetGold(int value) {
  // Sent while the record still holds the old gold, which the difference needs: going from 100 to
  // 70 sends -30. A handler that reads Gold() here gets the old balance. The 64-bit subtraction
  // cannot overflow.
  MessageManager::Instance().SendMessage(
      {DazozodMessageType::OnCoinChange, {Saturate(std::int64_t{value} - gameData.gold)}});
  gameData.gold = value;
  goldChanged.Raise(value);
  onDataChange.Raise();
}

void DataController::SetRuby(int value) {
  gameData.ruby = value;
  onDataChange.Raise();
}

void DataController::SetExperience(int value) {
  gameData.xp = value;
  onDataChange.Raise();
  SaveData(false);
}

void DataController::CheatRuby() {
  AddRuby(kTesterRubies);
  SaveData(true);
}

void DataController::RemoveRuby() {
  // With 150 rubies the sum is -50, and the balance stops at 0.
  SetRuby(std::max(SaturatingAdd(Ruby(), -kTesterRubies), 0));
  SaveData(true);
}

int DataController::MaxEnergy() {
  // A negative stored cap counts as 0, because the clamps to the range from 0 to the cap need an
  // upper bound that is not below the lower one.
  return std::max(Settings::Instance().GetInt(stored::kMaxEnergy, kUsualEnergyCap), 0);
}

void DataController::SetMaxEnergy(int cap) { Settings::Instance().SetInt(stored::kMaxEnergy, cap); }

void DataController::SetEnergy(int value) {
  const int cap = MaxEnergy();
  // Time spent at a full bar must not count towards the next point.
  if (value > cap || (Energy() == cap && value == cap - 1)) gameData.energyTimeStamp = UtcStamp();
  gameData.energy = std::clamp(value, 0, cap);
  SaveData(false);
}

void DataController::IncreaseOneEnergy() { gameData.energy = std::clamp(SaturatingAdd(Energy(), 1), 0, MaxEnergy()); }

void DataController::RecordWin(PendingWin win) {
  // The older win leaves the record before it is paid, so it cannot be paid twice. The one save at
  // the end covers its payment, the energy point and the new win.
  if (const auto older = std::exchange(gameData.pendingWin, std::nullopt)) PayWin(*older);
  IncreaseOneEnergy();
  gameData.pendingWin = win;
  SaveData(false);
}

void DataController::SetPendingWinGold(int gold) {
  if (!gameData.pendingWin) return;
  gameData.pendingWin->gold = std::max(gold, 0);
  SaveData(false);
}

// Neither strikes the win off nor saves; both callers take it out of the record first and save
// afterwards. The level is read before and after the experience is added, to see whether it rose.
void DataController::PayWin(const PendingWin& win) {
  const int level = Level();
  gameData.SetLevelState(win.chapterId, win.id, gameData.GetLevelState(win.chapterId, win.id) + 1);
  gameData.xp = SaturatingAdd(gameData.xp, win.xp);
  // A level-up still unclaimed is kept: reaching 5 and then 6 before a claim leaves 5 owed.
  if (Level() != level && !gameData.pendingLevelUp) gameData.pendingLevelUp = Level();
  gameData.chainWin = ChainWin{win.chapterId, win.id};
  AddGold(win.gold);
  onDataChange.Raise();
}

std::optional<PendingWin> DataController::CollectWin() {
  auto win = std::exchange(gameData.pendingWin, std::nullopt);
  if (!win) return std::nullopt;
  PayWin(*win);
  SaveData(true);
  return win;
}

void DataController::ClaimLevelUp(int rubies) {
  // Emptying the field as it is tested makes a second claim pay nothing.
  if (!std::exchange(gameData.pendingLevelUp, std::nullopt)) return;
  AddRuby(rubies);
  SaveData(true);
}

int DataController::OweReward(std::vector<RewardEntry> entries, std::vector<StoredMark> marks) {
  int number = 1;
  // One above the highest number still owed: with 2 and 5 owed the new one is 6, and with none it
  // is 1. A number is unique only among the rewards still owed.
  for (const UnclaimedReward& owed : gameData.unclaimedRewards) number = std::max(number, owed.number + 1);
  gameData.unclaimedRewards.push_back({number, std::move(entries), std::move(marks)});
  return number;
}

std::optional<UnclaimedReward> DataController::TakeOwedReward(int number) {
  auto& owed = gameData.unclaimedRewards;
  const auto found = std::ranges::find(owed, number, &UnclaimedReward::number);
  if (found == owed.end()) return std::nullopt;
  // Moved out first, since the erase ends the element that the iterator points to.
  UnclaimedReward taken = std::move(*found);
  owed.erase(found);
  return taken;
}

void DataController::NoteEventPanelInChain() {
  // The exchange sets the flag and answers its old value, so only the first panel of a chain
  // causes a save.
  if (!gameData.chainWin || std::exchange(gameData.chainWin->eventPanelOpened, true)) return;
  SaveData(false);
}

void DataController::EndChain() {
  if (!std::exchange(gameData.chainWin, std::nullopt)) return;
  SaveData(false);
}

void DataController::ForgetLastWin() {
  LevelDataController& levels = LevelDataController::Instance();
  levels.lastestPassedLevel.reset();
  levels.collectedGold = 0;
  // Saves only when a chain was still open; the two fields reset above belong to the level
  // service, not to the player record.
  EndChain();
}

void DataController::AddFollowUp(std::string name) {
  if (std::ranges::find(gameData.followUps, name) == gameData.followUps.end()) {
    gameData.followUps.push_back(std::move(name));
  }
}

bool DataController::TakeFollowUp(std::string_view name) {
  if (std::erase(gameData.followUps, name) == 0) return false;
  SaveData(false);
  return true;
}

void DataController::MarkQuestClaimed(int questId) {
  if (std::ranges::count(gameData.claimedQuests, questId, &ClaimedQuest::id) == 0)
    gameData.claimedQuests.push_back({questId});
}

void DataController::ForgetQuestClaim(int questId) {
  std::erase_if(gameData.claimedQuests, [questId](const ClaimedQuest& quest) { return quest.id == questId; });
}

void DataController::AddUnlimitedEnergy(int minutes) {
  // Only the menu counts a span down. One that ran out elsewhere, or overnight, must not swallow the new minutes.
  if (!IsUnlimitedEnergy()) {
    gameData.unlimitedEnergyTime = 0;
    gameData.unlimitedEnergyTimeStamp = UtcStamp();
  }
  // A running span keeps its stamp and grows in length: 300 seconds plus 10 minutes makes 900,
  // counted from the same start. The sum is made in 64 bits and then cut to the int range.
  gameData.unlimitedEnergyTime = Saturate(gameData.unlimitedEnergyTime + std::int64_t{minutes} * 60);
}

bool DataController::IsUnlimitedEnergy() const {
  // A stamp ahead of the clock counts as no time passed. A length of 0 is never unlimited, as 0 is
  // not less than 0.
  return std::max(WholeSecondsBetween(gameData.unlimitedEnergyTimeStamp, UtcStamp()), 0) < gameData.unlimitedEnergyTime;
}

GameData& DataController::WithTruckStarted() {
  // A zero stamp marks a truck that has not started. Starting it changes the record without a
  // save, so it reaches the disk with the next one.
  if (gameData.IceCreamTimeStamp == 0) {
    gameData.IceCreamTimeStamp = UtcStamp();
    gameData.IceCreamTimeDuration = GameData::kIceCreamFillSeconds;
  }
  return gameData;
}

int DataController::PbLevel() {
  if (gameData.pbLevel == 0) gameData.pbLevel = 1;
  // CurrentPbStorage uses this level minus one as an index into the milestones, so the answer must
  // stay between 1 and their number.
  return std::clamp(gameData.pbLevel, 1, kTopPbLevel);
}

void DataController::SetPbLevel(int level) { gameData.pbLevel = std::clamp(level, 1, kTopPbLevel); }

void DataController::AddCustomerSkin(int customerId) {
  if (!HasUnlockCustomerSkin(customerId)) gameData.customerCollection.push_back(customerId);
}

bool DataController::HasUnlockCustomerSkin(int customerId) const {
  return std::ranges::find(gameData.customerCollection, customerId) != gameData.customerCollection.end();
}

void DataController::UseItem(int itemId, int amount) {
  // The record changes before the message goes out, so subscribers run after the use has been
  // booked.
  gameData.UseItem(itemId, amount);
  MessageManager::Instance().SendMessage({DazozodMessageType::OnUseItem, {itemId}});
}

}  // namespace dravola
