/*
 * Checks the summed plays of one player against the win rates expected of that player. Judge picks
 * the targets by skill and upgrades, adds up the records that each target covers and compares the
 * percentage with the target's two bounds, both inclusive. WinsEveryStage stands apart, because it
 * looks at each stage and not at the sum.
 */
#include "balance/targets.h"

#include <fmt/core.h>

#include <functional>
#include <set>

namespace dravola {
namespace {

struct Target {
  std::string text;
  std::function<bool(const StageRecord&)> covers;
  double leastPercent;
  double mostPercent;
};

bool Any(const StageRecord& /*record*/) { return true; }
int RestaurantOf(const StageRecord& record) { return record.restaurant->catalogue.id; }

std::vector<Target> CasualTargets(bool isWholeGame) {
  const auto inZone = [](int zone, int stage) {
    // Captured by value, because the returned function is used after this call has ended. Event
    // restaurants have zone -1 and so match no zone here.
    return [=](const StageRecord& r) { return r.restaurant->zone == zone && r.id.stage == stage; };
  };
  const auto isFirstOfAll = [](const StageRecord& r) { return RestaurantOf(r) == 1 && r.id.stage == 0; };
  std::vector<Target> targets{{"wins every first stage of restaurant 1", isFirstOfAll, 100, 100}};
  if (isWholeGame) {
    targets.push_back({"wins about three quarters of the first stages in zone 0", inZone(0, 0), 68, 82});
    targets.push_back({"wins at most half of the third stages in zone 2", inZone(2, 2), 0, 50});
  }
  return targets;
}

std::vector<Target> TargetsWithoutUpgrades(const std::vector<StageRecord>& records) {
  // The set gives one target per restaurant, in order of id, however many records it has.
  std::set<int> restaurants;
  for (const StageRecord& record : records) restaurants.insert(RestaurantOf(record));
  std::vector<Target> targets;
  for (const int id : restaurants) {
    if (id == 1 || IsEventChapter(id)) continue;
    const auto covers = [id](const StageRecord& r) { return RestaurantOf(r) == id && r.IsInLastThird(); };
    // 49 wins in 100 meet this, while 1 in 2 is 50 % and fails.
    targets.push_back({fmt::format("loses most of the last third of restaurant {}", id), covers, 0, 49});
  }
  return targets;
}

Verdict WinsEveryStage(const std::vector<StageRecord>& records) {
  const auto won = std::ranges::count_if(records, [](const StageRecord& record) { return record.won > 0; });
  // The count holds stages here, not plays: 60 stages of which 57 were won read as 57 of 60, and
  // the target is missed.
  return {"wins every stage on some seed",
          {static_cast<int>(records.size()), static_cast<int>(won)},
          won == std::ssize(records)};
}

}  // namespace

std::vector<Verdict> Judge(const std::vector<StageRecord>& records, const PlayerSkill& skill, Career::Upgrades upgrades,
                           bool isWholeGame) {
  // The name alone decides. Any other player who cooks is held to the casual targets.
  const bool isSkilled = skill.name == kSkilledPlayer.name;
  std::vector<Verdict> verdicts;
  std::vector<Target> targets;
  if (!skill.cooks) {
    targets = {{"wins nothing", Any, 0, 0}};
  } else if (upgrades == Career::Upgrades::None) {
    // A casual player without upgrades has no targets, so the result is empty.
    if (isSkilled) targets = TargetsWithoutUpgrades(records);
  } else if (isSkilled) {
    targets = {{"wins at least 98 % of plays", Any, 98, 100}};
    // With one seed this would ask for a win in every play.
    if (!records.empty() && records.front().plays > 1) verdicts.push_back(WinsEveryStage(records));
  } else {
    targets = CasualTargets(isWholeGame);
  }

  for (const Target& target : targets) {
    WinCount count;
    for (const StageRecord& record : records) {
      if (target.covers(record)) count.Add(record);
    }
    // A target that covers no plays gets no verdict. This also keeps Percent from dividing by
    // zero.
    if (count.plays == 0) continue;
    const bool isMet = count.Percent() >= target.leastPercent && count.Percent() <= target.mostPercent;
    verdicts.push_back({target.text, count, isMet});
  }
  return verdicts;
}

}  // namespace dravola
