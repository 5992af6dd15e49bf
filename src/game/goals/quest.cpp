/*
 * A quest is built from a definition, counts matching messages towards a reward threshold and
 * keeps its progress in a file of its own. Register subscribes it to one message type; Handle then
 * asks GainFrom what a message is worth, by the quest's family. The file is written when the quest
 * is completed, activated, deactivated or settled, so smaller gains in between stay in memory
 * until SaveToJson is called.
 */
#include "game/goals/quest.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "game/foundation/catalogue/item_type.h"
#include "game/foundation/player/data_controller.h"
#include "game/foundation/remote/record_reading.h"
#include "platform/files.h"

namespace dravola {
namespace {

constexpr char kSaveFolder[] = "GameEvent/Quests/";

Quest::Family ReadFamily(const Field& json) {
  constexpr std::array<std::string_view, 5> kNames{"CoinQuest", "CommonQuest", "ItemQuest", "LevelQuest",
                                                   "UpgradeQuest"};
  const auto* found = std::ranges::find(kNames, json.As<std::string>());
  if (found == kNames.end()) json.Fail("no such family of quests");
  // The position in kNames becomes the enum value, so both must keep the same order.
  return static_cast<Quest::Family>(found - kNames.begin());
}

// A level quest's `questType` says which wins count.
enum WinKind { kAnyWin, kNoBurnedFood, kNoThrownFood, kNobodyUnserved, kMasteredLevel };

bool WinCounts(int questType, const Message& win) {
  switch (questType) {
    case kAnyWin:
      return true;
    case kNoBurnedFood:
    case kNoThrownFood:
    case kNobodyUnserved:
      // Message places 1 to 3 hold these counts in the order of WinKind, so the kind is also the
      // index. Changing either order would make quests check the wrong count.
      return win.IntAt(static_cast<std::size_t>(questType)) == 0;
    case kMasteredLevel:
      return win.IntAt(0) == kMaxStars;
    default:
      return false;
  }
}

}  // namespace

// The file name comes from the quest's name, "Big Sale" giving GameEvent/Quests/Big_Sale.quest.
// Names must therefore differ between quests, and a renamed quest starts without its saved
// progress.
Quest::Quest(const Field& definition)
    : id(definition["id"].As<int>()),
      tier(ReadBetween(definition["tier"], 1, 3)),
      coinReward(ReadBetween(definition["coinReward"], 0)),
      rewardThreshold(ReadBetween(definition["rewardThreshold"], 1)),
      picture(definition["picture"].As<std::string>()),
      fileName(kSaveFolder + Replaced(definition["name"].As<std::string>(), " ", "_") + ".quest"),
      nameKey("quest_name_" + definition["text"].As<std::string>()),
      descriptionKey("quest_des_" + definition["text"].As<std::string>()),
      family(ReadFamily(definition["family"])),
      messageType(static_cast<DazozodMessageType>(definition["messageType"].As<int>())),
      itemType(definition["itemType"].Or(ItemType::Anti_OverCook)),
      questType(definition["questType"].Or(0)),
      isLevelQuest(definition["isLevelQuest"].Or(false)) {}

Text Quest::Progress() const {
  return IsCompleted() ? Tr("achi_complete") : Text(fmt::format("{}/{}", count, rewardThreshold));
}

bool Quest::MeetUnlockRequirement() const {
  return family != Family::ItemQuest || DataController::Instance().IsItemUnlocked(itemType);
}

void Quest::Register() { MessageManager::Instance().AddSubcriber(messageType, *this); }
void Quest::UnRegister() { MessageManager::Instance().RemoveSubcriber(messageType, *this); }
void Quest::Handle(const Message& message) {
  // Completion is compared before and after so that the file is written at the crossing only;
  // later messages still raise the count.
  const bool wasCompleted = IsCompleted();
  count = SaturatingAdd(count, GainFrom(message));
  // The menu shows it as done from now on, so it is written at once rather than at the next save.
  if (!wasCompleted && IsCompleted()) SaveToJson();
}

int Quest::GainFrom(const Message& message) const {
  switch (family) {
    case Family::CoinQuest:
      return std::max(message.IntAt(0), 0);
    case Family::ItemQuest:
      return message.IntAt(0) == itemType ? 1 : 0;
    case Family::LevelQuest:
      return WinCounts(questType, message) ? 1 : 0;
    case Family::UpgradeQuest:
      if (!isLevelQuest) return message.IntAt(1);
      return message.IntAt(0) == kMaxUpgradeLevel ? 1 : 0;
    case Family::CommonQuest:
      break;
  }
  return 1;
}

void Quest::Active() {
  // This does not subscribe the quest; Register does, while Deactive unsubscribes by itself.
  isActivated = true;
  SaveToJson();
}

void Quest::Deactive() {
  UnRegister();
  count = tmpCount = 0;
  isClaimed = isActivated = false;
  SaveToJson();
}

void Quest::LoadFromJson() {
  const auto text = Files::Instance().Read(fileName);
  if (!text) return;
  try {
    const Field saved = Field::Parse(*text, fileName);
    // The whole tuple is read before anything is assigned, so a field that throws DataError leaves
    // all three members as they were.
    std::tie(count, isClaimed, isActivated) =
        std::tuple(std::max(saved["count"].Or(0), 0), saved["isClaimed"].Or(false), saved["isActivated"].Or(false));
    tmpCount = savedCount = count;
  } catch (const DataError& error) {
    log::Warning("{}", error.what());
  }
}

bool Quest::SettleClaim() {
  isClaimed = true;
  // A count of 4 with a threshold of 10 becomes 10, and 13 stays 13. The quest is claimed in
  // memory even when the write fails, which the answer tells.
  count = tmpCount = std::max(count, rewardThreshold);
  return SaveToJson();
}

bool Quest::SaveToJson() {
  Json json{{"id", id},
            {"tier", tier},
            {"coinReward", coinReward},
            {"rewardThreshold", rewardThreshold},
            {"count", count},
            {"tmpCount", tmpCount},
            {"isClaimed", isClaimed},
            {"isActivated", isActivated},
            {"nameKey", nameKey},
            {"defaultName", Name().Resolve()},
            {"descriptionKey", descriptionKey},
            {"description", Tr(descriptionKey).Resolve()},
            {"messageType", messageType}};
  if (family == Family::ItemQuest) json["itemType"] = itemType;
  if (family == Family::LevelQuest) json["questType"] = questType;
  if (family == Family::UpgradeQuest) json["isLevelQuest"] = isLevelQuest;
  if (!Files::Instance().Write(fileName, DumpJson(json))) return false;
  // savedCount follows the file, so it moves only after a successful write.
  savedCount = count;
  return true;
}

}  // namespace dravola
