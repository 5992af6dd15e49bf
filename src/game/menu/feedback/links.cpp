/*
 * Opens outside addresses through one helper, which looks the address up by its setting and puts
 * optional text before and after it.
 */
#include "game/menu/feedback/links.h"

#include "engine/core/log.h"
#include "game/foundation/player/data_controller.h"
#include "platform/deployment.h"
#include "platform/device.h"
#include "platform/http.h"

namespace dravola {
namespace {

constexpr char kSubject[] = "Dazozod Dravola Feedback_id_";
// Already percent-encoded, so it goes into the address as it stands; only the subject passes
// through PercentEncode.
constexpr char kBody[] = "Your%20feedback%20here:";

void Open(const std::string& setting, std::string_view before = {}, std::string_view after = {}) {
  const std::string address = Deployment::Instance().Get(setting);
  if (address.empty()) return log::Warning("The link leads nowhere: {} is not set", setting);
  Device::Instance().OpenUrl(fmt::format("{}{}{}", before, address, after));
}

}  // namespace

void OpenStorePage() { Open("store.url"); }
void OpenPrivacyPage() { Open("privacy.url"); }
void OpenSubscribePage() { Open("subscribe.url"); }

void OpenSupportMail(const std::vector<std::string>& details) {
  std::string subject = kSubject + DataController::Instance().GetGameData().userID;
  // User id 42 with the details "a" and "b" makes the subject end in "id_42_a_b".
  for (const std::string& detail : details) subject += "_" + detail;
  Open("support.address", "mailto:", fmt::format("?subject={}&body={}", PercentEncode(subject), kBody));
}

}  // namespace dravola
