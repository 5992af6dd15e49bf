// The game in its window.

#include <CLI/CLI.hpp>

#include <chrono>
#include <random>
#include <thread>

#include "app/game.h"
#include "hosts/desktop/media/mixer_speaker.h"
#include "hosts/desktop/media/window.h"

namespace dravola {
namespace {

void Play(const Options& options) {
  using namespace std::chrono_literals;
  using Clock = std::chrono::steady_clock;
  // Just under a 60 Hz refresh: it paces the game only where the display does not.
  constexpr auto kShortestFrame = 16ms;
  // At 60 frames a second, 120 frames make the check come about every two seconds.
  constexpr int kFramesBetweenNetworkChecks = 120;

  const DiskAssets assets;
  const SystemClock clock;
  const MixerSpeaker speaker(assets);
  // Locals end in reverse order, so the game goes before the assets, clock and speaker above it,
  // and the window, which is handed the game's fonts, goes before the game.
  Game game(options, assets);
  const std::optional<std::string> kept = game.files.Read(kWindowPlaceFile);
  const WindowPlace place = ChooseWindowPlace(
      kept ? ParseWindowPlace(*kept) : std::nullopt,
      options.isWindowSizeAsked ? std::optional(options.windowSize) : std::nullopt, options.fullscreen);
  Window window(place.size, place.isFullscreen ? Window::Mode::Fullscreen : Window::Mode::Windowed, assets, game.fonts);
  WindowPlace saved = window.Place();
  // The switch to full screen is kept at once; a new size when the game closes.
  const auto keepPlace = [&game, &window, &saved](bool onlyASwitch) {
    const WindowPlace now = window.Place();
    if (now == saved || (onlyASwitch && now.isFullscreen == saved.isFullscreen)) return;
    // The saved place moves on only after a successful write, so a switch that could not be
    // written is tried again on the next frame.
    if (game.files.Write(kWindowPlaceFile, DumpWindowPlace(now))) saved = now;
  };

  auto lastFrame = Clock::now();
  while (!game.stage.IsQuitRequested() && window.PumpEvents([&game](bool hasFocus) { game.SetFocus(hasFocus); })) {
    if (Time::Frame() % kFramesBetweenNetworkChecks == 0) game.device.SetOnline(DesktopDevice::HasNetwork());
    const auto now = Clock::now();
    // The exchange hands back the previous frame's start while storing this one's, so a step gets
    // the time from start to start. The first step is close to zero.
    game.Step(std::chrono::duration<float>(now - std::exchange(lastFrame, now)).count());
    window.ShowFrame();
    keepPlace(true);
    // The wait counts from the frame's start: after 10 ms of work it sleeps 6 ms, and after 20 ms
    // not at all.
    std::this_thread::sleep_until(now + kShortestFrame);
  }
  keepPlace(false);
  game.Quit();
}

}  // namespace
}  // namespace dravola

int main(int argc, char** argv) try {
  CLI::App app("Dazozod Dravola: cook, serve, and keep fourteen restaurants' customers smiling.");
  dravola::Options options;
  dravola::AddGameOptions(app, options);
  // A bad option, or a request for help or the version, makes this macro return from main with
  // CLI11's exit code, before any game is built. The handler below catches what Play throws.
  CLI11_PARSE(app, argc, argv);
  options.isAttended = true;
  options.seed = std::random_device()();
  dravola::Play(options);
} catch (const std::exception& error) {
  std::cerr << "dravola: " << error.what() << '\n';
  return 1;
}
