/*
 * Fetches remote configuration at start-up and answers lookups by key from the fetched values,
 * with fallbacks. StartUp waits, InitFirebase starts the fetch, and OnFetchCompleted stores the
 * result, raises fetchCompleted and moves on to the login scene. Lookups made before the values
 * are stored see only the fallbacks.
 */
#include "game/foundation/remote/firebase_service_controller.h"

#include <cstdlib>

#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "game/foundation/numbers.h"
#include "game/foundation/remote/christmas_calendar_data_controller.h"
#include "game/foundation/remote/small_records.h"
#include "game/foundation/scenes/scene_names.h"
#include "platform/device.h"
#include "platform/settings.h"

namespace dravola {
namespace {

constexpr char FB_CACHE[] = "firebase_cache_ver";
constexpr float kConsentDelay = 0.5f;

}  // namespace

Routine FirebaseServiceController::StartUp() {
  co_await RealSeconds(kStartUpSeconds);
  log::Info("Start...");
  InitFirebase();
}

void FirebaseServiceController::InitFirebase() {
  log::Info("InitFirebase...");
  const std::string version = Device::Instance().AppVersion();
  if (Settings::Instance().GetString(FB_CACHE, "null") != version) {
    Settings::Instance().SetString(FB_CACHE, version);
    log::Info("FB_CACHE...");
  }
  FetchRemoteValues(Guard([this](RemoteValues fetched) { OnFetchCompleted(std::move(fetched)); }));
}

void FirebaseServiceController::OnFetchCompleted(RemoteValues fetched) {
  log::Info("Fetching...1");
  log::Info("Fetching...3");
  // The values and the flag are set before the signal is raised, so that its listeners already
  // find both.
  Activate(std::move(fetched));
  hasCompleteInitFirebase = true;
  log::Info("Fetching...4");
  fetchCompleted.Raise();
  log::Info("Fetching...5");
  log::Info("Fetch completed");
  LoadToLoginScene();
}

void FirebaseServiceController::LoadToLoginScene() {
  // Both controllers load their data after Activate and before the login scene is requested.
  ConfigCMPDataController::Instance().LoadDefaultConfigCMPData();
  ChristmasCalendarDataController::Instance().LoadDefaultChristmasCalendarData();
  Scenes::Instance().Load(scene::kLogin);
  After(kConsentDelay, [this] { consentDue.Raise(); });
}

std::string FirebaseServiceController::RemoteOr(const std::string& key, std::string fallback) const {
  const auto found = values.find(key);
  // An empty remote text counts as no text, so emptying a key remotely brings the fallback back.
  if (found == values.end() || found->second.empty()) return fallback;
  return found->second;
}

std::optional<std::string> FirebaseServiceController::GetText(const std::string& key) const {
  if (std::string text = RemoteOr(key, ""); !text.empty()) return text;
  return Assets::Instance().Read(BuiltInPath(key));
}

bool FirebaseServiceController::TryRemoteRecord(const std::string& key,
                                                const std::function<void(const Field&)>& read) const {
  const std::string text = RemoteOr(key, "");
  if (text.empty()) return false;
  try {
    const Field json = Field::Parse(text, key);
    if (!json.Exists()) json.Fail("expected a record");
    // Whatever `read` changed before throwing stays changed. ReadRemote avoids this by assigning
    // its record only once parse has returned.
    read(json);
    return true;
  } catch (const DataError& error) {
    log::Error("Using the built-in text for {}, not the remote one: {}", key, error.what());
    return false;
  }
}

// Nothing is caught here, unlike for a remote record: there is no further text to fall back on, so
// a DataError goes to the caller.
std::optional<Field> FirebaseServiceController::BuiltInRecord(const std::string& key) const {
  const std::string path = BuiltInPath(key);
  const auto text = Assets::Instance().Read(path);
  if (!text) return std::nullopt;
  return Field::Parse(*text, path);
}

std::string FirebaseServiceController::GetABTestShop() const {
  return std::string(Trim(RemoteOr(remote_key::kFullShop, "")));
}

std::string FirebaseServiceController::GetRateConfig() const {
  // Three steps: the remote text, then the setting stored under the same key, then "1".
  return RemoteOr(remote_key::kRating, Settings::Instance().GetString(remote_key::kRating, "1"));
}

int FirebaseServiceController::GetNumber(const std::string& key) const {
  // strtod reads the leading number and ignores the rest, so "12abc" gives 12 and a text that
  // starts with no number gives 0.
  return Saturate(std::strtod(RemoteOr(key, "0").c_str(), nullptr));
}

}  // namespace dravola
