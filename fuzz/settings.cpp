// The settings file, read at start. Whatever is read must be written back in a form that reads the same.
#include "platform/settings.h"

#include <nlohmann/json.hpp>

#include "support.h"

using namespace dravola;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Silence();
  fuzz::MemoryFiles files;
  files.files["settings.json"] = std::string(fuzz::TextOf(data, size));
  std::string written;
  {
    Settings settings(files);
    const Json read = settings.ToJson();
    if (!files.Has("settings.json") && !read.empty()) fuzz::Fail("a file set aside left settings behind");
    // A change that is undone makes the store write itself out whole, as it was.
    constexpr auto kTouched = "fuzz.touched";
    if (settings.HasKey(kTouched)) return 0;
    settings.SetInt(kTouched, 1);
    settings.DeleteKey(kTouched);
    settings.Flush();
    written = files.Read("settings.json").value_or("");
    if (!files.Has("settings.json")) fuzz::Fail("the settings were not written");
    if (settings.ToJson() != read) fuzz::Fail("a change that was undone changed the settings");
  }
  Settings reread(files);
  if (!files.Has("settings.json")) fuzz::Fail("the written settings were set aside: " + written);
  if (DumpJson(reread.ToJson()) != written) fuzz::Fail("the settings read back differ: " + written);
  return 0;
}
