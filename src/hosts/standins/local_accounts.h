// Stands in for the social network and the authentication service. An account is just a name, which is also its
// user id, so any copy of the game that shares the cloud store can sign in to it.
#pragma once

#include "engine/scene/node.h"
#include "platform/authentication.h"
#include "platform/social_login.h"

namespace dravola {

class LocalAccounts : public Node, public SocialLogin, public Authentication {
 public:
  void Initialise(std::function<void()> onFinished) override;
  bool IsInitialised() const override { return initialised; }
  void ActivateApp() override {}
  void LogIn(const std::vector<std::string>& readPermissions, Answer onToken) override;
  void LogOut() override {}
  void GraphGet(const std::string& path, Answer onReply) override;
  void DownloadPicture(const std::string& url, Answer onBytes) override;

  void SignIn(const std::string& socialToken, std::function<void(bool)> onFinished) override;
  void SignOut() override;
  std::string CurrentUserId() const override;

  // For tests.
  bool failsToInitialise = false;
  bool failsToSignIn = false;

 private:
  bool initialised = false;
};

}  // namespace dravola
