/*
 * Reads the pack table from JSON, finds rows by product id, and turns a row into a reward. The
 * built-in table is parsed once, at first use, while the remote one is parsed at each call of
 * Table.
 */
#include "game/shop/store/packs.h"

#include <algorithm>

#include "game/foundation/remote/firebase_service_controller.h"
#include "game/foundation/remote/record_reading.h"

namespace dravola {
namespace {

Pack ParsePack(const Field& json) {
  return {json["id"].Or(""),
          json["price"].Or(0.f),
          json["lifeTime"].Or(0.f),
          json["rubyAmount"].Or(0),
          json["unlimitedEnergyTime"].Or(0),
          json["itemIds"].ListOf<int>(),
          json["itemAmounts"].ListOf<int>()};
}

}  // namespace

Reward Pack::Contents() const {
  Reward contents{.rubies = std::max(rubyAmount, 0), .energyMinutes = std::max(unlimitedEnergyTime, 0)};
  // Ids and amounts are paired by index up to the shorter list: ids {3, 5, 7} with amounts {2, 0}
  // give two of item 3 and nothing else.
  for (std::size_t i = 0; i < std::min(itemIds.size(), itemAmounts.size()); ++i) {
    if (itemAmounts[i] > 0) contents.items.push_back({itemIds[i], itemAmounts[i]});
  }
  return contents;
}

Packs Packs::Parse(const Field& json) { return {ReadList(json["packs"], ParsePack)}; }

const Packs& Packs::BuiltIn() {
  static const Packs kTable = Parse(Assets::Instance().ReadData(BuiltInPath(remote_key::kPacks)));
  return kTable;
}

const Pack* Packs::GetPackById(const std::string& packId) const {
  const auto found = std::ranges::find(packs, packId, &Pack::id);
  return found == packs.end() ? nullptr : &*found;
}

const Pack& Packs::RowOrBlank(const std::string& packId) const {
  static const Pack kBlank;
  const Pack* row = GetPackById(packId);
  return row != nullptr ? *row : kBlank;
}

Packs IAPPackHelper::Table() {
  Packs remote;
  const auto read = [&remote](const Field& json) { remote = Packs::Parse(json); };
  // A remote table replaces the built-in one whole. A product that it leaves out answers with a
  // blank row, not with its built-in one.
  return FirebaseServiceController::Instance().TryRemoteRecord(remote_key::kPacks, read) ? remote : Packs::BuiltIn();
}

}  // namespace dravola
