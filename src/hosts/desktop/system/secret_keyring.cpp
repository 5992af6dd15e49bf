/*
 * Puts the desktop's keyring behind the in-memory one, which serves as a cache. A stored secret
 * goes into memory at once and to the keyring on the worker's thread. A read of an unknown name
 * asks the keyring there too, and a routine waits for the answer frame by frame. Results come back
 * through the inbox, which Update empties, so `secrets` is not touched from the worker.
 */
#include "hosts/desktop/system/secret_keyring.h"

#include <libsecret/secret.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/log.h"

namespace dravola {
namespace {

// A keyring that has not answered by then is taken to hold nothing.
constexpr double kPatience = 5;
constexpr double kGraceAtQuit = 0.25;

// Made once and kept for the whole run. Stored secrets are found again by the schema's name and
// both attributes, so renaming any of these would hide what players have already saved.
const SecretSchema* Schema() {
  static const SecretSchema* schema =
      secret_schema_new("org.dravola.Token", SECRET_SCHEMA_NONE, "profile", SECRET_SCHEMA_ATTRIBUTE_STRING, "name",
                        SECRET_SCHEMA_ATTRIBUTE_STRING, nullptr);
  return schema;
}

// Asked first, because GLib would otherwise try to launch a bus of its own.
bool HasSessionBus() {
  const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  if (address != nullptr && *address != '\0') return true;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  std::error_code ignored;
  // Without an address in the environment, the usual socket is looked for, such as
  // /run/user/1000/bus.
  return runtime != nullptr && std::filesystem::is_socket(std::filesystem::path(runtime) / "bus", ignored);
}

// No error is asked for, so a failed lookup and a missing secret both give an empty string. The
// found text belongs to libsecret and is copied before it is freed.
std::string LookUp(const std::string& profile, const std::string& name) {
  gchar* found = secret_password_lookup_sync(Schema(), nullptr, nullptr, "profile", profile.c_str(), "name",
                                             name.c_str(), nullptr);
  std::string secret = found != nullptr ? found : "";
  secret_password_free(found);
  return secret;
}

bool Keep(const std::string& profile, const std::string& name, const std::string& secret) {
  // An empty secret means removal, as Read answers with an empty string for a missing one. The
  // call's result is not used, because it is also false when there was nothing to clear.
  if (secret.empty()) {
    secret_password_clear_sync(Schema(), nullptr, nullptr, "profile", profile.c_str(), "name", name.c_str(), nullptr);
    return true;
  }
  return secret_password_store_sync(Schema(), SECRET_COLLECTION_DEFAULT, "Dazozod Dravola", secret.c_str(), nullptr,
                                    nullptr, "profile", profile.c_str(), "name", name.c_str(), nullptr) != FALSE;
}

}  // namespace

SecretKeyring::SecretKeyring(std::string profile)
    : profile(std::move(profile)), hasBus(HasSessionBus()), worker(kGraceAtQuit) {}

// With no bus, or with the name already in memory, `onRead` is called before this returns.
// Otherwise it may come frames later.
void SecretKeyring::Read(const std::string& name, std::function<void(const std::string&)> onRead) {
  if (hasBus && !secrets.contains(name)) {
    Run(Look(name, std::move(onRead)));
  } else {
    MemoryKeyring::Read(name, std::move(onRead));
  }
}

Routine SecretKeyring::Look(std::string name, std::function<void(const std::string&)> onRead) {
  // What was stored meanwhile is newer than what the keyring finds.
  const auto onFound = inbox.Forward<std::string>([this, name](std::string secret) { secrets.emplace(name, secret); });
  // The task holds copies and does not use `this`. An empty answer is remembered as well, which
  // ends the wait below and spares later reads the trip.
  worker.Post([profile = profile, name, onFound] { onFound(LookUp(profile, name)); });

  // Real time is used for the limit. After it the caller gets an empty string, but a late answer
  // still enters `secrets` for the next Read.
  const double deadline = Time::Now(Pace::Real) + kPatience;
  while (!secrets.contains(name) && Time::Now(Pace::Real) < deadline) co_await NextFrame();
  MemoryKeyring::Read(name, onRead);
}

void SecretKeyring::Store(const std::string& name, const std::string& secret) {
  // Memory comes first, so a Read right after this sees the new value, and a lookup still under
  // way can't replace it.
  MemoryKeyring::Store(name, secret);
  if (!hasBus) return;
  worker.Post([profile = profile, name, secret, post = inbox.Address()] {
    if (!Keep(profile, name, secret)) post([name] { log::Info("No keyring: {} is kept for this run only", name); });
  });
}

}  // namespace dravola
