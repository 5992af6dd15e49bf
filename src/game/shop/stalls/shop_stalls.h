// The shop's three stalls, and what other areas may add to them.
#pragma once

#include "engine/core/signal.h"
#include "engine/scene/service.h"
#include "engine/widgets/scroll_view.h"
#include "game/ui/button.h"

namespace dravola {

enum class ShopTab { Packages = 1, Boosters = 2, Rubies = 3 };

// Which shop a card is sold in.
enum class ShopKind { Menu, Level, LevelMini };

// A row of cards that scrolls sideways, four whole cards at a time in view. An arrow stands at each end that has
// more beyond it, and a tap on it turns the row by three cards. A card that is hidden gives up its place.
class Shelf : public Node {
 public:
  static constexpr Vec2 kCardSize{340, 560};
  static constexpr float kGap = 20;
  static constexpr std::size_t kCardsInView = 4;

  explicit Shelf(std::string name);

  template <class Card, class... Args>
  Card& AddCard(Args&&... args) {
    Card& card = view.Content().Add<Card>(std::forward<Args>(args)...);
    Arrange();
    return card;
  }

  void ScrollTo(const Node& card) { view.SetOffset(view.OffsetToCentre(card.position.x)); }
  const ScrollView& View() const { return view; }

 private:
  void OnEnable() override;
  void Update() override;
  // Lays the cards out, and shows the arrows that lead somewhere.
  void Arrange();
  // By whole cards, -1 towards the first and 1 towards the last.
  void Turn(int direction);

  ScrollView& view;
  RoundButton& back;
  RoundButton& forth;
};

class ShopStalls : public Service<ShopStalls> {
 public:
  // A stall of the menu's shop is being stocked. Cards added now come first.
  Signal<ShopTab, Shelf&> stallBuilding;
  // A booster that has just been unlocked is free: with its buy button and its id.
  Signal<Button&, int> freeBoosterHintDue;
};

}  // namespace dravola
