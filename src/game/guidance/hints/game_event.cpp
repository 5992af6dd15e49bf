/*
 * Takes a hint event from listening to done: Register subscribes it, Handle lets the subclass
 * react, and a one-time event that has shown is marked completed, saved and unsubscribed.
 * Completion is kept as an id in the player record, from which LoadFromJson restores it at the
 * next start.
 */
#include "game/guidance/hints/game_event.h"

#include "engine/core/log.h"
#include "game/foundation/player/data_controller.h"
#include "game/guidance/hints/hint_ids.h"
#include "platform/files.h"

namespace dravola {
namespace {

constexpr char SAVE_FOLDER[] = "GameEvent/Tutorials/";

bool IsCompletedInOldFile(const std::string& name) {
  const std::string path = SAVE_FOLDER + name + ".gev";
  const std::optional<std::string> text = Files::Instance().Read(path);
  try {
    return text && Field::Parse(*text, path)["isCompleted"].Or(false);
  } catch (const DataError& error) {
    log::Warning("{}", error.what());
    return false;
  }
}

}  // namespace

GameEvent::GameEvent(const Field& entry, DazozodMessageType messageType)
    : id(entry["id"].As<int>()), name(entry["name"].As<std::string>()), messageType(messageType) {}

void GameEvent::Handle(const Message& message) {
  // A record from the cloud may have come in since the start.
  const bool isSeenElsewhere = ShowsOnlyOnce() && IsHintDone(id);
  // A hint already seen elsewhere skips React, so it is retired without being shown again.
  if (!isSeenElsewhere && (!React(message) || !ShowsOnlyOnce())) return;
  // Must be set before UnRegister, whose save does nothing while this is false.
  isCompleted = true;
  UnRegister();
}

void GameEvent::Register() { MessageManager::Instance().AddSubcriber(messageType, *this); }

void GameEvent::UnRegister() {
  SaveToJson();
  MessageManager::Instance().RemoveSubcriber(messageType, *this);
}

void GameEvent::LoadFromJson() {
  if (!ShowsOnlyOnce()) return;
  if (!IsHintDone(id)) {
    if (!IsCompletedInOldFile(name)) return;
    // Written with the record's next save; until then the old file still says so.
    DataController::Instance().GetTutorialData().push_back(id);
  }
  isCompleted = true;
}

void GameEvent::SaveToJson() const {
  // TakeHint answers false for an id already in the record, so a repeated call starts no second
  // save.
  if (isCompleted && TakeHint(id)) DataController::Instance().SaveData(true);
}

}  // namespace dravola
