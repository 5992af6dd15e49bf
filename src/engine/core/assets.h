// The read-only files that ship with the game, by their path under the assets folder.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/field.h"
#include "engine/core/singleton.h"

namespace dravola {

class Assets : public Singleton<Assets> {
 public:
  virtual ~Assets() = default;

  virtual std::optional<std::string> Read(const std::string& path) const = 0;
  // The names of the files directly in `folder`, without their extensions, sorted.
  virtual std::vector<std::string> List(const std::string& folder) const = 0;

  // Throws DataError when the file is missing or malformed.
  Field ReadData(const std::string& path) const;

  // Notes a picture, text, glyph or clip that was asked for and is not there. The game goes on without it.
  void ReportMissing(std::string_view kind, std::string_view name);
  const std::set<std::string>& Missing() const { return missing; }

 private:
  std::set<std::string> missing;
};

}  // namespace dravola
