#include "game/menu/extras/gift_code_respone.h"

#include <algorithm>

#include "engine/core/log.h"
#include "game/foundation/numbers.h"
#include "game/foundation/remote/record_reading.h"

namespace dravola {
namespace {

// A reply may list any number of lines: past these, the lines left out are only counted.
constexpr int kLoggedLeftOut = 5;

// An amount below zero is no gift at all: the whole reply is turned down.
void RefuseNegative(const Field& json) {
  bool isNegative = false;
  try {
    isNegative = json.Exists() && json.As<double>() < 0;
  } catch (const DataError&) {
    // Not a number: the line is left out where it is read.
  }
  if (isNegative) json.Fail("expected no negative amount");
}

int ReadAmount(const Field& json) { return json.Exists() ? ReadBetween(json, 0) : 0; }

// The back end has spent the code by the time it answers, so a line that the record cannot hold costs the player only
// that line.
int ReadBalance(const Field& json) {
  RefuseNegative(json);
  try {
    return ReadAmount(json);
  } catch (const DataError& error) {
    log::Warning("The gift leaves a line out: {}", error.what());
    return 0;
  }
}

// Adds `amount` to the booster's one entry, so that a reply of many lines shows as few cards as it has boosters.
void AddLine(std::vector<Items>& items, int id, int amount) {
  const auto found = std::ranges::find(items, id, &Items::itemId);
  if (found == items.end()) {
    items.push_back({id, amount});
  } else {
    found->itemQuantity = SaturatingAdd(found->itemQuantity, amount);
  }
}

}  // namespace

GiftCodeRespone GiftCodeRespone::Parse(std::string_view reply, std::span<const int> boosters) {
  const Field pack = Field::Parse(reply, "gift code reply")["result"]["gift"];
  Reward gift{ReadBalance(pack["GoldAmount"]), ReadBalance(pack["RubyAmount"]),
              ReadBalance(pack["UnlimitedEnergyTime"])};

  // Ids or amounts that are not a list are no lines, and the rest of the gift is granted.
  const std::vector<Field> ids = ItemsOrNone(pack["ItemId"], "The gift leaves its items out");
  const std::vector<Field> amounts = ItemsOrNone(pack["ItemAmount"], "The gift leaves its items out");
  std::ranges::for_each(amounts, RefuseNegative);
  const std::size_t lines = std::min(ids.size(), amounts.size());
  if (ids.size() != amounts.size()) {
    log::Warning("The gift leaves out the items past the first {}: it lists {} ids and {} amounts", lines, ids.size(),
                 amounts.size());
  }
  // One bad line costs the player only that line; an unknown id would stay in the record for good.
  int leftOut = 0;
  for (std::size_t i = 0; i < lines; ++i) {
    try {
      const int id = ids[i].As<int>();
      if (std::ranges::find(boosters, id) == boosters.end()) ids[i].Fail(fmt::format("{} is not a booster", id));
      AddLine(gift.items, id, ReadAmount(amounts[i]));
    } catch (const DataError& error) {
      if (++leftOut <= kLoggedLeftOut) log::Warning("The gift leaves an item out: {}", error.what());
    }
  }
  if (leftOut > kLoggedLeftOut) log::Warning("The gift leaves out {} items in all", leftOut);

  if (gift.Entries().empty()) pack.Fail("expected a gift");
  return {std::move(gift)};
}

}  // namespace dravola
