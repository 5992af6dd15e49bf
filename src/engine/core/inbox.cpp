/*
 * Collects callbacks under a mutex in a tray that the inbox and its posting functions own jointly.
 */
#include "engine/core/inbox.h"

#include <mutex>
#include <vector>

namespace dravola {

struct Inbox::Tray {
  std::mutex mutex;
  std::vector<Letter> letters;
};

Inbox::Inbox() : tray(std::make_shared<Tray>()) {}

std::function<void(Inbox::Letter)> Inbox::Address() const {
  return [tray = tray](Letter letter) {
    const std::lock_guard lock(tray->mutex);
    tray->letters.push_back(std::move(letter));
  };
}

void Inbox::Deliver() {
  std::vector<Letter> arrived;
  {
    const std::lock_guard lock(tray->mutex);
    // The swap empties the tray under the lock and the letters run outside it, so a letter may
    // post another, which waits for the next Deliver.
    arrived.swap(tray->letters);
  }
  for (const Letter& letter : arrived) letter();
}

}  // namespace dravola
