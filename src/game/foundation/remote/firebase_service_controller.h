// Remote configuration, and the start-up that fetches it. Every catalogue, schedule and switch is a key with a
// text: the remote one when there is one, else the one that ships with the game. Read a record with ReadRemote.
#pragma once

#include <optional>

#include "engine/core/assets.h"
#include "engine/core/signal.h"
#include "engine/scene/service.h"
#include "game/foundation/remote/remote_keys.h"
#include "game/foundation/remote/remote_source.h"

namespace dravola {

class FirebaseServiceController : public Service<FirebaseServiceController> {
 public:
  static constexpr float kStartUpSeconds = 4;

  // The fetch has ended, well or not: time for the user properties and the sign-in service.
  Signal<> fetchCompleted;
  // The title screen is up: time for the consent flow.
  Signal<> consentDue;

  bool hasCompleteInitFirebase = false;

  // Waits, fetches, and hands over to the title screen. The first scene runs it.
  Routine StartUp();
  void Activate(RemoteValues fetched) { values = std::move(fetched); }
  const RemoteValues& Values() const { return values; }

  // The remote text unless it is empty, else the built-in one, else nothing.
  std::optional<std::string> GetText(const std::string& key) const;
  // Only what was fetched; empty when the key has no remote text.
  std::string RemoteText(const std::string& key) const { return RemoteOr(key, ""); }
  // Hands the remote record to `read`. False when there is none, or when it is malformed or `read` throws
  // DataError, which is logged.
  bool TryRemoteRecord(const std::string& key, const std::function<void(const Field&)>& read) const;
  std::optional<Field> BuiltInRecord(const std::string& key) const;

  std::string GetABTestShop() const;
  std::string GetRateConfig() const;
  std::string GetShowInterstitial() const { return RemoteOr(remote_key::kShowInterstitial, "1"); }
  int GetGiftCode(const std::string& key) const { return GetNumber(key); }
  int GetSubscribe(const std::string& key) const { return GetNumber(key); }

 private:
  void InitFirebase();
  void OnFetchCompleted(RemoteValues fetched);
  void LoadToLoginScene();
  std::string RemoteOr(const std::string& key, std::string fallback) const;
  int GetNumber(const std::string& key) const;

  RemoteValues values;
};

// The record under `key`. `parse` checks what it reads and throws DataError (Field::Fail); a remote text that it
// turns down is logged, and the built-in text is read in its place, by `parseBuiltIn` when it is given.
//
//   packs = ReadRemote<PackTable>(remote_key::kPacks);  // by PackTable::Parse
template <class T>
T ReadRemote(const std::string& key, const std::function<T(const Field&)>& parse,
             const std::function<T(const Field&)>& parseBuiltIn) {
  std::optional<T> record;
  FirebaseServiceController::Instance().TryRemoteRecord(key, [&](const Field& json) { record = parse(json); });
  return record ? std::move(*record) : parseBuiltIn(Assets::Instance().ReadData(BuiltInPath(key)));
}

template <class T>
T ReadRemote(const std::string& key, const std::function<T(const Field&)>& parse = T::Parse) {
  return ReadRemote<T>(key, parse, parse);
}

}  // namespace dravola
