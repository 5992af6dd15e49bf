#include "driver/scratch_folder.h"

#include <cstdlib>
#include <filesystem>

namespace dravola {

namespace fs = std::filesystem;

// In memory where the system offers that: a run saves thousands of times, and flushes each.
ScratchFolder::ScratchFolder()
    : path((fs::is_directory("/dev/shm") ? "/dev/shm" : fs::temp_directory_path()) / "dravola-XXXXXX") {
  if (mkdtemp(path.data()) == nullptr) throw std::runtime_error("Could not create " + path);
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  fs::remove_all(path, ignored);
}

}  // namespace dravola
