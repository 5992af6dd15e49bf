// The client of our own back end. It keeps a bearer token and posts small JSON records, which are dropped when
// they cannot be sent. Only the gift-code check brings anything back.
#pragma once

#include <functional>
#include <string>

#include "engine/core/json.h"
#include "engine/scene/service.h"

namespace dravola {

struct AdImpression;
struct HttpReply;

enum class LevelMilestone { Start, Win, Lose, Quit };

class APIController : public Service<APIController> {
 public:
  using TextCallback = std::function<void(const std::string&)>;

  // The level records. Each is skipped while the device is offline, so callers need not ask.
  void LogLevel(int chapter, int id, LevelMilestone milestone);
  // For a win that earns a star; call it before the star is collected.
  void LogFirstWin(int chapter, int id, int attempts);

  // For a rewarded video that was watched to its reward. AdsController::WatchVideo calls it for you.
  void LogEventViewAds(const std::string& adsName);
  void LogIaaAdImpression(const std::string& platform, const AdImpression& impression);

  // The failures that are ours rather than the transport's, as `onFail` gets them. FailureText tells the player.
  static constexpr const char* kNoBackEnd = "There is no back end";
  static constexpr const char* kEmptyReply = "Game: Server error!";

  // `onSuccess` gets the reply unparsed. When the back end rejects our token, neither callback runs.
  void CheckGiftCode(const std::string& code, TextCallback onSuccess, TextCallback onFail);

  // Brings the retention properties up to date, shortly; once in a run.
  void SetUserProperty();
  void SetProperty(const std::string& name, const std::string& property);

  bool IsLoggedIn() const;
  // The base address in use; empty when the deployment has no back end.
  static std::string Domain();
  void Login();

 protected:
  void Start() override;

 private:
  struct Request {
    std::string path;
    std::string body;
    bool force = false;  // sent even without a token
    TextCallback onSuccess{};
    TextCallback onError{};
  };

  void PostRequest(const Request& request);
  void OnReply(const Request& request, const HttpReply& reply);
  void StoreToken(std::string value);

  std::string token;
  int retryCount = 3;  // logins left in this run
};

}  // namespace dravola
