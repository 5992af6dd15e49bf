/*
 * Parses the remote records of the two events and keeps the results in their services, from which
 * the getters answer. Each load method hands ReadRemote a key and a parser and assigns what comes
 * back. The parsers are strict about the order and length of a table, while many single fields get
 * a default through Or. They build their lists locally and leave through Fail on a breach, so a
 * half-read table never reaches a service.
 */
#include "game/foundation/remote/live_event_data.h"

#include "game/foundation/remote/firebase_service_controller.h"
#include "game/foundation/remote/record_reading.h"

namespace dravola {
namespace {

constexpr LevelId kPassOpensAt{2, 5};
constexpr LevelId kHarvestOpensAt{1, 14};
constexpr int kUsualSeasonSeconds = 20 * 86'400;
constexpr std::size_t kFirstTierGoldRewards = 3;

using Tiers = std::vector<ItemEventPassDataDefault>;
using Boxes = std::vector<ItemOrangeHarvestDataDefault>;

// usualLevel stands in only when the record has no "level"; one that is present goes through
// LevelId::Parse.
EventSchedule ParseSchedule(const Field& json, LevelId usualLevel) {
  return {.nameEvent = json["nameEvent"].Or(""),
          .active = json["active"].Or(false),
          .level = json["level"].Exists() ? LevelId::Parse(json["level"]) : usualLevel,
          .dayStart = json["dayStart"].Or(""),
          .dayEnd = json["dayEnd"].Or("")};
}

ItemRewards ParseRewards(const Field& json, std::size_t fewest) {
  ItemRewards rewards{ReadList(json["items"], [](const Field& item) {
    // The kind of reward is required, while a missing number counts as 0.
    return Item{item["typeReward"].As<std::string>(), item["number"].Or(0)};
  })};
  if (rewards.items.size() < fewest) json["items"].Fail(fmt::format("expected at least {}", fewest));
  return rewards;
}

Tiers ParseTiers(const Field& json) {
  const Field list = json["ItemEventPass"];
  Tiers tiers;
  for (const Field& tier : list.Items()) {
    const int tickets = ReadBetween(tier["ticketRequire"], 0);
    // Equal counts fail as well: after tiers at 0 and 4 tickets, another at 4 is refused, since 4
    // <= 4.
    if (!tiers.empty() && tickets <= tiers.back().ticketRequire) tier.Fail("expected more tickets than the last tier");
    // The list is still empty while the first tier's arguments are evaluated, so only that tier
    // must have three gold rewards; later ones need one.
    tiers.push_back({tickets, ParseRewards(tier["itemFree"], 1),
                     ParseRewards(tier["itemVip"], tiers.empty() ? kFirstTierGoldRewards : 1)});
  }
  if (tiers.size() != ItemEventPassDataController::kTiers) list.Fail("expected thirty tiers");
  return tiers;
}

Boxes ParseBoxes(const Field& list) {
  Boxes boxes;
  for (const Field& box : list.Items()) {
    // Each box must come at least one win after the last, which keeps the list ascending. After
    // boxes at 5 and 10 wins, the third may be at 11 to 16.
    const int earliest = boxes.empty() ? 1 : boxes.back().levelCount + 1;
    boxes.push_back({.levelCount = ReadBetween(box["levelCount"], earliest, OrangeHarvestDataController::kSteps),
                     .rubyMin = box["rubyMin"].Or(0),
                     .rubyMax = box["rubyMax"].Or(0),
                     .energyTime = box["energyTime"].Or(0),
                     .itemId = box["itemId"].Or(0),
                     .itemQuantity = box["itemQuantity"].Or(0)});
  }
  if (boxes.size() != OrangeHarvestDataController::kBoxes) list.Fail("expected three boxes");
  return boxes;
}

template <class Entry>
const Entry* EntryAt(const std::vector<Entry>& list, int index) {
  // The pointer leads into the vector itself, so it must not be kept across a reload of the table.
  return index >= 0 && index < std::ssize(list) ? &list[index] : nullptr;
}

}  // namespace

void EventPassDataController::LoadDefaultEventPassData() {
  // One parse fills both members, so the schedule and the season length come from the same text.
  std::tie(schedule, time) = ReadRemote<std::pair<EventSchedule, int>>(remote_key::kEventPass, [](const Field& json) {
    return std::pair(ParseSchedule(json, kPassOpensAt), json["time"].Or(0));
  });
}

// Zero, also the value before loading, means that no length was given; the usual season is then
// 1,728,000 seconds, or 20 days.
int EventPassDataController::GetTimeForLimitEvent() const { return time == 0 ? kUsualSeasonSeconds : time; }

void ItemEventPassDataController::LoadDefaultItemEventPassData() {
  ItemEventPass = ReadRemote<Tiers>(remote_key::kEventPassTiers, ParseTiers);
}

// itemID is a position counted from 0, so the thirty tiers answer to 0 through 29.
const ItemEventPassDataDefault* ItemEventPassDataController::GetItemEventPassData(int itemID) const {
  return EntryAt(ItemEventPass, itemID);
}

void OrangeHarvestDataController::LoadDefaultItemOrangeData() {
  // The two halves are judged apart, so that a text with no boxes can still move the dates or end the event.
  schedule = ReadRemote<EventSchedule>(remote_key::kOrangeHarvest,
                                       [](const Field& json) { return ParseSchedule(json, kHarvestOpensAt); });
  ItemOrangeHarvest = ReadRemote<Boxes>(remote_key::kOrangeHarvest,
                                        [](const Field& json) { return ParseBoxes(json["ItemOrangeHarvest"]); });
}

const ItemOrangeHarvestDataDefault* OrangeHarvestDataController::GetItemOrangeHarvestData(int itemID) const {
  return EntryAt(ItemOrangeHarvest, itemID);
}

}  // namespace dravola
