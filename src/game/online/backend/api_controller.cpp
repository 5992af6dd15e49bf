/*
 * Posts logins, level and advert tracking, and gift-code checks to the back end as JSON with a
 * bearer token. Start takes the token from the keyring or logs in for one, and StoreToken keeps
 * the two copies alike. Requests go through PostRequest, which drops unforced ones while there is
 * no token, and their replies through OnReply, where a 401 clears the token and logs in anew. The
 * Log methods pass no callbacks, so tracking that fails is logged at most and not sent again.
 */
#include "game/online/backend/api_controller.h"

#include <nlohmann/json.hpp>

#include "engine/core/field.h"
#include "engine/core/log.h"
#include "game/foundation/player/data_controller.h"
#include "game/online/analytics/level_label.h"
#include "game/online/backend/app_identity.h"
#include "game/online/backend/retention.h"
#include "platform/ad_mediation.h"
#include "platform/analytics.h"
#include "platform/deployment.h"
#include "platform/device.h"
#include "platform/http.h"
#include "platform/keyring.h"

namespace dravola {
namespace {

constexpr const char* LOG_IN_URL = "/api/auth/login";
constexpr const char* TRACK_TASK_URL = "/api/user/event";
constexpr const char* GIFT_CODE_URL = "/api/giftcode/check";
constexpr const char* IAA_AD_IMPRESSION_URL = "/api/analytic/log/event?eventName=ad_impression";
constexpr const char* AD_VIEWED = "/api/analytic/log/event?eventName=ad_viewed";

constexpr const char* kTokenName = "Brask_Token";
constexpr float kTimeoutSeconds = 5;
constexpr float kRetentionDelay = 0.3f;
constexpr int kUnauthorised = 401;

bool UsesTestBackEnd() { return DataController::Instance().isTester; }

// How the login and the tracking records begin.
Json AppAndDevice() {
  const Device& device = Device::Instance();
  return {{"appId", AppId()},
          {"deviceId", device.UniqueId()},
          {"version", device.AppVersion()},
          {"os", std::to_string(OsNumber())}};
}

Json LevelTracking(const std::string& name, const std::string& value) {
  Json record = AppAndDevice();
  record.update({{"deviceName", Device::Instance().Model()},
                 {"facebookId", "null"},
                 {"firebaseId", "null"},
                 {"name", name},
                 {"value", value}});
  return record;
}

// Empty for a reply that has no token fit for a header. The parser's complaint would quote the reply, and with it
// perhaps the token, so it stays out of the log.
std::string TokenOf(const std::string& reply) {
  try {
    // A reply without accessToken gives an empty token here, with no error logged.
    std::string token = Field::Parse(reply, LOG_IN_URL)["accessToken"].Or("");
    // A control character such as a line feed (10, below the space's 32) would break up the
    // Authorization header. The unsigned char keeps bytes above 127 from counting as negative and
    // being refused.
    if (std::ranges::none_of(token, [](unsigned char c) { return c < ' '; })) return token;
  } catch (const DataError&) {
  }
  log::Error("Game: The login reply is unreadable");
  return "";
}

}  // namespace

void APIController::Start() {
  if (Domain().empty()) return;
  Keyring::Instance().Read(kTokenName, Guard([this](const std::string& stored) {
                             // A login may have ended while the keyring was being read, and its
                             // newer token must not be replaced by the stored one. The second test
                             // then covers a keyring that held nothing usable.
                             if (!IsLoggedIn()) token = stored;
                             if (!IsLoggedIn()) Login();
                           }));
}

bool APIController::IsLoggedIn() const { return token.find_first_not_of(' ') != std::string::npos; }

std::string APIController::Domain() {
  // Looked up at each call, so a change of isTester moves the next request to the other back end.
  return Deployment::Instance().Get(UsesTestBackEnd() ? "backend.test_url" : "backend.url");
}

void APIController::Login() {
  // Each login uses up one of retryCount. A 401 sends OnReply back here, so without the count a
  // back end that refuses every token would be asked without end.
  if (retryCount < 1) return;
  --retryCount;
  Json info = AppAndDevice();
  info["lang"] = "en";
  const auto onError = [this](const std::string&) {
    StoreToken("");
    log::Error("Game: Fail to login");
  };
  PostRequest(
      {LOG_IN_URL, DumpJson(info), true, [this](const std::string& reply) { StoreToken(TokenOf(reply)); }, onError});
}

void APIController::StoreToken(std::string value) {
  token = std::move(value);
  Keyring::Instance().Store(kTokenName, token);
}

void APIController::PostRequest(const Request& request) {
  // An unforced request without a token is dropped and neither callback runs. Login has to be
  // forced, as it is how a token is got.
  if (!request.force && !IsLoggedIn()) return;
  if (Domain().empty()) {
    // Put off through After, so that the caller gets its error once PostRequest has returned and
    // not from inside the call.
    if (request.onError) After(0, [onError = request.onError] { onError(kNoBackEnd); }).Real();
    return;
  }
  Http::Instance().Send({"POST",
                         Domain() + request.path,
                         {{"Authorization", "Bearer " + token}, {"Content-Type", "application/json"}},
                         request.body,
                         kTimeoutSeconds},
                        Guard([this, request](const HttpReply& reply) { OnReply(request, reply); }));
}

void APIController::OnReply(const Request& request, const HttpReply& reply) {
  if (UsesTestBackEnd() && Deployment::Instance().Get("backend.log") == "1") {
    log::Info("{}{} : {}", Domain(), request.path, reply.status);
    log::Info("{}", request.body);
  }
  const auto fail = [&request](const std::string& error) {
    if (request.onError) request.onError(error);
  };
  if (reply.status == 200 || reply.status == 201) {
    // An empty body is a failure only to a caller that waits for content; tracking passes no
    // onSuccess and ends here.
    if (request.onSuccess) reply.body.empty() ? fail(kEmptyReply) : request.onSuccess(reply.body);
  } else if (reply.status == kUnauthorised) {
    // Cleared first, so that tracking made during the new login is dropped and not sent with the
    // refused token.
    StoreToken("");
    Login();
  } else {
    log::Error("Game: {}\n{}", request.path, request.body);
    log::Info("Game: {}", reply.Failure());
    fail(reply.Failure());
  }
}

void APIController::LogLevel(int chapter, int id, LevelMilestone milestone) {
  if (!Device::Instance().IsOnline()) return;
  // The milestone's number is the index, so the order must follow LevelMilestone; `at` throws
  // std::out_of_range for a value past the last.
  constexpr std::array kValues{"start", "win", "lose", "quit"};
  const char* value = kValues.at(static_cast<std::size_t>(milestone));
  PostRequest({TRACK_TASK_URL, DumpJson(LevelTracking(LevelLabel(chapter, id), value))});
}

void APIController::LogFirstWin(int chapter, int id, int attempts) {
  if (!Device::Instance().IsOnline()) return;
  const bool isTester = DataController::Instance().isTester;
  // The 1 adds the star of this win to those recorded: a first win on level 4 of chapter 1, with
  // none recorded yet, is named fw_1_4_1. A tester's record keeps its keys but has name, value and
  // num blank.
  Json record = isTester ? LevelTracking("", "") : LevelTracking("fw_" + LevelLabel(chapter, id, 1), "firstwin");
  record["num"] = isTester ? "" : std::to_string(attempts);
  PostRequest({TRACK_TASK_URL, DumpJson(record)});
}

void APIController::LogEventViewAds(const std::string& adsName) {
  const DataController& player = DataController::Instance();
  if (player.isTester) return;
  // Analytics gets the name in lower case, the back end as it was given: x2win against x2Win.
  Analytics::Instance().LogEvent("ads_viewed", {{"source", LowerCase(adsName)}});
  const Json record{
      {"adsName", adsName}, {"rechargePoint", CurrentLevelLabel().value_or("")}, {"userType", player.PayingType()}};
  PostRequest({AD_VIEWED, DumpJson(record)});
}

void APIController::LogIaaAdImpression(const std::string& platform, const AdImpression& impression) {
  // Outside a level there is no rechargePoint to send, so the impression is not reported.
  const std::optional<std::string> level = CurrentLevelLabel();
  if (!level) return;
  const Json record{{"ad_platform", platform},
                    {"ad_source", impression.network},
                    {"ad_unit_name", impression.unitId},
                    {"ad_format", impression.format},
                    {"currency", "USD"},
                    {"value", Saturate(impression.revenue)},  // the back end takes whole dollars
                    {"rechargePoint", *level},
                    {"userType", DataController::Instance().PayingType()}};
  PostRequest({IAA_AD_IMPRESSION_URL, DumpJson(record)});
}

void APIController::CheckGiftCode(const std::string& code, TextCallback onSuccess, TextCallback onFail) {
  Json record = AppAndDevice();
  // AppAndDevice is shared with login and tracking; this check goes without the version.
  record.erase("version");
  record["code"] = code;
  PostRequest({GIFT_CODE_URL, DumpJson(record), true, std::move(onSuccess), std::move(onFail)});
}

void APIController::SetUserProperty() { After(kRetentionDelay, UpdateRetention); }

void APIController::SetProperty(const std::string& name, const std::string& property) {
  Analytics::Instance().SetUserProperty(name, property);
}

}  // namespace dravola
