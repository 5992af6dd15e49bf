/*
 * Decides what a stage's customers order, and writes it as a text of orders and a text of
 * percentages. The constructor filters the restaurant's dishes and gives each a share of the
 * demand, the shares adding up to 1. Write then draws whole dishes by those shares, deals them out
 * to customers as strings of sizes, and counts the same draw for the percentages, so that both
 * texts agree. Chance comes from the stored seed alone, so equal arguments give equal texts.
 */
#include "levelmaker/bill_of_fare.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "game/foundation/catalogue/wave_text.h"
#include "levelmaker/rotation.h"

namespace dravola {
namespace {

// Shares of the whole demand. The new dishes are set second, which can shift the sides again: with
// sides at 0.38 and new dishes, none of them sides, at 0.2, the sides shrink by 0.6 / 0.8 to
// 0.285.
constexpr double kSidesShare = 0.38;
constexpr double kNewDishesShare = 0.4;
// Among the dishes on one base, by size.
constexpr std::array<double, kLargestDishSize> kLikingOfSize{0.5, 1, 1, 0.6};
// One base is the dish of the day.
constexpr double kLikingOfTheDay = 1.6;

int BaseOf(const FoodBase& dish) { return dish.ingredientIds.front(); }

// A drink, or anything else that never takes a topping.
bool IsSide(const FoodBase& dish, const std::vector<FoodBase>& all) {
  return std::ranges::count(all, BaseOf(dish), BaseOf) == 1 && dish.Size() == 1;
}

// How many dishes each customer orders. The first order is a small one, since nothing is cooked yet.
std::vector<int> OrderLengths(int customers, int dishes, Random& random) {
  // Dealing in turn keeps the lengths within one of each other: 7 dishes for 3 customers give 3,
  // 2, 2. The swaps below move single dishes, so the sum stays the same, and no order is emptied
  // by giving. If giver and taker are the same customer, nothing changes.
  std::vector<int> lengths(customers);
  for (int i = 0; i < dishes; ++i) ++lengths[i % customers];
  for (int i = 0; i < customers / 5; ++i) {
    int& giver = random.Pick(lengths);
    int& taker = random.Pick(lengths);
    if (giver > 1 && taker < kMostDishesPerOrder) --giver, ++taker;
  }
  Shuffle(lengths, random);
  // Needs at least one customer, since it swaps through the first element.
  std::iter_swap(lengths.begin(), std::ranges::min_element(lengths));
  return lengths;
}

}  // namespace

BillOfFare::BillOfFare(const ShippedRestaurant& restaurant, int level, int reached, bool featuresNew,
                       std::uint64_t seed)
    : seed(seed) {
  // Sizes come from what is unlocked at `level`, dishes from what is unlocked at `reached`. With
  // level 5 and reached 8, a dish unlocked at 7 stays only if some dish of its size is unlocked by
  // 5.
  std::set<int> sizes;
  for (const FoodBase& dish : restaurant.dishes) {
    if (restaurant.UnlockOf(dish) <= level) sizes.insert(dish.Size());
  }
  std::vector<FoodBase> dishes = restaurant.dishes;
  std::erase_if(dishes,
                [&](const FoodBase& d) { return restaurant.UnlockOf(d) > reached || !sizes.contains(d.Size()); });

  // Picks a dish, not a base, so a base with more dishes is likelier to be chosen. At least one
  // dish must be left.
  const int baseOfTheDay = BaseOf(Random(seed).Pick(dishes));
  std::set<int> sides, newDishes;
  for (const FoodBase& dish : dishes) {
    const auto isAlike = [&dish](const FoodBase& d) { return BaseOf(d) == BaseOf(dish) && d.Size() == dish.Size(); };
    const double liking = kLikingOfSize[dish.Size() - 1] * (BaseOf(dish) == baseOfTheDay ? kLikingOfTheDay : 1);
    // Dishes alike in base and size split one liking, so that many variants don't crowd out the
    // rest: two dishes of size 2 on the base of the day get 1 * 1.6 / 2 = 0.8 each.
    items.push_back({dish.foodId, dish.Size(), liking / static_cast<double>(std::ranges::count_if(dishes, isAlike))});
    // Asks the full menu, not the filtered one, so a base whose toppings are unlocked later does
    // not pass for a side.
    if (IsSide(dish, restaurant.dishes)) sides.insert(dish.foodId);
    if (featuresNew && restaurant.UnlockOf(dish) == level) newDishes.insert(dish.foodId);
  }
  Give(kSidesShare, [&sides](const Item& item) { return sides.contains(item.foodId); });
  Give(kNewDishesShare, [&newDishes](const Item& item) { return newDishes.contains(item.foodId); });
}

template <class Choose>
void BillOfFare::Give(double total, Choose isChosen) {
  double chosen = 0, others = 0;
  for (const Item& item : items) (isChosen(item) ? chosen : others) += item.share;
  // With nobody on one side, the wanted total cannot be met. It becomes 0 or 1, so that the shares
  // still add up to 1 and the empty side is never divided by.
  if (chosen == 0 || others == 0) total = chosen / (chosen + others);
  for (Item& item : items) item.share *= isChosen(item) ? total / chosen : (1 - total) / others;
}

// Evenly spaced samples, so that every dish comes within one of its share.
std::vector<const BillOfFare::Item*> BillOfFare::Draw(int dishes, Random& random) const {
  std::vector<const Item*> drawn;
  // The fraction left by one item carries over to the next. Shares 0.5, 0.3 and 0.2 of 4 dishes,
  // from a start of 0.5, give 2, 1 and 1. The start keeps clear of 0 and 1, so that rounding
  // errors do not add or lose a dish.
  double due = random.Between(0.01f, 0.99f);
  for (const Item& item : items) {
    for (due += item.share * dishes; due >= 1; --due) drawn.push_back(&item);
  }
  Shuffle(drawn, random);
  return drawn;
}

WaveTexts BillOfFare::Write(int customers, double orderSize) const {
  Random random(seed);
  const auto drawn = Draw(static_cast<int>(std::lround(customers * orderSize)), random);

  std::vector<std::string> orders;
  auto next = drawn.begin();
  // The lengths add up to the number of drawn dishes, so `next` never runs past the end. Each dish
  // adds one digit, which makes the string's length the count of dishes; sizes must stay below 10.
  for (const int length : OrderLengths(customers, static_cast<int>(drawn.size()), random)) {
    std::string& order = orders.emplace_back();
    while (std::ssize(order) < length) order += std::to_string((*next++)->size);
    std::ranges::sort(order, std::greater());
  }

  // The game rounds each share down and gives what is left to one dish, so the percentages are rounded up.
  std::vector<std::string> shares;
  for (const Item& item : items) {
    const auto copies = std::ranges::count(drawn, &item);
    // The percentage is among dishes of the same size, not of all: 1 of 3 gives (100 + 2) / 3 =
    // 34. An item that was not drawn is left out, which also avoids dividing by zero.
    const auto ofItsSize = std::ranges::count(drawn, item.size, &Item::size);
    if (copies > 0) shares.push_back(fmt::format("{}_{}", item.foodId, (100 * copies + ofItsSize - 1) / ofItsSize));
  }
  return {fmt::format("{}", fmt::join(orders, "_")), fmt::format("{}", fmt::join(shares, "-"))};
}

}  // namespace dravola
