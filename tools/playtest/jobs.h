// Runs pieces of work side by side. Each gets a process of its own: there is room for only one game in a process, and
// a crash then costs only its own piece.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace dravola {

struct Job {
  // For the progress lines.
  std::string name;
  // Its answer is all that comes back from its process.
  std::function<std::string()> work;
};

struct JobResult {
  bool HasFailed() const { return !failure.empty(); }

  std::string answer;
  // What it threw, or the signal that killed it.
  std::string failure;
};

// `--jobs N`, by default one for each core.
void AddJobsOption(CLI::App& app, int& atOnce);

// The results are in the order of `jobs`, and a line on standard error tells of each as it ends. No game may be
// running in the calling process.
std::vector<JobResult> RunJobs(const std::vector<Job>& jobs, int atOnce);

}  // namespace dravola
