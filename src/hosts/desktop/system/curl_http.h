// HTTP on libcurl's multi interface.
#pragma once

#include <list>
#include <memory>

#include "engine/core/claims.h"
#include "platform/http.h"

namespace dravola {

class CurlHttp : public Http {
 public:
  CurlHttp();
  ~CurlHttp() override;

  void Send(HttpRequest request, Callback onReply) override;

  // Moves the transfers on without waiting, and calls back for those that have ended. Once a frame.
  void Poll();
  bool IsBusy() const { return !transfers.empty(); }

 private:
  struct Transfer;

  void* multi;
  std::list<std::unique_ptr<Transfer>> transfers;
  // Taken back, the connections are closed and nothing more is heard of the transfers.
  claims::Number claim;
};

}  // namespace dravola
