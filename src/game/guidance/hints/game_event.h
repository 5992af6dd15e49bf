// A hint that waits for a message on the bus. Once it has shown, its id goes into the player record and it stops
// listening for good.
#pragma once

#include <string>

#include "engine/core/field.h"
#include "game/foundation/message_manager.h"

namespace dravola {

class GameEvent : public IMessageHandle {
 public:
  // `entry` is the event's line in assets/hints/events.json.
  GameEvent(const Field& entry, DazozodMessageType messageType);
  virtual ~GameEvent() = default;

  void Handle(const Message& message) final;

  void Register();
  // Saves first.
  void UnRegister();
  void Reset() { isCompleted = false; }
  // From the record, or else from the file in which earlier versions kept each event. It saves nothing.
  void LoadFromJson();
  void SaveToJson() const;

  bool IsCompleted() const { return isCompleted; }
  // A missing event sorts first.
  int CompareTo(const GameEvent* other) const { return other == nullptr ? 1 : (id > other->id) - (id < other->id); }

  const int id;

 private:
  // Shows the hint if the message calls for it, and answers whether it did.
  virtual bool React(const Message& message) = 0;
  virtual bool ShowsOnlyOnce() const { return true; }

  std::string name;
  DazozodMessageType messageType;
  bool isCompleted = false;
};

}  // namespace dravola
