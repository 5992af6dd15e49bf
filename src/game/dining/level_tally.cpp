/*
 * Adds up what happens in a level and announces served dishes, burned food and hearts to whoever
 * listens.
 */
#include "game/dining/level_tally.h"

#include "game/foundation/catalogue/level_data_controller.h"
#include "game/foundation/message_manager.h"
#include "game/goals/achivement_controller.h"

namespace dravola {

const LevelData& CurrentLevel() { return LevelDataController::Instance().currentLevel.value(); }

bool IsBoosterActive(int itemId) { return LevelDataController::Instance().CheckItemActive(itemId); }

void LevelTally::IncreaseGold(int value, bool isCombo) {
  totalGold += value;
  // Combo gold goes into both sums: 10 plain and 5 from a combo make totalGold 15 and comboGold 5.
  if (isCombo) comboGold += value;
}

void LevelTally::OnFoodServed(int foodId) {
  servedFoods.push_back(foodId);
  foodServed.Raise(foodId);
}

void LevelTally::SendMessageBurnedViolate(Vec2 machinePosition) {
  // The flag is raised before the message goes out, so food that burns while it is being handled
  // sends no second one.
  if (std::exchange(isSentMessage, true)) return;
  MessageManager::Instance().SendMessage(
      {DazozodMessageType::OnConditionViolate, {static_cast<int>(CurrentLevel().ConditionType()), machinePosition}});
}

void LevelTally::OnCustomerGiveHeart() {
  ++totalHeart;
  AchivementController::Instance().OnCollectLike();
  MessageManager::Instance().SendMessage({DazozodMessageType::OnHeartReceived});
}

}  // namespace dravola
