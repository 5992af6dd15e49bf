#include "game/online/analytics/level_label.h"

#include <fmt/core.h>

#include "game/foundation/catalogue/level_data_controller.h"
#include "game/foundation/player/progress_store.h"

namespace dravola {

std::string LevelLabel(int chapter, int id, int starsToCome) {
  // From the main record, for an event level too: there it holds none, and the label stays the same from one win to
  // the next.
  const int stars = ProgressStore::Of(false).GetLevelState(chapter, id);
  return fmt::format("{}_{}_{}", chapter, id, stars + starsToCome);
}

std::optional<std::string> CurrentLevelLabel() {
  const auto& level = LevelDataController::Instance().currentLevel;
  if (!level) return std::nullopt;
  return LevelLabel(level->chapter, level->id);
}

std::string LowerCase(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

}  // namespace dravola
