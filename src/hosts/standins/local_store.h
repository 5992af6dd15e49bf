// Stands in for the app store. It sells the priced rows of the built-in pack table through a sheet that takes no
// money, and keeps its pending purchases in a file.
#pragma once

#include <map>

#include "engine/scene/node.h"
#include "platform/store.h"

namespace dravola {

class LocalStore : public Node, public Store {
 public:
  LocalStore();

  std::optional<StoreProduct> FindProduct(const std::string& productId) const override;
  void Buy(const std::string& productId) override;
  std::vector<Purchase> Pending() const override { return pending; }
  void Finish(const std::string& transactionId) override;

  // For tests: what goes wrong after "Buy", and how long the news of a payment takes to reach the game.
  std::optional<PurchaseFailure> failure;
  float completionSeconds = 0.3f;

 private:
  void Pay(const std::string& productId);
  void ReadLedger();
  bool WriteLedger() const;

  std::map<std::string, float> prices;
  std::vector<Purchase> pending;
  int purchasesMade = 0;
};

}  // namespace dravola
