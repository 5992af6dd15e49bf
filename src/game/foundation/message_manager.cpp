/*
 * Keeps, for each message type, a list of bare pointers in the order the subscribers were added,
 * and calls them directly from the sender's own call.
 */
#include "game/foundation/message_manager.h"

namespace dravola {

IMessageHandle::~IMessageHandle() {
  if (MessageManager::Exists()) MessageManager::Instance().RemoveEverywhere(*this);
}

void MessageManager::AddSubcriber(DazozodMessageType type, IMessageHandle& handle) {
  auto& list = subcribers[type];
  if (std::ranges::count(list, &handle) == 0) list.push_back(&handle);
}

void MessageManager::RemoveSubcriber(DazozodMessageType type, IMessageHandle& handle) {
  std::erase(subcribers[type], &handle);
}

void MessageManager::RemoveEverywhere(IMessageHandle& handle) {
  for (auto& [type, list] : subcribers) std::erase(list, &handle);
}

void MessageManager::SendMessage(const Message& message) {
  const auto& list = subcribers[message.type];
  // Walks a copy because a handler may add or remove subscribers, which would invalidate iterators
  // into the live list.
  for (IMessageHandle* handle : std::vector(list.rbegin(), list.rend())) {
    if (std::ranges::count(list, handle) > 0) handle->Handle(message);
  }
}

}  // namespace dravola
