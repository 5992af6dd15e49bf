// The player's data folder. Names are relative to it, with "/" between folders; one that would lead out of it
// is refused.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/singleton.h"

namespace dravola {

class Files : public Singleton<Files> {
 public:
  virtual ~Files() = default;

  virtual bool Has(const std::string& name) const = 0;
  // Nothing when the file is missing or cannot be read.
  virtual std::optional<std::string> Read(const std::string& name) const = 0;
  // In bytes; nothing when the file is missing.
  virtual std::optional<std::size_t> SizeOf(const std::string& name) const = 0;
  // The same for a file anywhere on the disk. Only for a path that the deployment names.
  virtual std::optional<std::string> ReadOutside(const std::string& path) const = 0;
  // Whenever the game is killed, the file holds the old bytes or the new. A failure is logged, leaves the old
  // file, and answers false.
  virtual bool Write(const std::string& name, std::string_view bytes) = 0;
  virtual void Remove(const std::string& name) = 0;
  // Keeps a damaged file as "<name>.bad", never replacing an earlier one, and logs where it is.
  virtual bool SetAside(const std::string& name) = 0;
  // The files directly in `folder`; "" is the data folder itself.
  virtual std::vector<std::string> List(const std::string& folder) const = 0;
};

}  // namespace dravola
