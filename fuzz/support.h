// What the fuzz targets share: a data folder in memory, the assets of the source tree, and a silent log.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/assets.h"
#include "platform/files.h"

namespace dravola::fuzz {

class MemoryFiles : public Files {
 public:
  bool Has(const std::string& name) const override { return files.contains(name); }
  std::optional<std::string> Read(const std::string& name) const override;
  std::optional<std::size_t> SizeOf(const std::string& name) const override {
    const auto found = files.find(name);
    return found == files.end() ? std::nullopt : std::optional(found->second.size());
  }
  std::optional<std::string> ReadOutside(const std::string& path) const override { return Read(path); }
  bool Write(const std::string& name, std::string_view bytes) override;
  void Remove(const std::string& name) override { files.erase(name); }
  bool SetAside(const std::string& name) override;
  std::vector<std::string> List(const std::string& folder) const override;

  std::map<std::string, std::string> files;
};

class SourceAssets : public Assets {
 public:
  std::optional<std::string> Read(const std::string& path) const override;
  std::vector<std::string> List(const std::string& folder) const override;
};

inline std::string_view TextOf(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// Keeps the log from the terminal, where it would slow every run.
void Silence();

// Stops the run, which libFuzzer reports as a crash with the input that caused it.
[[noreturn]] void Fail(std::string_view what);

}  // namespace dravola::fuzz
