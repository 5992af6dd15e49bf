// Accounts and the cloud save. A player starts as a guest; signing in compares the account's cloud record with
// this device's, and once that is settled every save that asks for it is uploaded. Until then the player stays a
// guest, so that nothing can overwrite a record that was never compared.
#pragma once

#include <optional>
#include <string>

#include "engine/core/inbox.h"
#include "engine/core/signal.h"
#include "engine/scene/service.h"
#include "game/online/cloud/database_client.h"

namespace dravola {

struct CloudResult;

// The stored setting that asks the menu for a notice: 1 after signing in or out.
inline constexpr const char* kAccountStatusChangedKey = "account_status_changed";
// The signed-in player's picture in the data folder.
inline constexpr const char* kProfilePictureFile = "profile_pic.png";

class DatabaseController : public Service<DatabaseController> {
 public:
  // Whether saves go to an account.
  bool IsSignedIn() const;

  // The sign-in button's action. Whatever comes of it, the game is prepared anew and so the menu reloads, unless
  // the player is asked which progress to keep (AccountAlert) and backs out.
  void LoginWithFaceBook();
  // Carries on with a user whom the second provider has signed in to the authentication service.
  void AuthAppleIDCallBack();
  void LogOutFacebook();
  void LogoutAppleId();

  // Uploads the player record, for a player who is signed in.
  void PostData();

  // Settles the sign-in under way: with `writeOver` the cloud's record replaces this device's.
  void ProgressAfterLogin(bool writeOver);
  // Gives it up, leaving a guest and both records as they were.
  void AbandonLogin();

  // Fetches kProfilePictureFile; `profilePictureCached` follows when it is written.
  void GetFacebookProfilePicture();
  Signal<> profilePictureCached;

  // Removes the cloud record and, only when that succeeds, wipes the device. ClearAllDataController asks first.
  void DeleteAccount();
  Signal<> deletionFailed;

 protected:
  void Start() override;
  void Update() override { inbox.Deliver(); }

 private:
  // A sign-in that is not settled yet. What it has downloaded ends with it.
  struct Attempt {
    int loginType;
    std::string userId{};
    std::optional<DatabaseClient> data{};
  };

  void WakeSocialLogin();
  bool BeginLogin(int loginType);
  void AuthCallback(const std::optional<std::string>& token);
  void GetData();
  void Merge(const CloudResult& download);
  void FailLogin(std::string_view reason);
  Routine TellOfFailure();
  void BecomeGuest();
  void CacheProfilePicture(const std::string& bytes);
  void ReloadAfterDeleteAcc(const CloudResult& removal);
  void SpawnLoadingOverlay();
  void DespawnLoadingOverlay();

  // The completions of the authentication service and the cloud store, from whatever thread.
  Inbox inbox;
  std::optional<Attempt> attempt;
  bool isDeleting = false;
  Handle<Node> activeLoadingPanel;
};

}  // namespace dravola
