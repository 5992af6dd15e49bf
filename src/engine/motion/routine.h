// A timed sequence that reads top to bottom:
//
//   Routine Oven::Bake(float seconds) {
//     co_await Seconds(seconds);
//     co_await Ring();  // another routine, to its end
//   }
//
// Node::Run starts it. Take arguments by value, and never make a lambda a routine: its captures would dangle.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

#include "engine/motion/game_time.h"

namespace dravola {

// Where a routine, with all that it is waiting for, picks up again, and when.
struct Bookmark {
  std::coroutine_handle<> resumeAt;
  Pace pace = Pace::Scaled;
  double notBefore = 0;
  std::int64_t afterFrame = -1;
  std::exception_ptr failure;

  bool IsDue() const { return Time::Frame() > afterFrame && Time::Now(pace) >= notBefore; }
};

class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct ReturnToCaller : std::suspend_always {
    std::coroutine_handle<> await_suspend(Frame frame) const noexcept {
      const promise_type& promise = frame.promise();
      return promise.caller && !promise.bookmark->failure ? promise.caller : std::noop_coroutine();
    }
  };

  struct promise_type {
    Bookmark* bookmark = nullptr;
    std::coroutine_handle<> caller;

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() const { return {}; }
    ReturnToCaller final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() const { bookmark->failure = std::current_exception(); }
  };

  Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (frame) frame.destroy();
  }

  bool IsDone() const { return frame.done(); }

  void KeepPlaceIn(Bookmark& bookmark) {
    frame.promise().bookmark = &bookmark;
    bookmark.resumeAt = frame;
  }

  bool await_ready() const { return false; }
  std::coroutine_handle<> await_suspend(Frame caller) {
    frame.promise().caller = caller;
    KeepPlaceIn(*caller.promise().bookmark);
    return frame;
  }
  void await_resume() const {}

 private:
  explicit Routine(Frame frame) : frame(frame) {}

  Frame frame;
};

// Every wait lasts until the next frame at least.
struct Wait : std::suspend_always {
  Wait(double seconds, Pace pace) : seconds(seconds), pace(pace) {}

  void await_suspend(Routine::Frame frame) const {
    // Frame times are floats, so sixty of them may fall just short of a second.
    constexpr double kRounding = 1e-5;
    *frame.promise().bookmark = {frame, pace, Time::Now(pace) + seconds - kRounding, Time::Frame(), {}};
  }

  double seconds;
  Pace pace;
};

inline Wait NextFrame() { return {0, Pace::Real}; }
inline Wait Seconds(double seconds) { return {seconds, Pace::Scaled}; }
inline Wait RealSeconds(double seconds) { return {seconds, Pace::Real}; }

}  // namespace dravola
