// Holds the hint events of assets/hints/events.json, and sets those that have not shown yet listening.
#pragma once

#include "engine/scene/service.h"
#include "game/guidance/hints/game_event.h"

namespace dravola {

class EventManager : public Service<EventManager> {
 public:
  EventManager();

  // Once the player record is loaded. Only the first call counts.
  void InitiateGameEvent();
  void SaveToJson() const;

  const std::vector<std::unique_ptr<GameEvent>>& Events() const { return registerEvents; }

 private:
  std::vector<std::unique_ptr<GameEvent>> registerEvents;
  bool hasInit = false;
};

}  // namespace dravola
