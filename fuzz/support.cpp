/*
 * Backs the fuzz targets with files held in a map, so that what is written through them stays off
 * the disk, and with read access to the assets under DRAVOLA_ASSETS. A missing file reads as
 * nullopt and a missing folder lists as empty, while Fail ends the process on the spot.
 */
#include "support.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/log.h"

namespace dravola::fuzz {

std::optional<std::string> MemoryFiles::Read(const std::string& name) const {
  const auto found = files.find(name);
  return found == files.end() ? std::nullopt : std::optional(found->second);
}

bool MemoryFiles::Write(const std::string& name, std::string_view bytes) {
  files[name] = std::string(bytes);
  return true;
}

bool MemoryFiles::SetAside(const std::string& name) {
  const auto found = files.find(name);
  if (found == files.end()) return false;
  // An earlier .bad copy is kept: try_emplace does not overwrite it, and the newer bytes go with
  // the erase.
  files.try_emplace(name + ".bad", found->second);
  files.erase(found);
  return true;
}

std::vector<std::string> MemoryFiles::List(const std::string& folder) const {
  std::vector<std::string> names;
  for (const auto& [name, bytes] : files) {
    // A named folder is listed to any depth: "a" matches a/b/c but not ab/c. The empty name gives
    // only names without a slash.
    if (folder.empty() ? name.find('/') == std::string::npos : name.starts_with(folder + "/")) names.push_back(name);
  }
  return names;
}

std::optional<std::string> SourceAssets::Read(const std::string& path) const {
  std::ifstream file(std::filesystem::path(DRAVOLA_ASSETS) / path, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

std::vector<std::string> SourceAssets::List(const std::string& folder) const {
  std::vector<std::string> names;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(DRAVOLA_ASSETS) / folder, error)) {
    names.push_back(entry.path().stem());
  }
  // Directory order is unspecified, and sorting keeps runs repeatable.
  std::ranges::sort(names);
  return names;
}

void Silence() {
  log::Redirect([](log::Level, std::string_view) {});
}

void Fail(std::string_view what) {
  // A string_view need not end in a null, so its length is passed.
  std::fprintf(stderr, "%.*s\n", static_cast<int>(what.size()), what.data());
  std::abort();
}

}  // namespace dravola::fuzz
