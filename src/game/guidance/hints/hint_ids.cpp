#include "game/guidance/hints/hint_ids.h"

#include "game/foundation/player/data_controller.h"
#include "platform/settings.h"

namespace dravola {

bool IsHintDone(int id) { return std::ranges::count(DataController::Instance().GetTutorialData(), id) > 0; }

bool TakeHint(int id, std::string_view olderFlag) {
  if (IsHintDone(id)) return false;
  DataController::Instance().GetTutorialData().push_back(id);
  // A hint that has been seen must not come back, however the game ends.
  DataController::Instance().SaveData(false);
  return olderFlag.empty() || Settings::Instance().GetInt(olderFlag) != 1;
}

}  // namespace dravola
