// One game in a process of its own, played through Hands, and what is told of it when it goes wrong.
#pragma once

#include <functional>

#include "driver/driver.h"
#include "engine/core/json.h"
#include "playtest/jobs.h"

namespace dravola {

class Hands;

struct Outing {
  enum class Verdict { Clean, Crashed, Stuck, Broken };

  // `figures` is an object for whatever the player wants to report. It also comes back after a Fault.
  using Player = std::function<void(Hands& hands, Json& figures)>;

  // The script is kept in the temporary folder under this name, unless all goes well.
  Outing(std::string name, DriverOptions options);

  // It refers to this outing.
  Job AsJob(Player player) const;
  // Takes the job's result. After a failure it prints the seed, the cause and how to repeat it.
  void Conclude(const JobResult& result, Json& figures);

  std::string name;
  DriverOptions options;
  std::string scriptPath;
  Verdict verdict = Verdict::Clean;
  int commands = 0;
};

}  // namespace dravola
