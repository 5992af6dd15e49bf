// The cloud record, and the rule that decides between it and this device's.
#pragma once

#include "game/foundation/record/game_data.h"

namespace dravola {

enum class MergeOutcome { KeepLocal, TakeCloud, AskPlayer };

struct DatabaseClient {
  std::string ClientID;
  std::int64_t DateTime = 0;  // the record's SaveTime
  dravola::GameData GameData;

  // Throws DataError.
  static DatabaseClient Parse(std::string_view text);
  std::string ToJson() const;

  // By experience, gold, rubies, boosters, stars, ingredient levels and machine levels: -1 when `local` is behind
  // in none of them, else 1 when it is ahead in none, else 0.
  int CompareData(const dravola::GameData& local) const;
  MergeOutcome MergeWith(const dravola::GameData& local) const;
};

}  // namespace dravola
