/*
 * Asks the consent service for fresh information and, if that succeeds, lets it show its form
 * while time stands at scale 0. An error at either step ends the flow with a log line; it is not
 * tried again here.
 */
#include "game/online/adverts/ump_manager.h"

#include "engine/core/log.h"
#include "game/foundation/numbers.h"
#include "game/foundation/remote/small_records.h"
#include "platform/consent.h"
#include "platform/deployment.h"

namespace dravola {
namespace {

using Error = std::optional<std::string>;

ConsentRequest BuildRequest() {
  ConsentRequest request;
  if (Deployment::Instance().Get("consent.debug") != "1") return request;
  request.debugEeaGeography = true;
  const std::string devices = Deployment::Instance().Get("consent.test_devices");
  // Empty entries are passed over, so "a,,b" names two test devices.
  for (const std::string_view id : Split(devices, ',')) {
    if (!id.empty()) request.testDeviceIds.emplace_back(id);
  }
  return request;
}

void LogDone(const Error& error) { log::Info("The consent flow is done{}", error ? ": " + *error : ""); }

}  // namespace

void UMPManager::RequestAds() {
  if (ConfigCMPDataController::Instance().GetTypeOfCMP() == 0) return;
  Consent::Instance().UpdateInformation(BuildRequest(),
                                        Guard([this](const Error& error) { error ? LogDone(error) : ShowForm(); }));
}

void UMPManager::ShowForm() {
  Time::SetScale(0);
  Consent::Instance().ShowFormIfRequired(Guard([](const Error& error) {
    // Comes before the test of the outcome, so that the game moves again after an error too.
    Time::SetScale(1);
    if (error || Consent::Instance().CanRequestAds()) LogDone(error);
  }));
}

}  // namespace dravola
