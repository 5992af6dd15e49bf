/*
 * Runs posted jobs in order on one thread, which Post starts at the first job. The thread holds
 * its own share of the queue, so it can outlive the Worker when it is detached. One condition
 * variable wakes the thread for new jobs and for closing, and wakes waiters when a job has ended.
 */
#include "engine/core/worker.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace dravola {

struct Worker::Queue {
  std::mutex mutex;
  std::condition_variable changed;
  std::deque<std::function<void()>> jobs;
  bool busy = false;
  bool closed = false;
  std::thread thread;

  void Serve() {
    std::unique_lock lock(mutex);
    for (;;) {
      changed.wait(lock, [this] { return closed || !jobs.empty(); });
      // Tested before the jobs are looked at, so those still queued are dropped.
      if (closed) return;
      std::function<void()> job = std::move(jobs.front());
      jobs.pop_front();
      // Set under the same lock as the pop, so a waiter can't find the queue empty and the worker
      // idle while a job is in hand.
      busy = true;
      lock.unlock();
      job();
      // Destroys what the job captured while the lock is still free and before the worker counts
      // as idle.
      job = nullptr;
      lock.lock();
      busy = false;
      changed.notify_all();
    }
  }

  void Abandon() {
    const std::lock_guard lock(mutex);
    closed = true;
    changed.notify_all();
    if (thread.joinable()) thread.detach();
  }
};

Worker::Worker(double graceSeconds)
    : queue(std::make_shared<Queue>()),
      graceSeconds(graceSeconds),
      claim(claims::Make([queue = queue] { queue->Abandon(); })) {}

Worker::~Worker() {
  claims::Drop(claim);
  if (!queue->thread.joinable()) return;
  const bool idle = WaitUntilIdle(graceSeconds);
  {
    const std::lock_guard lock(queue->mutex);
    queue->closed = true;
  }
  queue->changed.notify_all();
  idle ? queue->thread.join() : queue->thread.detach();
}

void Worker::Post(std::function<void()> job) {
  if (!queue->thread.joinable()) queue->thread = std::thread([queue = queue] { queue->Serve(); });
  const std::lock_guard lock(queue->mutex);
  queue->jobs.push_back(std::move(job));
  queue->changed.notify_all();
}

bool Worker::WaitUntilIdle(double seconds) {
  std::unique_lock lock(queue->mutex);
  return queue->changed.wait_for(lock, std::chrono::duration<double>(seconds),
                                 [this] { return !queue->busy && queue->jobs.empty(); });
}

}  // namespace dravola
