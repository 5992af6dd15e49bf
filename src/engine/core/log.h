// The game's log, which goes to standard error.
#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace dravola::log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view line);

// Sends the lines to `sink` in place of standard error; an empty sink puts that back.
void Redirect(std::function<void(Level, std::string_view)> sink);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace dravola::log
