// Weak references, for whatever may outlive the object it points at.
#pragma once

#include <memory>
#include <utility>

namespace dravola {

// An object that can be watched by handles, signals and guarded callbacks.
class Trackable {
 public:
  Trackable() = default;
  Trackable(const Trackable&) = delete;
  Trackable& operator=(const Trackable&) = delete;

  // Expires when this object is gone.
  std::weak_ptr<void> Life() const { return life; }

  // Wraps a callback so that it does nothing once this object is gone. Use it for every callback that is
  // handed to something longer-lived: an advert, a request, another pop-up.
  template <class Callback>
  auto Guard(Callback callback) const {
    return [alive = Life(), callback = std::move(callback)](auto&&... args) mutable {
      if (!alive.expired()) callback(std::forward<decltype(args)>(args)...);
    };
  }

 protected:
  ~Trackable() = default;
  // Expires the watchers ahead of the destructors, which take the object apart piece by piece.
  void EndLife() { life.reset(); }

 private:
  std::shared_ptr<void> life = std::make_shared<char>();
};

// A pointer that reads as empty once its target is gone.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(T* object) : object(object), life(object ? object->Life() : std::weak_ptr<void>()) {}
  Handle(T& object) : Handle(&object) {}

  T* Get() const { return life.expired() ? nullptr : object; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }

 private:
  T* object = nullptr;
  std::weak_ptr<void> life;
};

}  // namespace dravola
