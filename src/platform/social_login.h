// The social network that players sign in with. It completes on the main thread.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/core/singleton.h"

namespace dravola {

class SocialLogin : public Singleton<SocialLogin> {
 public:
  // Nothing stands for a request that was cancelled, refused or failed.
  using Answer = std::function<void(const std::optional<std::string>&)>;

  virtual ~SocialLogin() = default;

  virtual void Initialise(std::function<void()> onFinished) = 0;
  virtual bool IsInitialised() const = 0;
  virtual void ActivateApp() = 0;

  // Answers with an access token, which is a secret.
  virtual void LogIn(const std::vector<std::string>& readPermissions, Answer onToken) = 0;
  virtual void LogOut() = 0;
  // Answers with the JSON text that the network's graph holds at `path`.
  virtual void GraphGet(const std::string& path, Answer onReply) = 0;
  // Fetches an image whose address came from the graph.
  virtual void DownloadPicture(const std::string& url, Answer onBytes) = 0;

  // Raised with false when the network's own screens cover the game, and with true when they are gone.
  Signal<bool> gameShown;
};

}  // namespace dravola
