#include "engine/text/localization.h"
#include "game/online/backend/api_controller.h"
#include "hosts/standins/sign_in_sheet.h"
#include "support/loopback_server.h"
#include "support/menu_test.h"

namespace dravola {
namespace {

using Reply = LoopbackServer::Reply;

class FailureTexts : public MenuTest {};

// What reaches the player when the check of a gift code fails: a sentence of ours, with the failure in the log.
TEST_F(FailureTexts, AFailedGiftCodeCheckReadsAsASentenceOfOurs) {
  struct Failure {
    const char* what;
    std::optional<Reply> reply;  // nothing: the address is taken from `url`
    std::string url;
    const char* logged;
    const char* reads;
  };
  const std::string refusing = LoopbackServer::RefusingUrl();
  const std::vector<Failure> failures{
      {"no back end", std::nullopt, "", "There is no back end", "This is not available in this version of the game."},
      {"nobody listens", std::nullopt, refusing, "onnect", "We couldn't reach the server. Check your connection"},
      {"a bad request", Reply{400}, "", "HTTP 400", "The server did not accept that."},
      {"not found", Reply{404}, "", "HTTP 404", "The server did not accept that."},
      {"a server error", Reply{500}, "", "HTTP 500", "Something went wrong on the server."},
      {"no content", Reply{204}, "", "HTTP 204", "Something went wrong on the server."},
      {"an empty reply", Reply{200, ""}, "", "Game: Server error!", "Something went wrong on the server."},
  };
  for (const Failure& failure : failures) {
    SCOPED_TRACE(failure.what);
    std::optional<LoopbackServer> server;
    if (failure.reply) server.emplace([reply = *failure.reply](const LoopbackServer::Request&) { return reply; });
    options.deployment = {{"backend.url", server ? server->Url() : failure.url}};
    LaunchMenu();
    Press("avatar");
    Press("settings/gift_code");
    game->Type("SOUP");
    Press("gift_code/claim");
    game->WaitUntil([] { return FindOnStage<Node>("gift_code/ok") != nullptr; }, 10);

    EXPECT_TRUE(Shows(failure.reads));
    EXPECT_TRUE(Logged(failure.logged));
    for (const char* raw : {"HTTP", "back end", "Game:", "onnect to"}) EXPECT_FALSE(Shows(raw)) << raw;
  }
}

// Only the names are translated: a ready-made account is the same in every language, and a changed name is the
// player's own.
TEST_F(FailureTexts, TheReadyMadeAccountNamesAreInThePlayersLanguage) {
  LaunchEmpty();
  ASSERT_TRUE(Localization::Instance().SetLanguage("de"));
  for (const char* typed : {"", "n"}) {
    auto& sheet = StandInSheet::Show<SignInSheet>();
    std::string account;
    sheet.closed.Connect(sheet, [&account, &sheet] { account = sheet.Account(); });
    game->Wait(0.5);
    for (const char* name : {"Basilikum", "Zitrone", "Zwiebel"}) EXPECT_TRUE(Shows(name)) << name;
    Press("sign_in/lemon");
    game->Type(typed);
    Press("sign_in/confirm");
    EXPECT_EQ(account, *typed == '\0' ? "Lemon" : "Zitronen");
  }
}

}  // namespace
}  // namespace dravola
