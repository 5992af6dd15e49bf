/*
 * Lets a player log in under a name chosen on a sheet. That name is the token that `LogIn` answers
 * with; `SignIn` saves it in the settings, and `CurrentUserId` reads it back from there. `LogIn`
 * answers when its sheet closes, the other requests before they return.
 */
#include "hosts/standins/local_accounts.h"

#include "engine/core/assets.h"
#include "hosts/standins/sign_in_sheet.h"
#include "platform/settings.h"

namespace dravola {
namespace {

constexpr const char* kUserKey = "stand_in_user";
// Every account has the same picture, which the graph gives as the address of an asset.
constexpr std::string_view kPicture = "art/online/avatar.png";

}  // namespace

void LocalAccounts::Initialise(std::function<void()> onFinished) {
  initialised = !failsToInitialise;
  onFinished();
}

void LocalAccounts::LogIn(const std::vector<std::string>& /*readPermissions*/, Answer onToken) {
  auto& sheet = StandInSheet::Show<SignInSheet>();
  gameShown.Raise(false);
  sheet.closed.Connect(*this, [this, &sheet, onToken] {
    gameShown.Raise(true);
    // A sheet that was cancelled has an empty account, which is answered as no token.
    onToken(sheet.Account().empty() ? std::nullopt : std::optional(sheet.Account()));
  });
}

void LocalAccounts::GraphGet(const std::string& path, Answer onReply) {
  if (CurrentUserId().empty() || !path.starts_with("/me/picture")) return onReply(std::nullopt);
  onReply(R"({"data":{"url":")" + std::string(kPicture) + R"("}})");
}

void LocalAccounts::DownloadPicture(const std::string& url, Answer onBytes) {
  // Serves just the address that `GraphGet` gives out.
  onBytes(url == kPicture ? Assets::Instance().Read(url) : std::nullopt);
}

void LocalAccounts::SignIn(const std::string& socialToken, std::function<void(bool)> onFinished) {
  // A failing sign-in leaves the user saved earlier in place.
  if (!failsToSignIn) Settings::Instance().SetString(kUserKey, socialToken);
  onFinished(!failsToSignIn);
}

void LocalAccounts::SignOut() { Settings::Instance().DeleteKey(kUserKey); }

std::string LocalAccounts::CurrentUserId() const { return Settings::Instance().GetString(kUserKey); }

}  // namespace dravola
