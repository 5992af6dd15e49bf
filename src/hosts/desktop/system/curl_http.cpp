/*
 * Runs HTTP requests side by side through curl's multi interface, on the thread that calls Poll.
 * Send queues a transfer and starts it, or marks it as failed when the device is offline. Each
 * Poll moves the transfers on, notes the results that curl reports, and hands the ended ones to
 * their callbacks, so even an immediate failure is answered from Poll and not from within Send.
 * Curl holds pointers into a transfer while it runs, so a Transfer stays at one address and is not
 * copied.
 */
#include "hosts/desktop/system/curl_http.h"

#include <curl/curl.h>

#include <algorithm>

#include "platform/device.h"

namespace dravola {

struct CurlHttp::Transfer {
  Transfer(CURLM* multi, HttpRequest request, Callback onReply)
      : multi(multi), request(std::move(request)), onReply(std::move(onReply)) {}
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;
  ~Transfer() {
    // The order matters: the handle leaves the multi handle before it is cleaned up, and the
    // header list, which curl does not copy, is freed after its last user.
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
    curl_slist_free_all(headers);
  }

  static std::size_t Receive(char* bytes, std::size_t /*one*/, std::size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    // Returning another count than the one given makes curl stop with CURLE_WRITE_ERROR, which
    // Finish reports as too large a reply. With a limit of 100 and 90 bytes held, a piece of 11 is
    // refused whole.
    if (transfer.reply.body.size() + count > transfer.request.maxReplyBytes) return 0;
    transfer.reply.body.append(bytes, count);
    return count;
  }

  void Begin() {
    for (const auto& [name, value] : request.headers) {
      std::string line = name;
      line.append(": ").append(value);
      // A line break would split the value into a second header. The lines appended so far are
      // freed by the destructor.
      if (line.find_first_of("\r\n") != std::string::npos) return Fail("A header holds a line break");
      headers = curl_slist_append(headers, line.c_str());
    }
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // A request to an https: address may be redirected to https alone.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, request.url.starts_with("https:") ? "https" : "http,https");
    // Curl repeats a custom method at each redirect, so only a GET follows them; another method
    // gets the redirect itself as its reply.
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, request.method == "GET" ? 1L : 0L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutSeconds * 1000));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // A transfer that times out must not wait for its name lookup to end.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    if (request.method == "POST" || request.method == "PUT") {
      curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
      // Curl reads the body from here without copying it, so the request must stay unchanged until
      // the transfer ends. This option alone would send a POST; the custom method above keeps a
      // PUT a PUT.
      curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
    }
    curl_multi_add_handle(multi, easy);
  }

  void Finish(CURLcode result) {
    if (result == CURLE_WRITE_ERROR) return Fail("The reply is too large");
    if (result != CURLE_OK) return Fail(curl_easy_strerror(result));
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    reply.status = static_cast<int>(status);
    ended = true;
  }

  void Fail(std::string why) {
    // Replaces the whole reply, so a body received in part is not handed on.
    reply = {.error = std::move(why)};
    ended = true;
  }

  CURLM* multi;
  HttpRequest request;
  Callback onReply;
  CURL* easy = curl_easy_init();
  curl_slist* headers = nullptr;
  HttpReply reply;
  bool ended = false;
};

CurlHttp::CurlHttp() {
  [[maybe_unused]] static const CURLcode prepared = curl_global_init(CURL_GLOBAL_DEFAULT);
  multi = curl_multi_init();
  claim = claims::Make([multi = multi] { curl_multi_cleanup(multi); });
}

CurlHttp::~CurlHttp() {
  claims::Drop(claim);
  // Each transfer removes its handle from the multi handle as it goes, so they must go first.
  transfers.clear();
  curl_multi_cleanup(multi);
}

void CurlHttp::Send(HttpRequest request, Callback onReply) {
  Transfer& transfer =
      *transfers.emplace_back(std::make_unique<Transfer>(multi, std::move(request), std::move(onReply)));
  if (Device::Instance().IsOnline()) {
    transfer.Begin();
  } else {
    transfer.Fail("There is no network");
  }
}

void CurlHttp::Poll() {
  if (transfers.empty()) return;
  int count = 0;
  curl_multi_perform(multi, &count);
  while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
    for (const auto& transfer : transfers) {
      if (message->msg == CURLMSG_DONE && transfer->easy == message->easy_handle)
        transfer->Finish(message->data.result);
    }
  }

  // Taken out first: a callback may send again.
  std::vector<std::unique_ptr<Transfer>> ended;
  for (auto& transfer : transfers) {
    if (transfer->ended) ended.push_back(std::move(transfer));
  }
  // Moving the ended transfers out left null pointers, which the matching loop above would
  // dereference at the next Poll.
  transfers.remove(nullptr);
  for (const auto& transfer : ended) {
    if (transfer->onReply) transfer->onReply(transfer->reply);
  }
}

}  // namespace dravola
