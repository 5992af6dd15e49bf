/*
 * Turns the fields of a kitchen, and of a tutorial scene if there is one, into DiningData,
 * checking each value against what has been read before it. That fixes the order: ingredient
 * layers come before the dishes built from them, and seats and dishes before the tutorial
 * customers who refer to them. A bad value is reported on the field that holds it, so the error
 * points to its place in the file.
 */
#include "game/dining/dining_data.h"

#include <fmt/core.h>

#include <numeric>

#include "engine/draw/pictures.h"
#include "engine/text/text.h"
#include "game/dining/kitchen_file.h"
#include "game/foundation/catalogue/wave_text.h"
#include "game/foundation/record/game_data.h"

namespace dravola {
namespace {

// All the kitchen's pictures of ingredients, in the order they are stacked.
std::vector<FoodBase::Layer> ReadLayers(const Field& ingredients, const std::string& art) {
  std::vector<FoodBase::Layer> layers;
  const auto add = [&](const Field& ingredient, const Field& picture) {
    const FoodBase::Layer layer{ingredient["id"].As<int>(), art + "/" + picture.As<std::string>()};
    // Each upgrade level is checked now, so that a missing picture shows up on loading and not
    // when a player reaches that level.
    for (int level = 1; level <= kMaxUpgradeLevel; ++level) {
      if (!Pictures::Instance().Has(layer.PictureAt(level))) picture.Fail("no picture " + layer.PictureAt(level));
    }
    layers.push_back(layer);
  };
  for (const Field& ingredient : ingredients.Items()) add(ingredient, ingredient["picture"]);
  // A second pass puts every "over" picture above all the plain ones. A bun with a lid and a patty
  // stack as bun, patty, lid, and the lid carries the bun's id, so it comes with the bun.
  for (const Field& ingredient : ingredients.Items()) {
    if (ingredient["over"].Exists()) add(ingredient, ingredient["over"]);
  }
  return layers;
}

FoodBase ReadDish(const Field& field, const std::vector<FoodBase::Layer>& layers) {
  FoodBase dish;
  for (const Field& ingredient : field.Items()) {
    const int id = ingredient.As<int>();
    if (std::ranges::count(layers, id, &FoodBase::Layer::ingredientId) == 0) {
      ingredient.Fail(fmt::format("unknown ingredient {}", id));
    }
    dish.ingredientIds.push_back(id);
  }
  if (dish.Size() < 1 || dish.Size() > kLargestDishSize) {
    field.Fail(fmt::format("expected 1 to {} ingredients", kLargestDishSize));
  }
  // Ingredients 1, 10 and 100 give dish 111, in whatever order they are listed.
  dish.foodId = std::reduce(dish.ingredientIds.begin(), dish.ingredientIds.end());
  // Going through the kitchen's layers, not the dish's ingredients, keeps the stacking order the
  // same in every dish. An ingredient listed twice counts twice in the id but is drawn once.
  for (const FoodBase::Layer& layer : layers) {
    if (std::ranges::count(dish.ingredientIds, layer.ingredientId) > 0) dish.layers.push_back(layer);
  }
  return dish;
}

bool IsMadeByWaterMachine(int foodId, const Field& stations) {
  return std::ranges::any_of(stations.Items(), [foodId](const Field& station) {
    // The defaults let stations without a type or a foodId pass as no match instead of failing.
    return station["type"].Or("") == "WaterMachine" && station["foodId"].Or(0) == foodId;
  });
}

TutorialCustomer ReadCustomer(const Field& field, const DiningData& data) {
  TutorialCustomer customer;
  customer.seat = field["seat"].As<int>();
  if (customer.seat < 0 || customer.seat >= std::ssize(data.seats)) field["seat"].Fail("no such seat");
  // Works because AddTutorial adds each customer before it reads the next.
  if (std::ranges::count(data.tutorialCustomers, customer.seat, &TutorialCustomer::seat) > 0) {
    field["seat"].Fail("the seat is taken");
  }
  for (const Field& order : field["orders"].Items()) {
    customer.orders.push_back(order.As<int>());
    if (data.FindDish(customer.orders.back()) == nullptr) {
      order.Fail(fmt::format("unknown dish {}", customer.orders.back()));
    }
  }
  if (customer.orders.empty() || std::ssize(customer.orders) > kMostDishesPerOrder) {
    field["orders"].Fail(fmt::format("expected 1 to {} dishes", kMostDishesPerOrder));
  }
  customer.waitTimePercent = field["waitTimePercent"].Or(1.f);
  customer.isLate = field["late"].Or(false);
  // Late customers come in by the door unless the file says otherwise; the others start near their
  // seat by default.
  customer.byDoor = field["byDoor"].Or(customer.isLate);
  return customer;
}

}  // namespace

// At level 2, "bun{food}" becomes "bun2".
std::string FoodBase::Layer::PictureAt(int level) const { return Replaced(picture, "{food}", std::to_string(level)); }

DiningData DiningData::Load(const std::string& sceneName) { return Load(KitchenFile::Read(sceneName)); }

DiningData DiningData::Load(const KitchenFile& file) {
  DiningData data = Parse(file.kitchen);
  // The kitchen must be parsed first, since ReadCustomer looks up its seats and dishes.
  if (file.IsTutorial()) data.AddTutorial(file.scene);
  return data;
}

DiningData DiningData::Parse(const Field& kitchen) {
  DiningData data;
  data.art = kitchen["art"].As<std::string>();
  for (const char* picture : {"/room/back", "/room/counter"}) {
    if (!Pictures::Instance().Has(data.art + picture)) kitchen["art"].Fail("no picture " + data.art + picture);
  }
  data.isEvent = kitchen["event"].Or(false);
  data.seats = kitchen["seats"].ListOf<float>();
  if (data.seats.empty()) kitchen["seats"].Fail("expected at least one seat");

  const auto layers = ReadLayers(kitchen["ingredients"], data.art);
  const auto addDishes = [&](const Field& list, bool isOrdered) {
    for (const Field& field : list.Items()) {
      FoodBase dish = ReadDish(field, layers);
      // Ingredients 1 + 4 and 2 + 3 both make 5, and FindDish could only ever return the first.
      // Ordered and unfinished dishes share one list, so they may not clash with each other
      // either.
      if (data.FindDish(dish.foodId) != nullptr) field.Fail(fmt::format("another dish adds up to {}", dish.foodId));
      dish.isOrdered = isOrdered;
      dish.isCoffee = IsMadeByWaterMachine(dish.foodId, kitchen["stations"]);
      data.dishes.push_back(std::move(dish));
    }
  };
  addDishes(kitchen["dishes"], true);
  // Checked before the unfinished dishes are added, so that those alone cannot satisfy it.
  if (data.dishes.empty()) kitchen["dishes"].Fail("expected at least one dish");
  addDishes(kitchen["unfinished"], false);
  return data;
}

void DiningData::AddTutorial(const Field& tutorial) {
  isTut = true;
  for (const Field& customer : tutorial["customers"].Items())
    tutorialCustomers.push_back(ReadCustomer(customer, *this));
}

const FoodBase* DiningData::FindDish(int foodId) const {
  const auto found = std::ranges::find(dishes, foodId, &FoodBase::foodId);
  // The pointer leads into the dishes vector, so it holds only until that vector changes or goes
  // away.
  return found == dishes.end() ? nullptr : &*found;
}

}  // namespace dravola
