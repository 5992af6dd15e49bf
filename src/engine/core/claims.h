// What an object holds of the process (the place of an instance, a lock, a thread), with the way to take it back.
// When a process is killed the system takes back all it held and runs none of its code; a host that abandons a game
// in the middle of its run, and starts another in the same process, does the same here with the claims made since
// the game began. The taking back only lets go: it calls no code of the objects, and they are never used again.
#pragma once

#include <cstdint>
#include <functional>

namespace dravola::claims {

// Claims are numbered in the order they are made.
using Number = std::uint64_t;

Number Make(std::function<void()> takeBack);
// The owner lets go of the claim itself, as it ends.
void Drop(Number claim);

// The number that the next claim will have.
Number Next();
// Takes back, newest first, every claim that still stands from `first` on.
void TakeBackFrom(Number first);

}  // namespace dravola::claims
