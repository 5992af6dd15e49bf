/*
 * Turns one game into a job, and the job's result into a verdict. The function that AsJob hands
 * out plays the game and sends its figures, or its fault, back as JSON text. Conclude reads that
 * text together with the script file, so it can only follow the job. The verdict and the command
 * count are set there and nowhere else.
 */
#include "playtest/outing.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include <filesystem>

#include "engine/core/log.h"
#include "playtest/players/hands.h"

namespace dravola {

// `this->` is needed for the path, as the parameters of the same names have been moved from. The
// process id keeps the scripts of two simultaneous commands apart.
Outing::Outing(std::string name, DriverOptions options)
    : name(std::move(name)),
      options(std::move(options)),
      scriptPath(std::filesystem::temp_directory_path() /
                 fmt::format("dravola-{}-{}-{}.txt", getpid(), this->name, this->options.seed)) {}

Job Outing::AsJob(Player player) const {
  return {fmt::format("{}, seed {}", name, options.seed), [this, player = std::move(player)] {
            log::Redirect([](log::Level, std::string_view) {});
            Json figures = Json::object();
            Hands hands(options, scriptPath);
            try {
              player(hands, figures);
            } catch (const Fault& fault) {
              // The fault travels inside the answer, so the job itself still succeeds. A job that
              // fails outright is what counts as a crash.
              figures["fault"] = fault.what();
              figures["is_stuck"] = fault.kind == Fault::Kind::Stuck;
            }
            figures["game_seconds"] = hands.Seconds();
            return DumpJson(figures);
          }};
}

void Outing::Conclude(const JobResult& result, Json& figures) {
  std::ifstream script(scriptPath);
  // Waiting is not counted as an action.
  for (std::string line; std::getline(script, line);) commands += !line.starts_with("wait");
  figures = result.HasFailed() ? Json{{"fault", result.failure}} : Json::parse(result.answer);
  if (!figures.contains("fault")) {
    std::filesystem::remove(scriptPath);
    return;
  }

  // The failed job has to be ruled out first, because its figures hold no "is_stuck".
  verdict = result.HasFailed() ? Verdict::Crashed : figures["is_stuck"] ? Verdict::Stuck : Verdict::Broken;
  fmt::print("FAILED with seed {}: {}\n", options.seed, figures["fault"].get<std::string>());
  fmt::print(
      "  dravola-drive --data \"$(mktemp -d)/data\" --seed {} --utc {} --utc-offset {} --size {}x{} --relaunch < {}\n",
      options.seed, options.utc.ToIso(), options.utcOffsetHours, options.windowSize.x, options.windowSize.y,
      scriptPath);
}

}  // namespace dravola
