// The script language of dravola-drive (docs/tools.md): one command a line, one line of JSON for each.
#pragma once

#include <string>

namespace dravola {

class Driver;

std::string RunCommand(Driver& driver, const std::string& line);

}  // namespace dravola
