// The coins, hearts and dishes that fly from where they were earned to the goal icon. They are only for show: what
// they stand for has been counted already.
#pragma once

#include <functional>

#include "engine/core/singleton.h"
#include "engine/draw/image.h"
#include "game/dining/pool.h"

namespace dravola {

class Prop : public Node {
 public:
  enum class Kind { Coin, Heart, Dish };

  explicit Prop(Kind kind);

  // With no target it stays for a second, and `action` is never called.
  void Init(Vec2 place, const Node* target, std::function<void()> action);

  const Kind kind;

 private:
  Routine IMove(Vec2 end, std::function<void()> action);
  Routine Linger();

  Image& icon;
};

class PropFactory : public Node, public Singleton<PropFactory> {
 public:
  // Places are on the canvas, and `action` runs on arrival.
  void SpawnCoin(int value, Vec2 place, const Node* target, std::function<void()> action);
  void SpawnHeart(Vec2 place, const Node* target, std::function<void()> action);
  void SpawnDish(Vec2 place, const Node* target, std::function<void()> action);

  void Dispose(Prop& prop) { pool.Put(static_cast<int>(prop.kind), prop); }

 private:
  Prop& Spawn(Prop::Kind kind);

  Pool<Prop> pool{*this};
};

}  // namespace dravola
