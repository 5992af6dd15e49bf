// The ids of all that can be owned or won. Stock, packs and reward lists hold them as plain numbers.
#pragma once

namespace dravola {

// Boosters and rescue items.
struct ItemType {
  static constexpr int Anti_OverCook = 100000;
  static constexpr int Add_Customers = 100100;
  static constexpr int Add_Seconds = 100200;
  static constexpr int Second_Chance = 100300;
  static constexpr int Pudding = 101000;
  static constexpr int IceCream = 102000;
  static constexpr int Double_Coin = 110000;
  static constexpr int Instant_Cook = 120000;
  static constexpr int AutoServe = 130000;
};

// What a reward list may hold beside items.
struct RewardId {
  static constexpr int Gold = 100400;
  static constexpr int Ruby = 100500;
  static constexpr int UnlimitedEnergy = 100600;  // in minutes
  static constexpr int EnergyCap = 121212;
  static constexpr int CustomerSkin = 310000;
};

// One line of a reward list.
struct Items {
  int itemId = 0;
  int itemQuantity = 0;

  bool operator==(const Items&) const = default;
};

}  // namespace dravola
