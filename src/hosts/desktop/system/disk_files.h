// A folder on the disk, behind the Files interface.
#pragma once

#include "engine/core/claims.h"
#include "platform/files.h"

namespace dravola {

// Writes to a temporary file beside `path`, flushes it and renames it. Logs a failure and answers false.
bool WriteFileAtomically(const std::string& path, std::string_view bytes);
std::optional<std::string> ReadWholeFile(const std::string& path);
// The names of the regular files directly in `folder`, sorted.
std::vector<std::string> FileNamesIn(const std::string& folder);

// The user's data folder for this game, by the XDG rules.
std::string DefaultDataFolder();

class DiskFiles : public Files {
 public:
  // Creates the folder and holds it: throws std::runtime_error when another running game already does.
  explicit DiskFiles(std::string folder);
  ~DiskFiles() override;

  const std::string& Folder() const { return folder; }

  bool Has(const std::string& name) const override;
  std::optional<std::string> Read(const std::string& name) const override;
  std::optional<std::size_t> SizeOf(const std::string& name) const override;
  std::optional<std::string> ReadOutside(const std::string& path) const override { return ReadWholeFile(path); }
  bool Write(const std::string& name, std::string_view bytes) override;
  void Remove(const std::string& name) override;
  bool SetAside(const std::string& name) override;
  std::vector<std::string> List(const std::string& subfolder) const override;

 private:
  std::optional<std::string> PathOf(const std::string& name) const;

  std::string folder;
  int lock;
  // Taken back, the folder is let go of, as it is when the process ends.
  claims::Number claim;
};

}  // namespace dravola
