// The form of the game's .dat files: one UTF-8 text in an MS-NRBF wrapper.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dravola {

std::string WrapText(std::string_view text);
// Throws DataError for a damaged wrapper, or one that holds no text. Bytes after its end record are ignored.
std::string UnwrapText(std::string_view bytes);

// Nothing when the data folder has no such file. Throws DataError when it has one that cannot be read.
std::optional<std::string> ReadSaveFile(const std::string& name);
// A failure is logged and leaves the old file.
bool WriteSaveFile(const std::string& name, std::string_view text);

}  // namespace dravola
