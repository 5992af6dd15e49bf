#include <filesystem>

#include "driver/progress.h"
#include "frame_times.h"
#include "game/foundation/player/data_controller.h"
#include "game/foundation/record/save_file.h"
#include "hosts/desktop/system/disk_files.h"

namespace dravola {
namespace {

// A save happens inside a frame. Its budget is 2 ms, or three times what the disk alone takes for the same bytes.
void SaveFinishedGame(benchmark::State& state) {
  // On a disk, where a flush costs something; scratch folders are in memory.
  const auto folder = std::filesystem::temp_directory_path() / "dravola-save-bench";
  const Driver driver(WithoutFirstScene(folder));
  FinishGame();
  DataController& data = DataController::Instance();
  const std::string bytes = WrapText(data.GetGameData().ToJson());
  const std::string barePath = folder / "bare.dat";

  std::vector<double> saves, bareWrites;
  for ([[maybe_unused]] auto iteration : state) {
    saves.push_back(MillisecondsOf([&] { data.SaveData(false); }));
    bareWrites.push_back(MillisecondsOf([&] { WriteFileAtomically(barePath, bytes); }));
  }
  std::filesystem::remove_all(folder);
  state.counters["bytes"] = static_cast<double>(bytes.size());
  state.counters["p99_ms"] = Percentile(saves, 99);
  state.counters["bare_p99_ms"] = Percentile(bareWrites, 99);
  state.counters["budget_ms"] = std::max(2.0, 3 * Percentile(bareWrites, 99));
}
BENCHMARK(SaveFinishedGame)->Iterations(1000);

}  // namespace
}  // namespace dravola
