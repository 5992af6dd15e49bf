/*
 * Sends each line either to a replacement sink or to a spdlog logger on standard error, choosing
 * under a mutex that Redirect also takes.
 */
#include "engine/core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <array>
#include <mutex>

namespace dravola::log {
namespace {

std::mutex mutex;
std::function<void(Level, std::string_view)> redirected;

}  // namespace

void Write(Level level, std::string_view line) {
  static spdlog::logger logger("dravola", std::make_shared<spdlog::sinks::stderr_sink_st>());
  // In the order of Level, whose value is the index: Warning is 1 and picks warn.
  constexpr std::array kLevels{spdlog::level::info, spdlog::level::warn, spdlog::level::err};
  const std::scoped_lock lock(mutex);
  if (redirected) {
    // The sink runs with the mutex held, so it must not log or call Redirect itself.
    redirected(level, line);
  } else {
    logger.log(kLevels.at(static_cast<std::size_t>(level)), line);
  }
}

void Redirect(std::function<void(Level, std::string_view)> sink) {
  const std::scoped_lock lock(mutex);
  redirected = std::move(sink);
}

}  // namespace dravola::log
