// Spending and buying boosters during a level, and the badge that shows how many are left.
#pragma once

#include <array>

#include "engine/draw/image.h"
#include "engine/text/label.h"
#include "game/foundation/catalogue/item_type.h"

namespace dravola {

// Those that stay in force until the level ends, once they are switched on.
inline constexpr std::array kLevelLongBoosters{ItemType::Anti_OverCook, ItemType::Double_Coin, ItemType::Instant_Cook,
                                               ItemType::AutoServe};

int BoosterStock(int itemId);
// Takes one from the stock, and saves.
void SpendBooster(int itemId);
// Tells analytics that the booster is used in the current level.
void ReportBooster(int itemId);

// In rubies, during a level.
int BoosterUnitPrice(int itemId);
// False, with nothing changed, when the player has too few rubies. It does not save.
bool BuyBooster(int itemId, int amount, int price);

// It follows the stock by itself.
class StockBadge : public Node {
 public:
  enum class WhenEmpty { Zero, Plus };

  StockBadge(int itemId, WhenEmpty whenEmpty);

 private:
  void Update() override;

  int itemId;
  WhenEmpty whenEmpty;
  Image& badge;
  Label& itemQuantity;
  Image& plusSign;
};

// The look of the boosters at the level's left edge: the picture on a medal, and the badge, which is returned.
inline constexpr float kSideBoosterSize = 112;
StockBadge& DressSideBooster(Node& holder, int itemId, StockBadge::WhenEmpty whenEmpty);

}  // namespace dravola
