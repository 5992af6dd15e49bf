// One daily quest: what it counts on the bus, and how far the player has got with it.
#pragma once

#include "engine/core/field.h"
#include "engine/text/text.h"
#include "game/foundation/message_manager.h"

namespace dravola {

class Quest final : public IMessageHandle {
 public:
  enum class Family { CoinQuest, CommonQuest, ItemQuest, LevelQuest, UpgradeQuest };

  // From its entry in assets/goals/quests.json. Throws DataError.
  explicit Quest(const Field& definition);

  Text Name() const { return Tr(nameKey); }
  Text Description() const { return Tr(descriptionKey, rewardThreshold); }
  Text Progress() const;
  bool IsCompleted() const { return count >= rewardThreshold; }
  bool IsClaimable() const { return IsCompleted() && !isClaimed; }
  // Whether it may be drawn for this player.
  bool MeetUnlockRequirement() const;

  void Register();
  void UnRegister();
  void Handle(const Message& message) override;

  // Both save.
  void Active();
  void Deactive();

  // Each quest keeps its progress in a file of its own. A missing or unreadable one changes nothing.
  void LoadFromJson();
  // False when the file could not be written.
  bool SaveToJson();
  // Brings the file up to a claim that the record has paid: claimed, and complete. Writing it twice does no harm.
  bool SettleClaim();
  bool HasUnsavedProgress() const { return count != savedCount; }

  const int id;
  const int tier;
  const int coinReward;
  const int rewardThreshold;
  const std::string picture;

  int count = 0;
  int tmpCount = 0;  // what the menu has already shown of it
  bool isClaimed = false;
  bool isActivated = false;

 private:
  int GainFrom(const Message& message) const;

  const std::string fileName;
  const std::string nameKey;
  const std::string descriptionKey;
  const Family family;
  const DazozodMessageType messageType;
  const int itemType;
  const int questType;
  const bool isLevelQuest;
  int savedCount = 0;
};

}  // namespace dravola
