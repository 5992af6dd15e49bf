// Every `type` that a kitchen file may name, and how it is made.
#pragma once

#include "game/kitchen/station_entry.h"

namespace dravola {

struct StationType {
  std::string_view name;
  IdFields ids;
  std::function<std::unique_ptr<Station>(const StationEntry&)> make;
};

// Throws DataError for a name that is not listed.
const StationType& StationTypeOf(const Field& typeName);

}  // namespace dravola
