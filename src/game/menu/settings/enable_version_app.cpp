/*
 * Sends the paying class as text under paying_type when the label starts, then shows the app's
 * version with PayingType directly behind it, a separate value read from DataController.
 */
#include "game/menu/settings/enable_version_app.h"

#include "game/foundation/player/data_controller.h"
#include "game/foundation/player/player_classify_controller.h"
#include "game/online/backend/api_controller.h"
#include "platform/device.h"

namespace dravola {

void EnableVersionApp::Start() {
  const int payingClass = PlayerClassifyController::Instance().GetPlayerClassifyLevel();
  APIController::Instance().SetProperty("paying_type", std::to_string(payingClass));
  SetText("Ver " + Device::Instance().AppVersion() + DataController::Instance().PayingType());
}

}  // namespace dravola
