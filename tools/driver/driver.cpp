#include "driver/driver.h"

#include <fmt/format.h>

#include <thread>

#include "app/game.h"
#include "engine/core/claims.h"
#include "engine/draw/draw_list.h"
#include "engine/text/label.h"
#include "hosts/desktop/media/window.h"
#include "hosts/standins/folder_cloud_store.h"
#include "platform/speaker.h"

namespace dravola {
namespace {

using Kind = InputEvent::Kind;

struct ManualClock : DeviceClock {
  DateTime UtcNow() const override { return now; }
  double UtcOffsetHours() const override { return offsetHours; }

  DateTime now;
  double offsetHours = 0;
};

// Plays nothing; notes what was asked for, and whether it exists.
struct NotingSpeaker : Speaker {
  Voice PlayEffect(const std::string& clip) override {
    constexpr std::ptrdiff_t kKept = 256;
    if (std::ssize(sounds) == 2 * kKept) sounds.erase(sounds.begin(), sounds.begin() + kKept);
    sounds.push_back(clip);
    if (!std::ranges::binary_search(knownEffects, clip)) Assets::Instance().ReportMissing("sound", clip);
    return 0;
  }
  void PlayMusic(const std::string& clip, bool /*loop*/) override {
    tune = clip;
    if (!std::ranges::binary_search(knownTunes, clip)) Assets::Instance().ReportMissing("tune", clip);
  }
  void StopMusic() override { tune.clear(); }
  void StopEffect(Voice /*voice*/) override {}
  void MuteMusic(bool /*muted*/) override {}

  std::vector<std::string> knownEffects = Assets::Instance().List("audio/effects");
  std::vector<std::string> knownTunes = Assets::Instance().List("audio/music");
  std::vector<std::string> sounds;
  std::string tune;
};

// A killed game is abandoned, as the system abandons a killed process: the claims that it made on the process (the
// instances, the folder's lock, its threads) are taken back, and nothing of it runs again, not even a destructor, so
// that the next start finds only what was on the disk. Ending it in a child process instead would leave a test
// nothing to look at in the next start. It stays reachable until the process ends, so as not to be taken for a leak.
void Abandon(std::unique_ptr<Game> game, claims::Number firstClaim) {
  static auto* abandoned = new std::vector<std::unique_ptr<Game>>;
  claims::TakeBackFrom(firstClaim);
  abandoned->push_back(std::move(game));
}

}  // namespace

struct Driver::Parts {
  explicit Parts(const DriverOptions& options) : assets(options.extraAssets) {}

  DiskAssets assets;
  ManualClock clock;
  NotingSpeaker speaker;
  std::vector<std::string> links;
  std::unique_ptr<Game> game;
  claims::Number firstClaimOfGame = 0;
  std::optional<Window> window;  // opened by the first shot
};

Driver::Driver(DriverOptions options) : options(std::move(options)), parts(std::make_unique<Parts>(this->options)) {
  parts->clock.now = this->options.utc;
  parts->clock.offsetHours = this->options.utcOffsetHours;
  Launch();
}

Driver::~Driver() {
  if (parts->game) parts->game->Quit();
}

Game& Driver::App() const { return *parts->game; }

void Driver::Launch() {
  parts->firstClaimOfGame = claims::Next();
  parts->game = std::make_unique<Game>(options, parts->assets);
  App().device.opener = [this](const std::string& url) { parts->links.push_back(url); };
  Step();
}

void Driver::Restart(Exit exit) {
  if (exit == Exit::Quit) App().Quit();
  // The window only looks at the game, and keeps nothing of it.
  parts->window.reset();
  if (exit == Exit::Quit) {
    parts->game.reset();
  } else {
    Abandon(std::move(parts->game), parts->firstClaimOfGame);
  }
  ++options.seed;
  Launch();
}

void Driver::Step() {
  // Frames here run far faster than real ones, which would leave a server no time to answer.
  if (App().http.IsBusy()) std::this_thread::sleep_for(std::chrono::milliseconds(4));
  if (auto* cloud = dynamic_cast<FolderCloudStore*>(&CloudStore::Instance())) cloud->Settle();
  ++frames;
  JumpClock(1.0 / 60);
  App().Step(kFrameSeconds);
}

void Driver::Wait(double seconds) {
  for (auto left = std::llround(seconds * 60); left > 0; --left) Step();
}

bool Driver::WaitUntil(const std::function<bool()>& condition, double seconds) {
  for (auto left = std::llround(seconds * 60); !condition(); --left) {
    if (left <= 0) return false;
    Step();
  }
  return true;
}

void Driver::TapAt(Vec2 canvasPoint) {
  for (const Kind kind : {Kind::Press, Kind::Release}) {
    Input::Instance().Post({kind, canvasPoint});
    Step();
  }
}

void Driver::Tap(std::string_view name) {
  const std::vector<Target> matches = TargetsNamed(name);
  if (matches.size() != 1) {
    throw DriverError(fmt::format("{} target ends with {}; in {} there are: {}",
                                  matches.empty() ? "no" : "more than one", name, Scene(),
                                  fmt::join(TargetNames(), ", ")));
  }
  TapAt(matches.front().area.Centre());
}

void Driver::Drag(Vec2 canvasFrom, Vec2 canvasTo) {
  constexpr int kMoves = 18;
  Input::Instance().Post({Kind::Press, canvasFrom});
  for (int move = 1; move <= kMoves; ++move) {
    Step();
    Input::Instance().Post({Kind::Move, Lerp(canvasFrom, canvasTo, ease::OutQuad(static_cast<float>(move) / kMoves))});
  }
  Step();
  Input::Instance().Post({Kind::Release, canvasTo});
  Step();
}

void Driver::Back() {
  Input::Instance().Post({Kind::Back});
  Step();
}

void Driver::Type(std::string text) {
  Input::Instance().Post({.kind = Kind::Text, .text = std::move(text)});
  Step();
}

void Driver::SetFocus(bool hasFocus) {
  App().SetFocus(hasFocus);
  Step();
}

void Driver::SetNetwork(bool isOnline) { App().device.SetOnline(isOnline); }
void Driver::JumpClock(double seconds) { parts->clock.now = parts->clock.now.AddSeconds(seconds); }

std::string Driver::Scene() const { return ActiveScene().name; }

std::vector<std::string> Driver::TargetNames() const {
  std::vector<std::string> names;
  for (const Target& target : Input::Instance().Targets()) names.push_back(target.node->Path());
  return names;
}

std::vector<Target> Driver::TargetsNamed(std::string_view name) const {
  std::vector<Target> targets = Input::Instance().Targets();
  const std::string ending = fmt::format("/{}", name);
  std::erase_if(targets, [&ending](const Target& target) { return !("/" + target.node->Path()).ends_with(ending); });
  return targets;
}

std::vector<Driver::ShownText> Driver::Texts() const {
  DrawList list;
  BuildDrawList(App().stage.Root(), VisibleArea(), list);
  std::set<const TextLayout*> drawn;
  for (const DrawCommand& command : list) {
    if (const auto* run = std::get_if<TextRun>(&command.shape)) drawn.insert(run->layout);
  }
  std::vector<ShownText> texts;
  for (const Label* label : FindAllOnStage<Label>()) {
    const TextLayout& layout = label->Layout();
    if (drawn.contains(&layout) && !layout.glyphs.empty()) texts.push_back({label->Shown(), layout.overflows});
  }
  return texts;
}

void Driver::Shot(const std::string& pngPath) {
  if (!parts->window) parts->window.emplace(options.windowSize, Window::Mode::Offscreen, parts->assets, App().fonts);
  parts->window->SaveFrame(pngPath);
}

const std::vector<std::string>& Driver::Sounds() const { return parts->speaker.sounds; }
const std::string& Driver::Tune() const { return parts->speaker.tune; }
const std::vector<std::string>& Driver::OpenedLinks() const { return parts->links; }

}  // namespace dravola
