/*
 * Forks a child for each job, up to a given number at once, and brings its text back through a
 * pipe. The exit status tells the parent whether that text is an answer or an error. A single loop
 * polls the pipes, reaps a child when its pipe ends and fills the freed place.
 */
#include "playtest/jobs.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <thread>

namespace dravola {
namespace {

struct Worker {
  std::size_t job;
  pid_t process;
  int pipe;
  std::string output{};
};

[[noreturn]] void WorkAndExit(const Job& job, int pipe) {
  // Without this a child would work on after its parent is killed.
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  int status = EXIT_SUCCESS;
  std::string output;
  try {
    output = job.work();
  } catch (const std::exception& error) {
    output = error.what();
    status = EXIT_FAILURE;
  }
  std::FILE* parent = fdopen(pipe, "w");
  std::fwrite(output.data(), 1, output.size(), parent);
  // _exit flushes no stdio buffers, so the text must go out here.
  std::fflush(nullptr);
  _exit(status);
}

Worker Start(const std::vector<Job>& jobs, std::size_t index) {
  std::fflush(nullptr);  // or the child would print it again
  int ends[2];
  const pid_t process = pipe(ends) == 0 ? fork() : -1;
  if (process < 0) throw std::system_error(errno, std::generic_category(), "cannot start a job");
  if (process == 0) WorkAndExit(jobs[index], ends[1]);
  // The pipe ends for the reader only when no process holds its write end, the parent included.
  close(ends[1]);
  return {index, process, ends[0]};
}

// Collects output until one of the workers has no more to give.
std::vector<Worker>::iterator WaitForOne(std::vector<Worker>& workers) {
  for (;;) {
    std::vector<pollfd> pipes;
    for (const Worker& worker : workers) pipes.push_back({worker.pipe, POLLIN, 0});
    poll(pipes.data(), pipes.size(), -1);
    for (auto worker = workers.begin(); worker != workers.end(); ++worker) {
      // A hang-up counts too, so a child that died without writing is still noticed.
      if (pipes[worker - workers.begin()].revents == 0) continue;
      char bytes[4096];
      const ssize_t count = read(worker->pipe, bytes, sizeof bytes);
      if (count <= 0) return worker;
      worker->output.append(bytes, count);
    }
  }
}

JobResult Finish(const Worker& worker) {
  close(worker.pipe);
  int status = 0;
  // Reached only after the pipe ended; waiting earlier could hang on a child blocked by a full
  // pipe.
  waitpid(worker.process, &status, 0);
  if (WIFSIGNALED(status)) return {{}, fmt::format("crashed: {}", strsignal(WTERMSIG(status)))};
  if (WEXITSTATUS(status) != EXIT_SUCCESS) return {{}, fmt::format("failed: {}", worker.output)};
  return {worker.output, {}};
}

}  // namespace

void AddJobsOption(CLI::App& app, int& atOnce) {
  // hardware_concurrency may answer 0 when it cannot tell.
  atOnce = static_cast<int>(std::max(std::thread::hardware_concurrency(), 1u));
  app.add_option("--jobs", atOnce, "Processes side by side")->check(CLI::PositiveNumber)->capture_default_str();
}

std::vector<JobResult> RunJobs(const std::vector<Job>& jobs, int atOnce) {
  std::vector<JobResult> results(jobs.size());
  std::vector<Worker> workers;
  // With 5 jobs and atOnce 2, jobs 0 and 1 start, and job 2 follows whichever ends first. An
  // atOnce below 1 would start nothing and wait forever.
  for (std::size_t started = 0, done = 0; done < jobs.size();) {
    while (started < jobs.size() && std::ssize(workers) < atOnce) workers.push_back(Start(jobs, started++));
    const auto worker = WaitForOne(workers);
    const JobResult& result = results[worker->job] = Finish(*worker);
    fmt::print(stderr, "[{}/{}] {} {}\n", ++done, jobs.size(), jobs[worker->job].name,
               result.HasFailed() ? result.failure : "done");
    workers.erase(worker);
  }
  return results;
}

}  // namespace dravola
