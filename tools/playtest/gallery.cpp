// The verb `gallery`: a picture of every kitchen, screen and pop-up, in one language and one window shape, and a
// list of what they could not show: texts that overflow their place, and missing texts, glyphs and pictures.

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <sstream>

#include "driver/driver.h"
#include "driver/scratch_folder.h"
#include "engine/core/json.h"
#include "engine/text/localization.h"
#include "playtest/gallery/walks.h"
#include "playtest/jobs.h"
#include "playtest/verbs.h"

namespace dravola {
namespace {

using gallery::Camera;
using gallery::Walk;

// The language is one code or the word all, and the size is a width and a height with one
// character between them.
struct GalleryOptions {
  std::string folder;
  std::string language = "EN";
  std::string size = "1280x720";
};

// Makes one job for each pair of language and walk, runs them, then prints a table and a JSON
// summary. The answer is true when no walk failed, no text overflowed and nothing was missing.
bool RunGallery(const GalleryOptions& options, int jobs) {
  std::vector<std::string> languages;
  if (options.language == "all") {
    for (const Language& language : kLanguages) languages.emplace_back(language.code);
  } else {
    languages.push_back(options.language);
  }

  const ScratchFolder scratch;
  std::vector<Job> work;
  std::vector<std::string> names;
  for (const std::string& language : languages) {
    // A single language puts its pictures straight into the folder. With several, each gets a
    // folder named by its code, or the same picture names would overwrite each other.
    const std::string folder = languages.size() == 1 ? options.folder : options.folder + "/" + language;
    std::filesystem::create_directories(folder);
    for (const Walk& walk : gallery::Walks()) {
      DriverOptions game;
      // Each job has a data folder of its own, so no walk starts from the save of another.
      game.dataFolder = scratch / fmt::format("{}/{}", language, walk.name);
      // Reads 1280x720 as 1280, then the x, then 720.
      std::istringstream size(options.size);
      char by = 0;
      size >> game.windowSize.x >> by >> game.windowSize.y;
      names.push_back(fmt::format("{} {}", language, walk.name));
      // Everything is captured by value, as the loop's variables are gone by the time the job
      // runs.
      work.push_back({names.back(), [game, folder, language, walk] {
                        // Set before the Driver is made, so that the language is in place when the
                        // game starts.
                        setenv("LANGUAGE", language.c_str(), 1);
                        Driver driver(game);
                        Camera camera(driver, folder);
                        walk.play(camera);
                        return camera.Answer();
                      }});
    }
  }

  int shots = 0;
  Json overflows = Json::array(), missing = Json::array(), failures = Json::array();
  // Names and work were filled in step, and results are matched to names by the same index.
  const std::vector<JobResult> results = RunJobs(work, jobs);
  fmt::print("{:<28}{:>7}{:>11}{:>9}  \n", "walk", "shots", "overflows", "missing");
  for (std::size_t i = 0; i < results.size(); ++i) {
    // A failed walk has no answer to parse. It counts as a failure and adds nothing to the other
    // figures.
    if (results[i].HasFailed()) {
      fmt::print("{:<28}  failed: {}\n", names[i], results[i].failure);
      failures.push_back(names[i]);
      continue;
    }
    const Json answer = ParseJson(results[i].answer, names[i]);
    fmt::print("{:<28}{:>7}{:>11}{:>9}\n", names[i], answer["shots"].get<int>(), answer["overflows"].size(),
               answer["missing"].size());
    for (const Json& line : answer["overflows"]) fmt::print("    overflow  {}\n", line.get<std::string>());
    for (const Json& line : answer["missing"]) fmt::print("    missing   {}\n", line.get<std::string>());
    shots += answer["shots"].get<int>();
    // An overflow belongs to its walk and is counted each time, but a missing thing is counted
    // once. If two walks lack the same glyph, both rows show it and the summary says 1.
    for (const Json& line : answer["overflows"]) overflows.push_back(names[i] + " " + line.get<std::string>());
    for (const Json& line : answer["missing"]) {
      if (std::ranges::find(missing, line) == missing.end()) missing.push_back(line);
    }
  }
  const Json summary{
      {"shots", shots}, {"overflows", overflows.size()}, {"missing", missing.size()}, {"failed", failures.size()}};
  fmt::print("{}\n", summary.dump());
  return overflows.empty() && missing.empty() && failures.empty();
}

}  // namespace

// The returned verb holds a share of the options, which keeps them alive until parsing has filled
// them and the verb runs.
Verb GalleryVerb(CLI::App& command) {
  const auto options = std::make_shared<GalleryOptions>();
  command.add_option("folder", options->folder, "Where the pictures go")->required()->type_name("DIR");
  command.add_option("--language", options->language, "A language's code, or all")->capture_default_str();
  command.add_option("--size", options->size, "The window")->type_name("WxH")->capture_default_str();
  return [options](int jobs) { return RunGallery(*options, jobs); };
}

}  // namespace dravola
