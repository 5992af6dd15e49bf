// What each automatic player must and must not be able to win (docs/balance.md).
#pragma once

#include <string>
#include <vector>

#include "autoplay/player_skill.h"
#include "balance/career.h"
#include "balance/shipped.h"

namespace dravola {

// All the plays of one stage, summed.
struct StageRecord {
  bool IsInLastThird() const { return restaurant->IsInLastThird(id.level); }

  const ShippedRestaurant* restaurant;
  StageId id;
  double shareBought = 0;
  int plays = 0;
  int won = 0;
  int conditionsBroken = 0;
  int gain = 0;
  int pay = 0;
  double playSeconds = 0;
  double gameSeconds = 0;
};

struct WinCount {
  void Add(const StageRecord& record) {
    plays += record.plays;
    won += record.won;
  }
  double Percent() const { return 100.0 * won / plays; }

  int plays = 0;
  int won = 0;
};

struct Verdict {
  std::string target;
  WinCount count;
  bool isMet;
};

// On the targets that apply to this player. Those about a whole zone need `isWholeGame`.
std::vector<Verdict> Judge(const std::vector<StageRecord>& records, const PlayerSkill& skill, Career::Upgrades upgrades,
                           bool isWholeGame);

}  // namespace dravola
