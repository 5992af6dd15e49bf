// Lets a lower object tell higher ones that something happened, without knowing them.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/lifetime.h"

namespace dravola {

template <class... Args>
class Signal {
 public:
  // The connection ends with `owner`.
  void Connect(const Trackable& owner, std::function<void(Args...)> listener) {
    std::erase_if(slots, [](const Slot& slot) { return slot.owner.expired(); });
    slots.push_back({owner.Life(), std::move(listener)});
  }

  // Calls the listeners in the order they connected. A listener may connect others, who hear the next one.
  void Raise(Args... args) const {
    for (const Slot& slot : std::vector<Slot>(slots)) {
      if (!slot.owner.expired()) slot.listener(args...);
    }
  }

 private:
  struct Slot {
    std::weak_ptr<void> owner;
    std::function<void(Args...)> listener;
  };
  std::vector<Slot> slots;
};

}  // namespace dravola
