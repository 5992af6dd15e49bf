// Carries completions from any thread to the one that owns the inbox.
#pragma once

#include <functional>
#include <memory>

namespace dravola {

class Inbox {
 public:
  using Letter = std::function<void()>;

  Inbox();

  // A function that any thread may call, even once the inbox is gone, to have a letter run by Deliver.
  std::function<void(Letter)> Address() const;

  // Makes a callback that any thread may call with an Argument; `handler` gets it in a later Deliver.
  template <class Argument, class Handler>
  std::function<void(Argument)> Forward(Handler handler) const {
    return [post = Address(), handler](Argument argument) { post([handler, argument] { handler(argument); }); };
  }

  // Runs the letters that have come, oldest first.
  void Deliver();

 private:
  struct Tray;
  std::shared_ptr<Tray> tray;
};

}  // namespace dravola
