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
  constexpr int kFramesBetweenNetworkChecks = 120;

  const DiskAssets assets;
  const SystemClock clock;
  const MixerSpeaker speaker(assets);
  Game game(options, assets);
  Window window(options.windowSize, options.fullscreen ? Window::Mode::Fullscreen : Window::Mode::Windowed, assets,
                game.fonts);

  auto lastFrame = Clock::now();
  while (!game.stage.IsQuitRequested() && window.PumpEvents([&game](bool hasFocus) { game.SetFocus(hasFocus); })) {
    if (Time::Frame() % kFramesBetweenNetworkChecks == 0) game.device.SetOnline(DesktopDevice::HasNetwork());
    const auto now = Clock::now();
    game.Step(std::chrono::duration<float>(now - std::exchange(lastFrame, now)).count());
    window.ShowFrame();
    std::this_thread::sleep_until(now + kShortestFrame);
  }
  game.Quit();
}

}  // namespace
}  // namespace dravola

int main(int argc, char** argv) try {
  CLI::App app("Dazozod Dravola: cook, serve, and keep fourteen restaurants' customers smiling.");
  dravola::Options options;
  dravola::AddGameOptions(app, options);
  CLI11_PARSE(app, argc, argv);
  options.isAttended = true;
  options.seed = std::random_device()();
  dravola::Play(options);
} catch (const std::exception& error) {
  std::cerr << "dravola: " << error.what() << '\n';
  return 1;
}
