#include "game/dining/customers/order_factory.h"

#include "engine/core/log.h"
#include "engine/scene/stage.h"
#include "game/dining/food/product.h"
#include "game/dining/level_tally.h"
#include "game/foundation/catalogue/level_data.h"
#include "game/foundation/catalogue/wave_text.h"

namespace dravola {
namespace {

int CustomersOfTutorial(const LevelData& level) { return level.chapter == 1 && level.id == 13 ? 2 : 1; }

// A remote restaurant may unlock a dish later than the built-in levels reckon with. A simpler one then stands in.
int NearestSizeOnOffer(int size) {
  for (int step = 0; step < kLargestDishSize; ++step) {
    for (const int other : {size - step, size + step}) {
      if (ProductFactory::Instance().GetProductByType(other).empty()) continue;
      if (other != size) log::Warning("No dish of size {} is unlocked, so one of size {} is ordered", size, other);
      return other;
    }
  }
  throw DataError("no dish is unlocked in this level");
}

}  // namespace

OrderFactory::OrderFactory(std::string_view wave, std::string_view spawnPercent, bool isTut) : orders(ParseWave(wave)) {
  if (isTut)
    orders.erase(orders.end() - std::min<int>(CustomersOfTutorial(CurrentLevel()), orders.size()), orders.end());

  // Until the last loop, the orders hold sizes.
  std::map<int, int> wanted;
  for (auto& order : orders) {
    for (int& size : order) ++wanted[size = NearestSizeOnOffer(size)];
  }
  const std::map<int, int> percents = ParseDishShares(spawnPercent);
  for (const auto& [size, count] : wanted) FillPool(size, count, percents);
  for (auto& order : orders) {
    for (int& dish : order) dish = GetFoodIdByType(dish);
  }
}

void OrderFactory::FillPool(int type, int wanted, const std::map<int, int>& percents) {
  const std::vector<int> ids = ProductFactory::Instance().GetProductByType(type);

  // The dishes that are not listed share what the listed ones leave.
  std::int64_t rest = 100;
  std::int64_t unlisted = 0;
  for (const int id : ids) {
    if (percents.contains(id)) {
      rest -= percents.at(id);
    } else {
      ++unlisted;
    }
  }

  int left = wanted;
  for (const int id : ids) {
    // An id that is not listed was counted in `unlisted`.
    // NOLINTBEGIN(clang-analyzer-core.DivideZero)
    const std::int64_t share =
        percents.contains(id) ? std::int64_t{percents.at(id)} * wanted / 100 : rest * wanted / (unlisted * 100);
    // NOLINTEND(clang-analyzer-core.DivideZero)
    dishs[id] = static_cast<int>(std::clamp<std::int64_t>(id == ids.back() ? left : share, 0, wanted));
    left -= dishs[id];
  }
}

// Every dish that has a copy left is as likely as any other, however many copies that is.
int OrderFactory::GetFoodIdByType(int type) {
  std::vector<int> ids = ProductFactory::Instance().GetProductByType(type);
  std::erase_if(ids, [this](int id) { return !IsThisIdAvailable(id); });
  const int id = Chance().Pick(ids);
  --dishs[id];
  return id;
}

bool OrderFactory::IsThisIdAvailable(int foodId) const { return dishs.at(foodId) > 0; }

}  // namespace dravola
