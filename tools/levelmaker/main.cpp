// dravola-levels: writes the level files of the restaurants that have a recipe.

#include <CLI/CLI.hpp>
#include <fmt/os.h>

#include <filesystem>
#include <fstream>

#include "levelmaker/level_file.h"
#include "levelmaker/level_maker.h"
#include "playtest/jobs.h"

namespace dravola {
namespace {

// Reads the whole file before any job is made, so a recipe that cannot be parsed stops the run
// with nothing written.
std::vector<Recipe> ReadRecipes(const std::string& path) {
  std::ifstream file(path);
  if (!file) throw std::runtime_error("cannot read " + path);
  std::vector<Recipe> recipes;
  for (const Field& json : Field::Parse(std::string(std::istreambuf_iterator<char>(file), {}), path).Items()) {
    recipes.push_back(Recipe::Parse(json));
  }
  return recipes;
}

// Whole or not at all, since the game of another job may be reading the folder.
void WriteLevel(const LevelData& level, const std::filesystem::path& folder) {
  const std::filesystem::path path = folder / LevelFileOf({level.chapter, level.id});
  // The draft has one name per chapter: levels of one restaurant are written one after another and
  // can reuse it, while jobs for different restaurants do not collide. It lies under the same
  // folder as the final file, as a rename does not work across file systems.
  const std::filesystem::path draft = folder / fmt::format("draft_{}", level.chapter);
  std::filesystem::create_directories(path.parent_path());
  // The file object is a temporary that closes at the end of this statement, so the text is
  // written out before the rename.
  fmt::output_file(draft.string()).print("{}", LevelFileText(level));
  std::filesystem::rename(draft, path);
}

// A restaurant without a catalogue throws here, before any job runs. The job copies the recipe but
// holds only an iterator to the restaurant, so the vector must stay alive and unchanged until the
// jobs are done.
Job JobFor(const Recipe& recipe, const std::vector<ShippedRestaurant>& restaurants, const std::string& folder) {
  const std::string name = fmt::format("restaurant {}", recipe.restaurant);
  const auto restaurant = std::ranges::find(restaurants, recipe.restaurant, [](auto& r) { return r.catalogue.id; });
  if (restaurant == restaurants.end()) throw std::runtime_error(name + " has no catalogue");
  return {name, [=] {
            for (const LevelData& level : MakeLevels(recipe, *restaurant)) WriteLevel(level, folder);
            return std::string();
          }};
}

}  // namespace
}  // namespace dravola

int main(int argc, char** argv) try {
  using namespace dravola;

  CLI::App app("Makes the levels of Dazozod Dravola from recipes; see docs/balance.md.");
  std::string recipesFile = "tools/levelmaker/recipes.json";
  std::string folder = "assets";
  std::vector<int> chosen;
  int atOnce = 0;
  app.add_option("--recipes", recipesFile)->type_name("FILE")->capture_default_str();
  app.add_option("--out", folder, "The assets to write into")->type_name("DIR")->capture_default_str();
  app.add_option("--restaurant", chosen, "Only these");
  AddJobsOption(app, atOnce);
  CLI11_PARSE(app, argc, argv);

  const std::vector<ShippedRestaurant> restaurants = ReadShippedRestaurants();
  std::vector<Job> jobs;
  for (const Recipe& recipe : ReadRecipes(recipesFile)) {
    // Naming no restaurant means all that have a recipe.
    const bool isChosen = chosen.empty() || std::ranges::count(chosen, recipe.restaurant) > 0;
    if (isChosen) jobs.push_back(JobFor(recipe, restaurants, folder));
  }
  // Fewer jobs than chosen numbers means that one had no recipe: choosing 2 and 99 with a recipe
  // only for 2 makes one job for two numbers. The run stops before any level is written.
  if (jobs.empty() || jobs.size() < chosen.size()) throw std::runtime_error("there is no such recipe");
  // One failed job is enough for exit status 1, so that a calling script notices.
  return std::ranges::any_of(RunJobs(jobs, atOnce), &JobResult::HasFailed) ? 1 : 0;
} catch (const std::exception& error) {
  std::cerr << "dravola-levels: " << error.what() << '\n';
  return 1;
}
