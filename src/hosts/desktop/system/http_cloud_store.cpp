/*
 * Turns reads, writes and removals of a user's record into HTTP requests and sends them strictly
 * one after another. Each call adds an errand to the queue; the front errand is the one under way
 * and stays there until its reply arrives. The reply takes it off, starts the next and then
 * reports the result.
 */
#include "hosts/desktop/system/http_cloud_store.h"

#include <fmt/core.h>

namespace dravola {
namespace {

constexpr int kNotFound = 404;
constexpr float kTimeoutSeconds = 5;

// A result with neither record nor error means that there is no record. Trailing blanks and line
// ends are cut before the comparison, so "null\r\n" counts as null, while an empty body is passed
// on as an empty record.
CloudResult ResultOf(const HttpReply& reply) {
  if (reply.status == kNotFound) return {};
  if (!reply.IsSuccess()) return {.error = reply.Failure()};
  // Some stores answer a missing record with JSON's null.
  const bool isNull = reply.body.substr(0, reply.body.find_last_not_of(" \r\n") + 1) == "null";
  return isNull ? CloudResult{} : CloudResult{.record = reply.body};
}

}  // namespace

void HttpCloudStore::Read(const std::string& userId, Completion onRead) {
  Enqueue("GET", userId, "", std::move(onRead));
}

void HttpCloudStore::Write(const std::string& userId, std::string record) {
  Enqueue("PUT", userId, std::move(record), {});
}

void HttpCloudStore::Remove(const std::string& userId, Completion onRemoved) {
  Enqueue("DELETE", userId, "", std::move(onRemoved));
}

void HttpCloudStore::Enqueue(const std::string& method, const std::string& userId, std::string body,
                             Completion onDone) {
  HttpRequest request{.method = method,
                      .url = fmt::format("{}/{}.json", address, PercentEncode(userId)),
                      .headers = {{"Content-Type", "application/json"}},
                      .body = std::move(body),
                      .timeoutSeconds = kTimeoutSeconds};
  // An upload that is still waiting has been overtaken by this one.
  const HttpRequest* waiting = errands.size() > 1 ? &errands.back().request : nullptr;
  // The front errand is already sent and must stay, hence the size check above. Only the last
  // errand is compared, so PUT, DELETE, PUT keeps its order. Writes carry no callback, so dropping
  // one leaves no caller waiting.
  if (waiting != nullptr && method == "PUT" && waiting->method == method && waiting->url == request.url) {
    errands.pop_back();
  }
  errands.push_back({std::move(request), std::move(onDone)});
  if (errands.size() == 1) SendFirst();
}

void HttpCloudStore::SendFirst() {
  Http::Instance().Send(errands.front().request, Guard([this](const HttpReply& reply) {
                          // The callback is moved out before its errand is destroyed, and called
                          // last because it may queue a new errand. Were it called before the
                          // check for a next errand, that new one could be sent twice.
                          const Completion onDone = std::move(errands.front().onDone);
                          errands.pop_front();
                          if (!errands.empty()) SendFirst();
                          if (onDone) onDone(ResultOf(reply));
                        }));
}

}  // namespace dravola
