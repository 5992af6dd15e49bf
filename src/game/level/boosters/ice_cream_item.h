// The ice creams of a level. Nobody taps them: one flies to any customer whose patience falls below half.
#pragma once

#include "engine/scene/node.h"

namespace dravola {

class CustomerController;

class IceCreamItem : public Node {
 public:
  // In a tutorial scene none is ever used.
  explicit IceCreamItem(bool isTut);

  // Uses one if it can, and answers whether it did.
  bool CanUseIceCreamToCustomer(CustomerController& customer);

 private:
  Routine Treat(Handle<CustomerController> customer);

  bool isTut;
};

}  // namespace dravola
