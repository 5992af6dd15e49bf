// The app store. A purchase that has been paid for stays pending, across restarts, until the game finishes it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/core/singleton.h"

namespace dravola {

struct StoreProduct {
  float price = 0;
  // In the player's currency, ready to show.
  std::string priceText;
};

struct Purchase {
  std::string transactionId;
  std::string productId;
  float price = 0;
};

enum class PurchaseFailure { UserCancelled, PaymentDeclined, ProductUnavailable, StoreUnreachable };

class Store : public Singleton<Store> {
 public:
  virtual ~Store() = default;

  // Nothing for a product that is not in the catalogue.
  virtual std::optional<StoreProduct> FindProduct(const std::string& productId) const = 0;
  // Ends in one of the two signals, however much later.
  virtual void Buy(const std::string& productId) = 0;
  // Oldest first.
  virtual std::vector<Purchase> Pending() const = 0;
  virtual void Finish(const std::string& transactionId) = 0;

  Signal<const Purchase&> purchaseCompleted;
  Signal<PurchaseFailure> purchaseFailed;
};

}  // namespace dravola
