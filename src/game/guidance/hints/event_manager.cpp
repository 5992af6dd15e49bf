/*
 * Builds the hint events from the data in the constructor, and later restores their completion and
 * registers those still open.
 */
#include "game/guidance/hints/event_manager.h"

#include "engine/core/assets.h"
#include "game/guidance/hints/event_families.h"

namespace dravola {

EventManager::EventManager() {
  for (const Field& entry : Assets::Instance().ReadData("hints/events.json")["events"].Items()) {
    auto event = MakeGameEvent(entry);
    // Completion is recorded by id alone, so with a shared id, showing one hint would mark the
    // other as seen.
    if (std::ranges::count(registerEvents, event->id, &GameEvent::id) > 0) entry["id"].Fail("this id is taken");
    registerEvents.push_back(std::move(event));
  }
}

void EventManager::InitiateGameEvent() {
  if (std::exchange(hasInit, true)) return;
  for (const auto& event : registerEvents) {
    event->LoadFromJson();
    if (!event->IsCompleted()) event->Register();
  }
}

void EventManager::SaveToJson() const {
  for (const auto& event : registerEvents) event->SaveToJson();
}

}  // namespace dravola
