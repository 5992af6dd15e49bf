// The picture of an ordered dish on a customer's board, and the factory that pools them.
#pragma once

#include "engine/core/singleton.h"
#include "game/dining/dining_data.h"
#include "game/dining/pool.h"

namespace dravola {

class DishPicture;

class Product : public Node {
 public:
  static constexpr float kOriginScale = 0.7f;

  explicit Product(const FoodBase& foodBase);

  int FoodId() const { return foodBase.foodId; }
  // The number of ingredients.
  int Type() const { return foodBase.Size(); }

  // Moves to another slot, and glides there.
  void SetParent(Node& slot);
  void PlayAppear();
  void Dispose();

  const FoodBase& foodBase;

 private:
  DishPicture& picture;
};

class ProductFactory : public Node, public Singleton<ProductFactory> {
 public:
  explicit ProductFactory(bool isEvent) : isEvent(isEvent) {}

  // `originPos` is on the canvas, and `id` is one of the restaurant's dishes.
  Product& SpawnProductById(int id, Vec2 originPos, Node& parent);
  void DisposeProduct(Product& product) { productsPool.Put(product.FoodId(), product); }

  // The dishes of `type` ingredients that may be ordered in the level being played.
  std::vector<int> GetProductByType(int type) const;
  bool IsProductUnlock(const FoodBase& dish) const;

 private:
  bool isEvent;
  Pool<Product> productsPool{*this};
};

}  // namespace dravola
