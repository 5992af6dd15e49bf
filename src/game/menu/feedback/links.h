// The ways out of the game, to the addresses in the deployment settings. One that is not set only logs why.
#pragma once

#include <string>
#include <vector>

namespace dravola {

void OpenStorePage();
void OpenPrivacyPage();
void OpenSubscribePage();
// A new mail to support. Its subject carries the player's user id, and then the `details`.
void OpenSupportMail(const std::vector<std::string>& details = {});

}  // namespace dravola
