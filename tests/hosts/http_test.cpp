/*
 * Sends requests to a server on the loopback interface and compares what each side received. Fetch
 * runs the game until the callback has stored a reply, so a test can read it as a return value.
 * The server answers with the request's own body.
 */
#include "platform/http.h"

#include "support/game_test.h"
#include "support/loopback_server.h"

namespace dravola {
namespace {

class HttpTest : public GameTest {
 protected:
  HttpTest() { LaunchEmpty(); }

  HttpReply Fetch(HttpRequest request) {
    std::optional<HttpReply> reply;
    Http::Instance().Send(std::move(request), [&reply](const HttpReply& arrived) { reply = arrived; });
    // The callback may run only in a later step of the game, never from within Send.
    EXPECT_FALSE(reply) << "answered inside the call";
    EXPECT_TRUE(game->WaitUntil([&reply] { return reply.has_value(); }, 120));
    return reply.value_or(HttpReply{});
  }

  LoopbackServer server{[](const LoopbackServer::Request& request) {
    return LoopbackServer::Reply{201, "got " + request.body, request.target == "/hang"};
  }};
};

TEST_F(HttpTest, CarriesMethodHeadersAndBody) {
  const HttpReply reply = Fetch({"PUT", server.Url() + "/" + PercentEncode("a/b é"), {{"X-Test", "yes"}}, "toast"});
  EXPECT_EQ(reply.status, 201);
  EXPECT_EQ(reply.body, "got toast");
  const auto request = server.Requests().at(0);
  EXPECT_EQ(request.method, "PUT");
  // The slash becomes %2F and the space %20, while é is two bytes in UTF-8 and gives %C3%A9.
  EXPECT_EQ(request.target, "/a%2Fb%20%C3%A9");
  EXPECT_EQ(request.headers.at("X-Test"), "yes");
}

TEST_F(HttpTest, EveryFailureComesBackAsAnError) {
  // The fourth reply is "got " with an empty body, 4 bytes against a limit of 2.
  for (const HttpRequest& request :
       {HttpRequest{.url = "file:///etc/passwd"}, HttpRequest{.url = LoopbackServer::RefusingUrl()},
        HttpRequest{.url = server.Url() + "/hang", .timeoutSeconds = 0.2f},
        HttpRequest{.url = server.Url() + "/large", .maxReplyBytes = 2},
        HttpRequest{.url = server.Url(), .headers = {{"A", "b\r\nInjected: c"}}}}) {
    const HttpReply reply = Fetch(request);
    EXPECT_EQ(reply.status, 0) << request.url;
    EXPECT_NE(reply.error, "") << request.url;
  }
  game->SetNetwork(false);
  EXPECT_EQ(Fetch({.url = server.Url()}).error, "There is no network");
}

}  // namespace
}  // namespace dravola
