// The figures that need a real window. scripts/bench runs them under Xvfb.

#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "app/game.h"
#include "autoplay/auto_player.h"
#include "driver/progress.h"
#include "engine/draw/image.h"
#include "frame_times.h"
#include "game/foundation/catalogue/level_data_controller.h"
#include "game/foundation/player/data_controller.h"
#include "game/foundation/scenes/scene_controller.h"
#include "hosts/desktop/media/window.h"

namespace dravola {
namespace {

// A frame is timed as the work it takes, not as the wait for the display's refresh.
struct Unpaced {
  Unpaced() { setenv("SDL_RENDER_VSYNC", "0", 1); }
};

struct WindowedGame : Unpaced, BareGame {
  WindowedGame() {
    FinishGame();
    SeeMenuHints();
  }

  double Frame() {
    return MillisecondsOf([this] {
      driver.Step();
      window.ShowFrame();
    });
  }

  // The median of a few seconds' frames, once the pictures have loaded.
  double SteadyFrame(const std::function<void()>& between = [] {}) {
    std::vector<double> times;
    for (int frame = 0; frame < 300; ++frame) {
      between();
      times.push_back(Frame());
    }
    return Percentile(times, 50);
  }

  // Through the loading screen. Answers the longest frame, which is the one that builds the scene.
  double SwitchTo(const std::string& scene) {
    SceneController::Instance().LoadScene(scene, false);
    double longest = 0;
    while (SceneController::Instance().IsSwitching()) longest = std::max(longest, Frame());
    return longest;
  }

  double SwitchToRestaurant(int chapter) {
    DataController::Instance().currentChapter = chapter;
    LevelDataController::Instance().LoadLevel(chapter, 15);
    return SwitchTo(DataController::Instance().GetGamePlayScene(chapter));
  }

  Window window{Options().windowSize, Window::Mode::Windowed, static_cast<DiskAssets&>(Assets::Instance()),
                driver.App().fonts};
};

double ResidentMegabytes() {
  double size = 0, resident = 0;
  std::ifstream("/proc/self/statm") >> size >> resident;
  return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

void WindowFrameAgainstOnePicture(benchmark::State& state) {
  for ([[maybe_unused]] auto iteration : state) {
    WindowedGame game;
    // The yardstick is shown between the game's frames, so that both meet the same load on the machine, which drifts.
    Node onePicture;
    onePicture.Add<Image>("loading/picture_0");
    const auto timesOnePicture = [&game, &onePicture](const std::function<void()>& between) {
      std::vector<double> frames, yardsticks;
      for (int frame = 0; frame < 300; ++frame) {
        between();
        frames.push_back(game.Frame());
        yardsticks.push_back(MillisecondsOf([&] { game.window.ShowFrame(onePicture); }));
      }
      return std::pair{Percentile(frames, 50) / Percentile(yardsticks, 50), Percentile(yardsticks, 50)};
    };

    game.SwitchToRestaurant(12);
    AutoPlayer player(game.driver, kSkilledPlayer);
    game.driver.WaitUntil([&player] { return player.Act(), false; }, 25);
    const auto [kitchen, inKitchen] = timesOnePicture([&player] { player.Act(); });
    game.SwitchTo(scene::kMainMenu);
    const auto [menu, inMenu] = timesOnePicture([] {});

    state.counters["one_picture_ms"] = (inKitchen + inMenu) / 2;
    state.counters["kitchen_times"] = kitchen;
    state.counters["menu_times"] = menu;
    state.counters["budget_times"] = 3;
  }
}
BENCHMARK(WindowFrameAgainstOnePicture)->Iterations(1)->Unit(benchmark::kSecond);

// Every restaurant is entered, played for a while, and left for the menu.
void WindowLoadingAndLongestFrame(benchmark::State& state) {
  for ([[maybe_unused]] auto iteration : state) {
    WindowedGame game;
    Scenes::Instance().Load(scene::kLogin);
    game.SteadyFrame();
    double loading = 0, longest = 0;
    for (int chapter = 1; chapter <= kRestaurants; ++chapter) {
      loading = std::max(loading, game.SwitchToRestaurant(chapter));
      AutoPlayer player(game.driver, kSkilledPlayer);
      for (int frame = 0; frame < 900; ++frame) {
        player.Act();
        longest = std::max(longest, game.Frame());
      }
      loading = std::max(loading, game.SwitchTo(scene::kMainMenu));
      for (int frame = 0; frame < 120; ++frame) longest = std::max(longest, game.Frame());
    }
    state.counters["loading_ms"] = loading;
    state.counters["loading_budget_ms"] = 300;
    state.counters["frame_ms"] = longest;
    state.counters["frame_budget_ms"] = 50;
  }
}
BENCHMARK(WindowLoadingAndLongestFrame)->Iterations(1)->Unit(benchmark::kSecond);

void WindowMemory(benchmark::State& state) {
  for ([[maybe_unused]] auto iteration : state) {
    WindowedGame game;
    Scenes::Instance().Load(scene::kLogin);
    game.Frame();
    // Answers the most that was resident.
    const auto tour = [&game](int switches) {
      double most = 0;
      for (int visit = 0; visit < switches / 2; ++visit) {
        game.SwitchToRestaurant(visit % kRestaurants + 1);
        most = std::max(most, ResidentMegabytes());
        game.SwitchTo(scene::kMainMenu);
        most = std::max(most, ResidentMegabytes());
      }
      return most;
    };
    const double before = tour(4 * kRestaurants);
    const double after = tour(200);
    state.counters["resident_mb"] = std::max(before, after);
    state.counters["resident_budget_mb"] = 350;
    state.counters["growth_percent"] = (after / before - 1) * 100;
    state.counters["growth_budget_percent"] = 5;
  }
}
BENCHMARK(WindowMemory)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace dravola
