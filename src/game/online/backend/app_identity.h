// How this copy of the game names itself to the back end and to the campaign server.
#pragma once

#include <string>

namespace dravola {

std::string AppId();
// 1 on Android, 2 anywhere else.
int OsNumber();

}  // namespace dravola
