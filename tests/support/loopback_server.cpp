/*
 * Records each request and answers it with what the handler returns. The server listens on a
 * thread of its own, and one mutex guards the record, the handler and the closing flag. The
 * constructor returns once the server runs; the destructor frees hanging replies first, then stops
 * the server and joins its thread.
 */
#include "support/loopback_server.h"

#include <httplib.h>

namespace dravola {

struct LoopbackServer::Parts {
  void Answer(const httplib::Request& request, httplib::Response& response) {
    // Held while the handler runs, which makes its calls come one at a time. A handler must
    // therefore not call Requests(), which locks the same mutex.
    std::unique_lock lock(mutex);
    requests.push_back(
        {request.method, request.target, {request.headers.begin(), request.headers.end()}, request.body});
    const Reply reply = handler(requests.back());
    // Waiting gives the mutex up, so other requests are still answered while this one hangs. The
    // flag covers a server that closed before the wait began.
    if (reply.hangs) closed.wait(lock, [this] { return isClosed; });
    response.status = reply.status;
    response.set_content(reply.body, "application/json");
    // A kept-alive connection would hold up the server's end.
    response.set_header("Connection", "close");
  }

  std::function<Reply(const Request&)> handler;
  httplib::Server server;
  int port = 0;
  std::thread thread;
  std::mutex mutex;
  std::condition_variable closed;
  bool isClosed = false;
  std::vector<Request> requests;
};

LoopbackServer::LoopbackServer(std::function<Reply(const Request&)> handler) : parts(std::make_unique<Parts>()) {
  parts->handler = std::move(handler);
  const auto answer = [this](const auto& request, auto& response) { parts->Answer(request, response); };
  parts->server.Get(".*", answer).Post(".*", answer).Put(".*", answer).Delete(".*", answer);
  parts->server.set_keep_alive_max_count(1);
  // The system picks a free port. Binding before the thread starts means Url() has its number as
  // soon as the constructor is done.
  parts->port = parts->server.bind_to_any_port("127.0.0.1");
  parts->thread = std::thread([this] { parts->server.listen_after_bind(); });
  while (!parts->server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
  {
    const std::scoped_lock lock(parts->mutex);
    parts->isClosed = true;
  }
  // Without this a hanging reply would never finish, and the server's thread could not be joined.
  parts->closed.notify_all();
  parts->server.stop();
  parts->thread.join();
}

std::string LoopbackServer::Url() const { return "http://127.0.0.1:" + std::to_string(parts->port); }

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
  const std::scoped_lock lock(parts->mutex);
  return parts->requests;
}

}  // namespace dravola
