#include "playtest/players/invariants.h"

#include <fmt/format.h>

#include <set>

#include "game/foundation/player/data_controller.h"
#include "game/foundation/scenes/scene_controller.h"
#include "game/ui/popup.h"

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

}  // namespace

Finding BrokenInvariant() {
  for (const auto check : {NegativeBalance, RepeatedStackEntry, RepeatedPopup, PlayDuringPause}) {
    if (Finding finding = check()) return finding;
  }
  return std::nullopt;
}

}  // namespace dravola
