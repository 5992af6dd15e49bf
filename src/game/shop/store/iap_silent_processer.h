// Grants every paid purchase exactly once, whether or not a panel is there to show it.
//
// A purchase stays pending with the store until its grant is saved, so a game that is killed earlier grants it at
// the next start. One that is killed between the save and the store's Finish must not grant it again: before a
// grant, the transaction and the record's total of money spent are noted in the settings, and a record whose total
// has since grown already holds the grant.
#pragma once

#include "engine/scene/service.h"
#include "game/wallet/reward.h"
#include "platform/store.h"

namespace dravola {

class IAPSilentProcesser : public Service<IAPSilentProcesser> {
 public:
  IAPSilentProcesser();

  // The player's record is loaded: grants what has been waiting, and from now on each purchase as it completes.
  void BeginProcessing();

  // With the product and what it gave, in the frame that gave it.
  Signal<const std::string&, const Reward&> granted;

 private:
  void ProcessPending();
  // False when the record could not be saved, which leaves the purchase pending.
  bool ProcessPurchase(const Purchase& purchase);

  bool canProcessIAP = false;
};

}  // namespace dravola
