// A booster that can be taken into the next level. Choosing it spends nothing: Play does.
#pragma once

#include <array>

#include "engine/core/signal.h"
#include "game/foundation/catalogue/item_type.h"
#include "game/ui/button.h"

namespace dravola {

inline constexpr std::array kLevelBoosters{ItemType::Anti_OverCook, ItemType::Double_Coin, ItemType::Instant_Cook,
                                           ItemType::AutoServe};

class ItemBtnController : public Button {
 public:
  explicit ItemBtnController(int itemId);

  // Chooses it or puts it back. With none in stock it asks for the shop.
  void OnClick();
  void OnSelectLevelChange();
  // Points at it until the next press, if it is the recommended one.
  void ShowHelperHandTutorial();

  const int itemId;
  // Raised after the shop has been asked for.
  Signal<> onClickBuy;

 private:
  void OnEnable() override;
  Routine KeepFresh();
  void Refresh();

  Image& plate;
  Image& boosterImage;
  Image& badge;
  Label& itemCount;
  Image& mark;
  Image& recommendTag;
  Image& helperHand;
  // Chosen by a tap on this button since it was last shown. A level change puts back only those, and leaves what a
  // free offer chose.
  bool isActive = false;
};

}  // namespace dravola
