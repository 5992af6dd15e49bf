#include "engine/core/claims.h"

#include <iterator>
#include <map>

namespace dravola::claims {
namespace {

struct Ledger {
  Number next = 0;
  std::map<Number, std::function<void()>> standing;
};

// Never destroyed, so that an object that ends after the statics may still drop its claim.
Ledger& TheLedger() {
  static auto* ledger = new Ledger;
  return *ledger;
}

}  // namespace

Number Make(std::function<void()> takeBack) {
  Ledger& ledger = TheLedger();
  ledger.standing.emplace(ledger.next, std::move(takeBack));
  return ledger.next++;
}

void Drop(Number claim) { TheLedger().standing.erase(claim); }

Number Next() { return TheLedger().next; }

void TakeBackFrom(Number first) {
  auto& standing = TheLedger().standing;
  while (!standing.empty() && standing.rbegin()->first >= first) {
    const auto last = std::prev(standing.end());
    const std::function<void()> takeBack = std::move(last->second);
    standing.erase(last);
    takeBack();
  }
}

}  // namespace dravola::claims
