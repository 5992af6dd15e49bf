#include "game/menu/extras/gift_code_respone.h"

#include <algorithm>

#include "engine/core/log.h"
#include "game/foundation/remote/record_reading.h"

namespace dravola {
namespace {

int ReadAmount(const Field& json) { return json.Exists() ? ReadBetween(json, 0) : 0; }

}  // namespace

GiftCodeRespone GiftCodeRespone::Parse(std::string_view reply, std::span<const int> boosters) {
  const Field pack = Field::Parse(reply, "gift code reply")["result"]["gift"];
  Reward gift{ReadAmount(pack["GoldAmount"]), ReadAmount(pack["RubyAmount"]), ReadAmount(pack["UnlimitedEnergyTime"])};

  const std::vector<Field> ids = pack["ItemId"].Items();
  const std::vector<Field> amounts = pack["ItemAmount"].Items();
  if (ids.size() != amounts.size()) pack["ItemAmount"].Fail("expected an amount for each item");
  // One bad line costs the player only that line; an unknown id would stay in the record for good.
  for (std::size_t i = 0; i < ids.size(); ++i) {
    try {
      const int id = ids[i].As<int>();
      if (std::ranges::find(boosters, id) == boosters.end()) ids[i].Fail(fmt::format("{} is not a booster", id));
      gift.items.push_back({id, ReadAmount(amounts[i])});
    } catch (const DataError& error) {
      log::Warning("The gift leaves an item out: {}", error.what());
    }
  }

  if (gift.Entries().empty()) pack.Fail("expected a gift");
  return {std::move(gift)};
}

}  // namespace dravola
