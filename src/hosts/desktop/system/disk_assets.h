// The assets folder, found from the running program's own place, in the build folder or once installed.
#pragma once

#include <map>

#include "engine/core/assets.h"

namespace dravola {

class DiskAssets : public Assets {
 public:
  // `extra` files, by path, are seen in place of the folder's. Throws std::runtime_error when there is no folder.
  explicit DiskAssets(std::map<std::string, std::string> extra = {});

  std::string PathOf(const std::string& path) const { return folder + "/" + path; }

  std::optional<std::string> Read(const std::string& path) const override;
  std::vector<std::string> List(const std::string& subfolder) const override;

 private:
  std::string folder;
  std::map<std::string, std::string> extra;
};

}  // namespace dravola
