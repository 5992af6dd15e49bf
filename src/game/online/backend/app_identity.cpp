/*
 * Reads the app id from the deployment settings and matches the operating system's name whatever
 * its letter case.
 */
#include "game/online/backend/app_identity.h"

#include "game/online/analytics/level_label.h"
#include "platform/deployment.h"
#include "platform/device.h"

namespace dravola {

std::string AppId() { return Deployment::Instance().Get("app.id"); }

int OsNumber() { return LowerCase(Device::Instance().OperatingSystem()) == "android" ? 1 : 2; }

}  // namespace dravola
