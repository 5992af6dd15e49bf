// A real HTTP server on the loopback interface, for as long as it is in scope.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace dravola {

class LoopbackServer {
 public:
  struct Request {
    std::string method;
    std::string target;  // the path and the query, as they were sent
    std::map<std::string, std::string> headers;
    std::string body;
  };
  struct Reply {
    int status = 200;
    std::string body{};
    bool hangs = false;  // says nothing until the server goes
  };

  // The handler runs on the server's threads, one call at a time.
  explicit LoopbackServer(std::function<Reply(const Request&)> handler);
  ~LoopbackServer();

  // An address on which nothing listens.
  static std::string RefusingUrl() { return "http://127.0.0.1:1"; }

  std::string Url() const;
  std::vector<Request> Requests() const;

 private:
  struct Parts;
  std::unique_ptr<Parts> parts;
};

}  // namespace dravola
