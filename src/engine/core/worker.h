// A thread that does jobs one after another, away from the frame. A job must own all that it uses.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/claims.h"

namespace dravola {

class Worker {
 public:
  // When the worker goes, the jobs left get `graceSeconds` to finish. One that hangs is then left behind.
  explicit Worker(double graceSeconds);
  ~Worker();

  void Post(std::function<void()> job);
  // Answers whether every job was done in that time.
  bool WaitUntilIdle(double seconds);

 private:
  struct Queue;
  std::shared_ptr<Queue> queue;
  double graceSeconds;
  // Taken back, the worker closes at once: the job it is doing ends, and those left are never done.
  claims::Number claim;
};

}  // namespace dravola
