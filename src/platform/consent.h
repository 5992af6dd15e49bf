// The service that asks for the player's consent to personalised adverts. It completes on the main thread.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/singleton.h"

namespace dravola {

struct ConsentRequest {
  bool underAgeOfConsent = false;
  // For trying the form out: these devices are treated as if they were in the European Economic Area.
  bool debugEeaGeography = false;
  std::vector<std::string> testDeviceIds{};
};

class Consent : public Singleton<Consent> {
 public:
  using Completion = std::function<void(const std::optional<std::string>& error)>;

  virtual ~Consent() = default;

  virtual void UpdateInformation(const ConsentRequest& request, Completion onUpdated) = 0;
  // Completes when the form is dismissed, or when it turns out that none is needed.
  virtual void ShowFormIfRequired(Completion onDismissed) = 0;
  virtual bool CanRequestAds() const = 0;
};

}  // namespace dravola
