/*
 * Sorts a failure text into one of four translated sentences. The back-end client's own two texts
 * are matched first, then an HTTP status is looked for, and a text without one counts as a
 * connection failure.
 */
#include "game/online/backend/failure_text.h"

#include <charconv>

#include "engine/core/log.h"
#include "game/online/backend/api_controller.h"

namespace dravola {
namespace {

// The status of a failure worded "HTTP 404", or nothing for a failure of the transport.
std::optional<int> StatusOf(std::string_view failure) {
  constexpr std::string_view kPrefix = "HTTP ";
  if (!failure.starts_with(kPrefix)) return std::nullopt;
  failure.remove_prefix(kPrefix.size());
  int status = 0;
  const auto [end, error] = std::from_chars(failure.data(), failure.data() + failure.size(), status);
  // The number must fill the rest of the text: a bare "HTTP " or "HTTP 404 x" has no status and
  // reads as a connection failure.
  if (error != std::errc() || end != failure.data() + failure.size()) return std::nullopt;
  return status;
}

const char* KeyOf(std::string_view failure) {
  if (failure == APIController::kNoBackEnd) return "failure_no_service";
  if (failure == APIController::kEmptyReply) return "failure_server";
  const std::optional<int> status = StatusOf(failure);
  if (!status) return "failure_connection";
  constexpr int kClientErrors = 400, kServerErrors = 500;
  // 404 gives the refused sentence; 503 gives the server one, and so does 302.
  return *status >= kClientErrors && *status < kServerErrors ? "failure_refused" : "failure_server";
}

}  // namespace

Text FailureText(std::string_view failure) {
  const char* key = KeyOf(failure);
  log::Info("The player reads {} for: {}", key, failure);
  return Tr(key);
}

}  // namespace dravola
