#include "game/menu/extras/gift_code_respone.h"

#include "game/foundation/remote/record_reading.h"

namespace dravola {
namespace {

int ReadAmount(const Field& json) { return json.Exists() ? ReadBetween(json, 0) : 0; }

}  // namespace

GiftCodeRespone GiftCodeRespone::Parse(std::string_view reply) {
  const Field pack = Field::Parse(reply, "gift code reply")["result"]["gift"];
  Reward gift{ReadAmount(pack["GoldAmount"]), ReadAmount(pack["RubyAmount"]), ReadAmount(pack["UnlimitedEnergyTime"])};

  const std::vector<int> ids = pack["ItemId"].ListOf<int>();
  const std::vector<int> amounts = ReadList(pack["ItemAmount"], ReadAmount);
  if (ids.size() != amounts.size()) pack["ItemAmount"].Fail("expected an amount for each item");
  for (std::size_t i = 0; i < ids.size(); ++i) gift.items.push_back({ids[i], amounts[i]});

  if (gift.Entries().empty()) pack.Fail("expected a gift");
  return {std::move(gift)};
}

}  // namespace dravola
