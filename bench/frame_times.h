// Times an operation run by run, and reports the 99th percentile beside its budget.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "driver/driver.h"
#include "driver/scratch_folder.h"
#include "engine/draw/draw_list.h"
#include "engine/scene/stage.h"

namespace dravola {

constexpr int kRestaurants = 14;

template <class Operation>
double MillisecondsOf(Operation&& operation) {
  const auto start = std::chrono::steady_clock::now();
  operation();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

inline double Percentile(std::vector<double> times, std::size_t percent) {
  std::ranges::sort(times);
  return times.at(times.size() * percent / 100);
}

inline DriverOptions WithoutFirstScene(std::string dataFolder) {
  DriverOptions options;
  options.dataFolder = std::move(dataFolder);
  options.firstScene.clear();
  return options;
}

// The game's services on a fresh data folder, with no scene.
struct BareGame {
  ScratchFolder scratch;
  Driver driver{WithoutFirstScene(scratch / "data")};
};

// In milliseconds.
inline double TimeFrame(Driver& driver, DrawList& list) {
  return MillisecondsOf([&] {
    driver.Step();
    BuildDrawList(Stage::Instance().Root(), VisibleArea(), list);
  });
}

// Measures a frame's logic plus its draw list. `between` runs before each frame, off the clock.
inline void MeasureFrames(benchmark::State& state, Driver& driver, const std::function<void()>& between = {}) {
  DrawList list;
  std::vector<double> times;
  for ([[maybe_unused]] auto iteration : state) {
    if (between) between();
    times.push_back(TimeFrame(driver, list));
  }
  state.counters["p99_ms"] = Percentile(times, 99);
  state.counters["budget_ms"] = 0.5;
}

}  // namespace dravola
