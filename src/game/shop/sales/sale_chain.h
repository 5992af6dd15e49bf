// Which sale pack is on offer. Each payer class from 1 to 4 has two slots. A slot offers its regular pack and then,
// unless something of it has been bought, the same at two ever lower prices. The chain repeats after a cycle.
#pragma once

#include <optional>
#include <string>

namespace dravola {

struct SalePack {
  int slot = 0;      // 0 to 7
  int discount = 0;  // 0 is the regular pack

  static SalePack FirstOf(int payerClass) { return {2 * payerClass - 2, 0}; }

  // The product that is sold and the one whose price is struck through, on the price list in force.
  std::string PackId() const;
  std::string OldPackId() const;
  // The UTC stamp at which its latest window ends.
  double WindowEnd() const;

  bool operator==(const SalePack&) const = default;
};

float GetPackCycleTime(int payerClass);

// Walks the chain, and opens the window of each pack it comes to that has had none in this cycle.
std::optional<SalePack> ChooseActivePack(int payerClass);

void RegisterSaleOffers();

}  // namespace dravola
