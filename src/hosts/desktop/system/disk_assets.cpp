/*
 * Finds the assets folder once, at construction, and then serves files from it with the `extra`
 * entries laid over them. Read and List both consult `extra`, so an entry there can replace a file
 * or add a new one.
 */
#include "hosts/desktop/system/disk_assets.h"

#include <filesystem>

#include "hosts/desktop/system/disk_files.h"

namespace dravola {

namespace fs = std::filesystem;

DiskAssets::DiskAssets(std::map<std::string, std::string> extra) : extra(std::move(extra)) {
  // The running program's link is followed rather than the working directory, so the game can be
  // started from anywhere. A program in /usr/bin looks in /usr/bin/assets first, then in
  // /usr/share/dravola.
  const fs::path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
  for (const fs::path& candidate : {programFolder / "assets", programFolder.parent_path() / "share/dravola"}) {
    if (folder.empty() && fs::exists(candidate / "art/index.json")) folder = candidate;
  }
  if (folder.empty()) throw std::runtime_error("The game's assets are not found near " + programFolder.string());
}

std::optional<std::string> DiskAssets::Read(const std::string& path) const {
  const auto found = extra.find(path);
  return found != extra.end() ? found->second : ReadWholeFile(PathOf(path));
}

std::vector<std::string> DiskAssets::List(const std::string& subfolder) const {
  // The set sorts the names and merges a file with the extra that replaces it. Names lose their
  // folder and extension: "art/index.json" is listed as "index" under "art".
  std::set<std::string> names;
  for (const std::string& file : FileNamesIn(PathOf(subfolder))) names.insert(fs::path(file).stem());
  for (const auto& [path, content] : extra) {
    if (fs::path(path).parent_path() == subfolder) names.insert(fs::path(path).stem());
  }
  return {names.begin(), names.end()};
}

}  // namespace dravola
