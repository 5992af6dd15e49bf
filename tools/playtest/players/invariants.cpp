#include "playtest/players/invariants.h"

#include <fmt/format.h>

#include <set>

#include "game/foundation/player/data_controller.h"
#include "game/foundation/player/progress_store.h"
#include "game/foundation/scenes/scene_controller.h"
#include "game/kitchen/kitchen.h"
#include "game/level/game_controller.h"
#include "game/ui/popup.h"
#include "playtest/players/open_panels.h"

namespace dravola {
namespace {

using Finding = std::optional<std::string>;

// Several panels share each of these types, and may lie over one another.
constexpr std::array kSharedTypes{UIType::none, UIType::SettingPanel, UIType::ItemMessagePanel, UIType::RewardPanel,
                                  UIType::EventRewardPanel};
// There is one of these for each reward, and for each event restaurant.
const std::set<std::string> kManifoldPopups{"reward", "event_preview"};

Finding NegativeBalance() {
  const GameData& record = DataController::Instance().GetGameData();
  const std::pair<const char*, int> balances[]{{"gold", record.gold},
                                               {"rubies", record.ruby},
                                               {"energy", record.energy},
                                               {"experience", record.xp},
                                               {"the piggy bank", record.pbRuby}};
  for (const auto& [name, amount] : balances) {
    if (amount < 0) return fmt::format("{} stands at {}", name, amount);
  }
  for (const ItemState& item : record.itemStates) {
    if (item.quantity < 0) return fmt::format("booster {} stands at {}", item.id, item.quantity);
  }
  return std::nullopt;
}

Finding RepeatedStackEntry() {
  std::set<UIType> seen;
  for (const UIType type : UIController::Instance().Stack()) {
    const bool isShared = std::ranges::find(kSharedTypes, type) != kSharedTypes.end();
    if (!seen.insert(type).second && !isShared) return fmt::format("{} is on the back-stack twice", NameOf(type));
  }
  return std::nullopt;
}

Finding RepeatedPopup() {
  std::set<std::string> seen;
  for (const Popup* popup : FindAllOnStage<Popup>()) {
    if (popup->IsClosing() || kManifoldPopups.contains(popup->name)) continue;
    if (!seen.insert(popup->name).second) return fmt::format("the pop-up {} is open twice", popup->name);
  }
  return std::nullopt;
}

Finding PlayDuringPause() {
  const std::vector<UIType> stack = UIController::Instance().Stack();
  const bool isPaused = std::ranges::find(stack, UIType::PauseGamePanel) != stack.end();
  if (isPaused && Time::Scale() != 0 && !SceneController::Instance().IsSwitching()) {
    return "the level runs on under the pause panel";
  }
  return std::nullopt;
}

// The kitchen that the catalogue gives the restaurant; empty for a chapter that it does not list.
std::string KitchenOf(int chapter) {
  for (const bool isEvent : {false, true}) {
    if (const RestaurantData* restaurant = ProgressStore::Of(isEvent).GetRestaurantById(chapter)) {
      return restaurant->sceneName;
    }
  }
  return {};
}

// The level that the driver plays is of the restaurant whose kitchen this is. A tutorial scene is one of the
// restaurant's kitchen's, and names it.
Finding KitchenOfAnotherLevel() {
  if (SceneController::Instance().IsSwitching()) return std::nullopt;
  const Node& scene = ActiveScene();
  const auto* driver = scene.Find<GameController>();
  const auto* kitchen = scene.Find<Kitchen>();
  if (driver == nullptr || kitchen == nullptr) return std::nullopt;
  const KitchenFile& file = kitchen->File();
  const std::string played = file.IsTutorial() ? file.scene["kitchen"].As<std::string>() : scene.name;
  const LevelData& level = driver->Score().level;
  const std::string wanted = KitchenOf(level.chapter);
  if (played == wanted) return std::nullopt;
  return fmt::format("the kitchen {} plays level {}-{}, which is {}", scene.name, level.chapter, level.id,
                     wanted.empty() ? "of no restaurant" : "played in " + wanted);
}

std::string NameOf(const UIView& panel) { return panel.name.empty() ? "(unnamed)" : panel.name; }

// The back key closes the panel on top of the back-stack, which must be the one that the player sees on top. A scene
// clears the back-stack as it starts, so what outlives scenes may be open without an entry, and counts for nothing.
Finding TopPanelOffTheStack() {
  if (SceneController::Instance().IsSwitching()) return std::nullopt;
  const UIController& stack = UIController::Instance();
  const std::vector<const UIView*> listed = stack.Panels();
  std::vector<const UIView*> shown = OpenPanels();
  std::erase_if(shown, [&listed](const UIView* panel) {
    return IsOverTheScenes(*panel) && std::ranges::find(listed, panel) == listed.end();
  });
  if (shown.empty() || (!listed.empty() && listed.back() == shown.back())) return std::nullopt;
  const std::string onStack =
      listed.empty() ? "the back-stack is empty"
      : listed.back() == nullptr
          ? fmt::format("the back-stack has {} on top, with no panel", NameOf(stack.GetCurrentUi()))
          : fmt::format("the back-stack has {} ({}) on top", NameOf(*listed.back()), NameOf(stack.GetCurrentUi()));
  return fmt::format("the panel {} is drawn on top, but {}", NameOf(*shown.back()), onStack);
}

}  // namespace

Finding BrokenInvariant() {
  for (const auto check : {NegativeBalance, RepeatedStackEntry, RepeatedPopup, PlayDuringPause, KitchenOfAnotherLevel,
                           TopPanelOffTheStack}) {
    if (Finding finding = check()) return finding;
  }
  return std::nullopt;
}

}  // namespace dravola
