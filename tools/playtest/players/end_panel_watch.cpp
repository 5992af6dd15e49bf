#include "playtest/players/end_panel_watch.h"

#include <fmt/format.h>

#include <array>
#include <sstream>

#include "engine/scene/stage.h"
#include "engine/widgets/pressable.h"
#include "game/foundation/scenes/scene_controller.h"
#include "game/ui/popup.h"
#include "playtest/players/open_panels.h"

namespace dravola {
namespace {

constexpr std::array<std::string_view, 4> kEndPanels{"win", "lose", "event_win", "event_lose"};
// To the map or the menu, another go, and on.
constexpr std::array<std::string_view, 3> kWaysOut{"menu", "replay", "continue"};
// These start another game, without the panel.
constexpr std::array<std::string_view, 3> kNewGames{"restart", "kill", "progress"};

template <std::size_t N>
bool IsAmong(const std::array<std::string_view, N>& names, std::string_view name) {
  return std::ranges::find(names, name) != names.end();
}

// Where a tap command will press, on the canvas: "tap X Y" at a window pixel, "tap NAME" on the one target so named.
std::optional<Vec2> PointOf(std::string_view command) {
  constexpr std::string_view kTap = "tap ";
  if (!command.starts_with(kTap)) return std::nullopt;
  const std::string argument(command.substr(kTap.size()));
  std::istringstream numbers(argument);
  if (double x = 0, y = 0; numbers >> x >> y && (numbers >> std::ws).eof()) {
    return Stage::Instance().viewport.ToCanvas(Vec2(x, y));
  }
  std::optional<Vec2> point;
  for (const Target& target : Input::Instance().Targets()) {
    if (!("/" + target.node->Path()).ends_with("/" + argument)) continue;
    if (point) return std::nullopt;
    point = target.area.Centre();
  }
  return point;
}

const Popup* PopupAbove(const Node& node) {
  for (const Node* above = node.Parent(); above != nullptr; above = above->Parent()) {
    if (const auto* popup = dynamic_cast<const Popup*>(above)) return popup;
  }
  return nullptr;
}

}  // namespace

void EndPanelWatch::Before(const std::string& command, double now) {
  if (IsAmong(kNewGames, command.substr(0, command.find(' ')))) return Forget();
  const std::optional<Vec2> point = PointOf(command);
  if (!point) return;
  const auto* button = dynamic_cast<const Pressable*>(Input::Instance().HitTest(*point));
  if (button == nullptr || !button->IsInteractable() || !IsAmong(kWaysOut, button->name)) return;
  const Popup* panel = PopupAbove(*button);
  if (panel == nullptr || panel->IsClosing() || !IsAmong(kEndPanels, panel->name)) return;
  if (!tap || tap->panel != panel) tap = Tap{panel, button->Path(), now, now};
}

std::optional<std::string> EndPanelWatch::After(double now) {
  if (!tap) return std::nullopt;
  const std::vector<const UIView*> panels = OpenPanels();
  const auto at = std::ranges::find(panels, tap->panel);
  // Gone, or on its way.
  if (at == panels.end() || SceneController::Instance().IsSwitching()) {
    tap.reset();
    return std::nullopt;
  }
  // The game answered with a pop-up of its own, such as the energy pop-up before a replay that cannot be paid.
  if (std::any_of(std::next(at), panels.end(), [](const UIView* above) { return !IsOverTheScenes(*above); })) {
    tap.reset();
    return std::nullopt;
  }
  // An advert holds the way out up, and the clock starts again once it has gone.
  if (std::next(at) != panels.end()) tap->since = now;
  if (now - tap->since < kLeaveSeconds) return std::nullopt;
  const std::string covered =
      tap->since > tap->at ? fmt::format(", {:.1f} s after what lay over it went", now - tap->since) : "";
  // Told once: the next tap asks again.
  const Tap told = *std::exchange(tap, std::nullopt);
  return fmt::format("{:.1f} s after a tap on {}, its panel is still open{}", now - told.at, told.button, covered);
}

}  // namespace dravola
