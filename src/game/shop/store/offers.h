// All that each product gives. It is known apart from any panel, so that a purchase is granted whole even when its
// panel is gone. An area registers its offers when the game is wired:
//
//   Offers::Instance().Register(ProductId(product::kGoldPass), {.boughtKeys = {"ep_BuyPack"}});
//
// A product that nobody registers gives its row of the built-in pack table.
#pragma once

#include <map>

#include "engine/scene/service.h"
#include "game/wallet/reward.h"

namespace dravola {

struct Offer {
  // In place of the product's own row.
  std::function<Reward()> contents{};
  bool removesAds = false;
  // Stored settings that become 1.
  std::vector<std::string> boughtKeys{};
  // Any other change to the player's record. It must not save.
  std::function<void()> changeRecord{};
  // Analytics, once it is granted.
  std::function<void(const Reward&)> report{};
};

class Offers : public Service<Offers> {
 public:
  void Register(const std::string& productId, Offer offer) { offers[productId] = std::move(offer); }

  const Offer& Of(const std::string& productId) const;
  Reward ContentsOf(const std::string& productId) const;

 private:
  std::map<std::string, Offer> offers;
};

// The remote switch that moves some offers to products of their own.
bool IsNewPriceList();

// Reports the rubies of a purchase as earned, when it has any.
void ReportBoughtRubies(const Reward& contents);

}  // namespace dravola
