// HTTP and HTTPS requests that never hold up a frame.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/singleton.h"

namespace dravola {

struct HttpRequest {
  std::string method = "GET";
  std::string url{};
  std::vector<std::pair<std::string, std::string>> headers{};
  std::string body{};
  float timeoutSeconds = 5;
  std::size_t maxReplyBytes = 8 << 20;
};

struct HttpReply {
  int status = 0;  // 0 when no whole reply came; `error` then says why
  std::string body{};
  std::string error{};

  bool IsSuccess() const { return status >= 200 && status < 300; }
  // What went wrong, for the log.
  std::string Failure() const { return status == 0 ? error : "HTTP " + std::to_string(status); }
};

class Http : public Singleton<Http> {
 public:
  using Callback = std::function<void(const HttpReply&)>;

  virtual ~Http() = default;

  // `onReply` runs once, on the main thread, at the start of a later frame.
  virtual void Send(HttpRequest request, Callback onReply) = 0;
};

// Escapes all but letters, digits and "-._~", for one path segment or one query value.
std::string PercentEncode(std::string_view text);

}  // namespace dravola
