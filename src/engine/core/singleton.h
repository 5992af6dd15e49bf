// Makes the one live object of a class reachable as `T::Instance()`. It owns nothing: the object is the
// instance from its construction to its destruction, so a process can build and close the game many times. Being
// the instance is a claim, which a host that abandons a game takes back.
#pragma once

#include <stdexcept>
#include <string>
#include <typeinfo>

#include "engine/core/claims.h"

namespace dravola {

template <class T>
class Singleton {
 public:
  static T& Instance() {
    if (live == nullptr) throw std::logic_error(std::string("There is no live ") + typeid(T).name());
    return static_cast<T&>(*live);
  }

  static bool Exists() { return live != nullptr; }

  Singleton(const Singleton&) = delete;
  Singleton& operator=(const Singleton&) = delete;

 protected:
  // The first to be built wins; a later copy stays inert.
  Singleton() {
    if (live != nullptr) return;
    live = this;
    claim = claims::Make([] { live = nullptr; });
  }
  ~Singleton() {
    if (live != this) return;
    live = nullptr;
    claims::Drop(claim);
  }

 private:
  static inline Singleton* live = nullptr;
  claims::Number claim = 0;
};

}  // namespace dravola
