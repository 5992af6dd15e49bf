// A temporary folder that is removed, with all it holds, when it goes out of scope.
#pragma once

#include <string>

namespace dravola {

class ScratchFolder {
 public:
  ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  ~ScratchFolder();

  std::string operator/(const std::string& name) const { return path + "/" + name; }

 private:
  std::string path;
};

}  // namespace dravola
