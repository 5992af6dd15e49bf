// The cloud store over HTTP: GET, PUT and DELETE of "<address>/<user id>.json". Requests go one at a time, so that
// a slow upload can neither overtake a later one nor bring a deleted record back.
#pragma once

#include <deque>

#include "engine/scene/node.h"
#include "platform/cloud_store.h"
#include "platform/http.h"

namespace dravola {

class HttpCloudStore : public Node, public CloudStore {
 public:
  explicit HttpCloudStore(std::string address) : address(std::move(address)) {}

  void Read(const std::string& userId, Completion onRead) override;
  void Write(const std::string& userId, std::string record) override;
  void Remove(const std::string& userId, Completion onRemoved) override;

 private:
  struct Errand {
    HttpRequest request;
    Completion onDone;
  };

  void Enqueue(const std::string& method, const std::string& userId, std::string body, Completion onDone);
  void SendFirst();

  std::string address;
  std::deque<Errand> errands;  // the first is under way
};

}  // namespace dravola
