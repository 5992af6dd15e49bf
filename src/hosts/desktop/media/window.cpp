/*
 * Opens an SDL window with its renderer, turns SDL's events into input for the stage, and paints
 * scenes into the window. PumpEvents translates the waiting events and posts them, then writes the
 * renderer's output size into the stage's viewport, which both painting and finger positions read.
 * ShowFrame paints with a limit on loading time and presents the result, while SaveFrame paints
 * without a limit and reads the pixels back. A failure to open the window or to save a frame is
 * thrown with SDL's own error text.
 */
#include "hosts/desktop/media/window.h"

#include <SDL_image.h>

#include "engine/core/log.h"
#include "engine/scene/stage.h"
#include "hosts/desktop/media/painter.h"

namespace dravola {
namespace {

using Kind = InputEvent::Kind;

constexpr Vec2 kSmallestWindow{480, 270};

// SDL keeps just the latest error, so call this before another SDL call can replace it.
[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what + " (" + SDL_GetError() + ")"); }

struct Video {
  explicit Video(bool isOffscreen) {
    // The override priority wins over a driver named in the environment, which a plain hint would
    // not.
    if (isOffscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // The click that brings the window to the front also arrives as a press; by default SDL
    // swallows it.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // SDL would make a mouse of the first finger and ignore the others.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // Also true for an offscreen window, whose hint was set above. The check below thus refuses a
    // driver without a display only where SDL fell back on it by itself.
    const bool isAskedFor = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("There is no display to show the game on");
    // Without a display SDL falls back on a driver that shows nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (!isAskedFor && (driver == "offscreen" || driver == "dummy")) {
      // A constructor that throws gets no destructor call, so the subsystem is shut down by hand.
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
      throw std::runtime_error("There is no display to show the game on. Start it from a desktop, X11 or Wayland.");
    }
  }
  Video(const Video&) = delete;
  Video& operator=(const Video&) = delete;
  ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

}  // namespace

struct Window::Parts {
  explicit Parts(bool isOffscreen) : video(isOffscreen) {}

  // SDL reports the pointer in points, of which a dense screen has fewer than pixels.
  Vec2 ToCanvas(int x, int y) const {
    // A viewport measured in points, like the pointer, so the screen's density cancels out: in a
    // window 1280 points wide, x = 640 is half way across, even if the renderer has 2560 pixels
    // there.
    glm::ivec2 points{1};
    SDL_GetWindowSize(window.get(), &points.x, &points.y);
    return Viewport{points}.ToCanvas(Vec2(x, y));
  }

  // Each new finger takes the pointer over, so that a cook with two hands loses no tap.
  std::optional<InputEvent> Translate(const SDL_TouchFingerEvent& touch) {
    // SDL answers -1 for a device it does not know, which passes here as a touchscreen.
    if (SDL_GetTouchDeviceType(touch.touchId) > SDL_TOUCH_DEVICE_DIRECT) return std::nullopt;  // a touchpad
    if (touch.type == SDL_FINGERDOWN) newestFinger = touch.fingerId;
    // With finger A down and then B, two presses are posted with no release between them. From
    // then on A's moves and its lift are dropped, also after B has lifted.
    if (touch.fingerId != newestFinger) return std::nullopt;
    const Kind kind = touch.type == SDL_FINGERDOWN ? Kind::Press
                      : touch.type == SDL_FINGERUP ? Kind::Release
                                                   : Kind::Move;
    const Viewport& viewport = Stage::Instance().viewport;
    // SDL gives a finger's place from 0 to 1 across the window, so it is scaled to pixels first:
    // 0.5 in a window 1920 pixels wide is 960.
    return InputEvent{kind, viewport.ToCanvas(Vec2(touch.x, touch.y) * Vec2(viewport.windowSize))};
  }

  std::optional<InputEvent> Translate(const SDL_Event& event) {
    switch (event.type) {
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP:
        return Translate(event.tfinger);
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) break;
        return InputEvent{event.type == SDL_MOUSEBUTTONDOWN ? Kind::Press : Kind::Release,
                          ToCanvas(event.button.x, event.button.y)};
      case SDL_MOUSEMOTION:
        return InputEvent{Kind::Move, ToCanvas(event.motion.x, event.motion.y)};
      // Both directions fold into one amount. SDL counts y as positive away from the user and x as
      // positive to the right, so y = -1 and x = 1 each give -1.
      case SDL_MOUSEWHEEL:
        return InputEvent{Kind::Wheel, ToCanvas(event.wheel.mouseX, event.wheel.mouseY),
                          event.wheel.preciseY - event.wheel.preciseX};
      // Taken on release, which comes once, while a held key repeats its press. Backspace below is
      // taken on the press, so holding it goes on erasing.
      case SDL_KEYUP:
        if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) return InputEvent{Kind::Back};
        break;
      case SDL_KEYDOWN:
        if (event.key.keysym.sym == SDLK_BACKSPACE) return InputEvent{Kind::Erase};
        break;
      case SDL_TEXTINPUT:
        return InputEvent{.kind = Kind::Text, .text = event.text.text};
      default:
        break;
    }
    return std::nullopt;
  }

  // The mask includes the plain full-screen bit as well, so either kind of full screen counts.
  bool IsFullscreen() const { return (SDL_GetWindowFlags(window.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; }

  static bool IsFullscreenKey(const SDL_KeyboardEvent& key) {
    // A held key repeats, and each repeat would switch the window back again.
    if (key.repeat != 0) return false;
    const bool isEnter = key.keysym.sym == SDLK_RETURN || key.keysym.sym == SDLK_KP_ENTER;
    return key.keysym.sym == SDLK_F11 || (isEnter && (key.keysym.mod & KMOD_ALT) != 0);
  }

  void SwitchFullscreen() {
    if (SDL_SetWindowFullscreen(window.get(), IsFullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
      log::Warning("Could not switch between full screen and a window: {}", SDL_GetError());
    }
  }

  // The size as a window is what it had last while it did not fill the screen.
  void NoteSize() {
    if (IsFullscreen() || (SDL_GetWindowFlags(window.get()) & SDL_WINDOW_MINIMIZED) != 0) return;
    glm::ivec2 points{0};
    SDL_GetWindowSize(window.get(), &points.x, &points.y);
    if (points.x > 0 && points.y > 0) windowedSize = points;
  }

  void Paint(const Node& root, std::optional<std::chrono::milliseconds> timeToLoad) {
    BuildDrawList(root, VisibleArea(), list);
    painter->Paint(list, Stage::Instance().viewport, timeToLoad);
  }

  // Members are destroyed from the last to the first: the painter's textures go before the
  // renderer, the renderer before the window, and the window before the video subsystem. Keep this
  // order.
  Video video;
  SdlPointer<SDL_Window, SDL_DestroyWindow> window;
  SdlPointer<SDL_Renderer, SDL_DestroyRenderer> renderer;
  // Optional because it needs the renderer, which does not exist until the window has been opened.
  std::optional<Painter> painter;
  DrawList list;
  SDL_FingerID newestFinger = 0;
  Vec2 windowedSize{};
};

Window::Window(Vec2 size, Mode mode, const DiskAssets& assets, Fonts& fonts)
    : parts(std::make_unique<Parts>(mode == Mode::Offscreen)) {
  SDL_Rect display{};
  // The usable bounds leave out a taskbar or dock. If SDL cannot tell them, the size is used as it
  // was given.
  if (mode != Mode::Offscreen && SDL_GetDisplayUsableBounds(0, &display) == 0) {
    size = FitOnDisplay(size, Vec2(display.w, display.h), kSmallestWindow);
  }
  // Noted before the window opens, so that Place has a size to answer with even if the window
  // starts in full screen and NoteSize has recorded nothing.
  parts->windowedSize = size;
  const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                       (mode == Mode::Fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  parts->window.reset(SDL_CreateWindow("Dazozod Dravola", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       static_cast<int>(size.x), static_cast<int>(size.y), flags));
  if (!parts->window) Fail("Could not open a window");
  // With vsync, presenting waits for the display and so paces the caller; offscreen there is no
  // refresh to wait for.
  const Uint32 pacing = mode == Mode::Offscreen ? 0 : SDL_RENDERER_PRESENTVSYNC;
  parts->renderer.reset(SDL_CreateRenderer(parts->window.get(), -1, SDL_RENDERER_ACCELERATED | pacing));
  if (!parts->renderer) Fail("Could not start OpenGL");
  parts->painter.emplace(parts->renderer.get(), assets, fonts);

  if (mode == Mode::Offscreen) return;
  SDL_SetWindowMinimumSize(parts->window.get(), static_cast<int>(kSmallestWindow.x),
                           static_cast<int>(kSmallestWindow.y));
  // An icon that cannot be loaded is no failure: the window opens without it.
  if (const Surface icon{IMG_Load(assets.PathOf("art/title/app_icon.png").c_str())}) {
    SDL_SetWindowIcon(parts->window.get(), icon.get());
  }
}

// Defined here, where Parts is a complete type, because unique_ptr has to see its destructor.
Window::~Window() = default;

bool Window::PumpEvents(const std::function<void(bool)>& onFocus) {
  for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
    // Leaves at once: later events stay in the queue, and the viewport keeps the size it had.
    if (event.type == SDL_QUIT) return false;
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) onFocus(true);
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) onFocus(false);
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) parts->NoteSize();
    if (event.type == SDL_KEYDOWN && Parts::IsFullscreenKey(event.key)) {
      parts->SwitchFullscreen();
      continue;
    }
    if (auto input = parts->Translate(event)) Input::Instance().Post(std::move(*input));
  }
  // Read after the events, so that a resize among them counts for the frame painted next. These
  // are pixels, not the points that ToCanvas and NoteSize read.
  glm::ivec2 pixels{1};
  SDL_GetRendererOutputSize(parts->renderer.get(), &pixels.x, &pixels.y);
  Stage::Instance().viewport.windowSize = pixels;
  return true;
}

WindowPlace Window::Place() const { return {parts->windowedSize, parts->IsFullscreen()}; }

void Window::ShowFrame() { ShowFrame(Stage::Instance().Root()); }

void Window::ShowFrame(const Node& root) {
  // At 60 frames a second a frame has about 16.7 ms, so 12 for loading leave nearly 5 for the
  // rest.
  parts->Paint(root, std::chrono::milliseconds(12));
  SDL_RenderPresent(parts->renderer.get());
}

void Window::SaveFrame(const std::string& pngPath) {
  parts->Paint(Stage::Instance().Root(), std::nullopt);
  const glm::ivec2 size = Stage::Instance().viewport.windowSize;
  const Surface pixels(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 24, SDL_PIXELFORMAT_RGB24));
  // Read without presenting first, since SDL does not promise what the back buffer holds after a
  // present.
  if (SDL_RenderReadPixels(parts->renderer.get(), nullptr, SDL_PIXELFORMAT_RGB24, pixels->pixels, pixels->pitch) != 0 ||
      IMG_SavePNG(pixels.get(), pngPath.c_str()) != 0) {
    Fail("Could not save " + pngPath);
  }
}

}  // namespace dravola
