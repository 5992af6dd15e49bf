// Stands in for the consent service: a form that is asked once, and whose answer stays on this device.
#pragma once

#include "engine/scene/node.h"
#include "platform/consent.h"

namespace dravola {

class LocalConsent : public Node, public Consent {
 public:
  void UpdateInformation(const ConsentRequest& request, Completion onUpdated) override;
  void ShowFormIfRequired(Completion onDismissed) override;
  bool CanRequestAds() const override;

  // Without this, the form is required only under the debug geography.
  bool asksEveryone = true;
  // For tests.
  std::optional<std::string> updateError;
  std::optional<std::string> formError;

 private:
  bool consentApplies = false;
};

}  // namespace dravola
