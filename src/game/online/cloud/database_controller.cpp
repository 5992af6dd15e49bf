#include "game/online/cloud/database_controller.h"

#include "engine/core/field.h"
#include "engine/core/log.h"
#include "engine/text/localization.h"
#include "game/foundation/catalogue/level_data_controller.h"
#include "game/foundation/player/data_controller.h"
#include "game/foundation/player/event_data_controller.h"
#include "game/foundation/scenes/scene_controller.h"
#include "game/online/cloud/account_alert.h"
#include "game/online/cloud/loading_overlay.h"
#include "game/ui/item_message_panel.h"
#include "platform/authentication.h"
#include "platform/cloud_store.h"
#include "platform/media.h"
#include "platform/settings.h"
#include "platform/social_login.h"

namespace dravola {
namespace {

using MaybeText = std::optional<std::string>;

// The id of an account that had no cloud record when it signed in.
constexpr const char* kNewUserKey = "ath_user_id";
constexpr const char* kPictureQuery = "/me/picture?redirect=false&width=100&height=100";

// From before another user is authenticated until the merge is settled, even if the game is closed in between.
void StoreGuestLogin() { Settings::Instance().SetInt(stored::kLoginType, kGuestLogin); }

std::string PictureAddress(const std::string& graphReply) {
  try {
    return Field::Parse(graphReply, kPictureQuery)["data"]["url"].Or("");
  } catch (const DataError&) {
    return "";
  }
}

// What the menu of this device was still to show after its last win: pop-ups of its own visit, which another device
// would show out of their place, and which a record taken from the cloud ends as a sign-out does.
void LeaveMenuStateBehind(GameData& record) {
  record.chainWin.reset();
  record.followUps.clear();
}

// Sub-folders, and with them the quests' progress, are left alone.
void WipeDevice() {
  Settings::Instance().DeleteAll();
  Settings::Instance().Flush();
  for (const std::string& name : Files::Instance().List("")) {
    if (name.find(".dat") != std::string::npos) Files::Instance().Remove(name);
  }
}

}  // namespace

void DatabaseController::Start() {
  SocialLogin::Instance().gameShown.Connect(*this, [](bool isShown) { Time::SetScale(isShown ? 1 : 0); });
  Stage::Instance().focusChanged.Connect(*this, [this](bool isBack) {
    if (isBack) WakeSocialLogin();
  });
  WakeSocialLogin();
}

void DatabaseController::WakeSocialLogin() {
  SocialLogin& social = SocialLogin::Instance();
  if (social.IsInitialised()) return social.ActivateApp();
  social.Initialise(Guard([&social] {
    social.IsInitialised() ? social.ActivateApp() : log::Warning("The social login failed to initialise");
  }));
}

bool DatabaseController::IsSignedIn() const {
  return !attempt && Settings::Instance().GetInt(stored::kLoginType) != kGuestLogin &&
         !Authentication::Instance().CurrentUserId().empty();
}

// Signing in

void DatabaseController::LoginWithFaceBook() {
  if (!BeginLogin(kSocialLogin)) return;
  if (!SocialLogin::Instance().IsInitialised()) return FailLogin("the social login is not initialised");
  SocialLogin::Instance().LogIn({"public_profile"}, Guard([this](const MaybeText& token) { AuthCallback(token); }));
}

void DatabaseController::AuthAppleIDCallBack() {
  if (BeginLogin(kSecondProviderLogin)) GetData();
}

bool DatabaseController::BeginLogin(int loginType) {
  if (attempt || isDeleting) return false;
  attempt = Attempt{loginType};
  SpawnLoadingOverlay();
  return true;
}

void DatabaseController::AuthCallback(const MaybeText& token) {
  if (!token) {
    attempt.reset();
    DespawnLoadingOverlay();
    return DataController::Instance().LoadData();
  }
  StoreGuestLogin();
  Authentication::Instance().SignIn(*token, inbox.Forward<bool>([this](bool succeeded) {
    if (attempt) succeeded ? GetData() : FailLogin("the authentication was cancelled or failed");
  }));
}

void DatabaseController::GetData() {
  StoreGuestLogin();
  attempt->userId = Authentication::Instance().CurrentUserId();
  if (attempt->userId.empty()) return FailLogin("nobody is signed in");
  CloudStore::Instance().Read(attempt->userId,
                              inbox.Forward<CloudResult>([this, userId = attempt->userId](const CloudResult& download) {
                                if (attempt && attempt->userId == userId) Merge(download);
                              }));
}

void DatabaseController::Merge(const CloudResult& download) {
  try {
    if (download.error) throw DataError(*download.error);
    if (download.record) attempt->data = DatabaseClient::Parse(*download.record);
  } catch (const DataError& error) {
    log::Warning("Cant download player data, use local one");
    return FailLogin(error.what());
  }

  DespawnLoadingOverlay();
  DataController& player = DataController::Instance();
  player.LoadLocalData();
  const MergeOutcome outcome = attempt->data ? attempt->data->MergeWith(player.GetGameData()) : MergeOutcome::KeepLocal;
  if (outcome == MergeOutcome::AskPlayer) {
    AccountAlert::Spawn(player.GetGameData(), attempt->data->GameData);
  } else {
    ProgressAfterLogin(outcome == MergeOutcome::TakeCloud);
  }
}

void DatabaseController::ProgressAfterLogin(bool writeOver) {
  if (!attempt) return;
  Attempt settled = *std::exchange(attempt, std::nullopt);
  DataController& player = DataController::Instance();
  const bool takesCloud = writeOver && settled.data;
  GameData record = takesCloud ? std::move(settled.data->GameData) : player.GetGameData();
  // An earlier version uploaded them.
  if (takesCloud) LeaveMenuStateBehind(record);
  record.userID = settled.userId;
  player.SaveData(std::move(record));

  Settings& settings = Settings::Instance();
  settings.SetInt(stored::kLoginType, settled.loginType);
  if (!settled.data) {
    settings.SetString(kNewUserKey, settled.userId);
    settings.DeleteKey(kAccountStatusChangedKey);
  } else if (settings.HasKey(kAccountStatusChangedKey)) {
    settings.SetInt(kAccountStatusChangedKey, 1);
  }
  player.PrepareGameData();
}

void DatabaseController::AbandonLogin() {
  if (!attempt) return;
  BecomeGuest();
  SocialLogin::Instance().LogOut();
  Settings::Instance().DeleteKey(kAccountStatusChangedKey);
}

void DatabaseController::FailLogin(std::string_view reason) {
  log::Warning("The sign-in failed: {}", reason);
  AbandonLogin();
  DataController::Instance().LoadData();
  Run(TellOfFailure());
}

Routine DatabaseController::TellOfFailure() {
  while (SceneController::Instance().IsSwitching()) co_await NextFrame();
  if (ActiveScene().name == scene::kMainMenu) ItemMessagePanel::Show(Tr("sign_in_failed"), "online/cloud_offline");
}

// Signing out

void DatabaseController::LogOutFacebook() {
  LogoutAppleId();
  Settings::Instance().SetInt(kAccountStatusChangedKey, 1);
  SocialLogin::Instance().LogOut();
  Files::Instance().Remove(kProfilePictureFile);
}

void DatabaseController::LogoutAppleId() {
  DataController::Instance().ForgetLastWin();
  BecomeGuest();
}

void DatabaseController::BecomeGuest() {
  attempt.reset();
  DespawnLoadingOverlay();
  StoreGuestLogin();
  Authentication::Instance().SignOut();
}

// While signed in

void DatabaseController::PostData() {
  // An upload during a deletion would bring the record back.
  if (!IsSignedIn() || isDeleting) return;
  const GameData& record = DataController::Instance().GetGameData();
  if (record.userID != Authentication::Instance().CurrentUserId()) {
    // The save was lost or swapped since the sign-in, and the cloud may hold the only good copy.
    log::Warning("This record was never compared with the account's: signing out");
    return BecomeGuest();
  }
  DatabaseClient upload{record.userID, record.SaveTime, record};
  // The settings that struck an unpaid reward off are this device's own: written again on another device, or later
  // from an older record, they could give the reward a second time.
  for (UnclaimedReward& owed : upload.GameData.unclaimedRewards) owed.marks.clear();
  // So are the quests' files that a claim is still to reach.
  upload.GameData.claimedQuests.clear();
  LeaveMenuStateBehind(upload.GameData);
  CloudStore::Instance().Write(record.userID, upload.ToJson());
}

void DatabaseController::GetFacebookProfilePicture() {
  SocialLogin::Instance().GraphGet(kPictureQuery, Guard([this](const MaybeText& reply) {
                                     const std::string address = reply ? PictureAddress(*reply) : "";
                                     if (address.empty()) return;
                                     SocialLogin::Instance().DownloadPicture(address,
                                                                             Guard([this](const MaybeText& bytes) {
                                                                               if (bytes && IsSignedIn())
                                                                                 CacheProfilePicture(*bytes);
                                                                             }));
                                   }));
}

void DatabaseController::CacheProfilePicture(const std::string& bytes) {
  const auto bitmap = Media::Instance().DecodeImage(bytes);
  const MaybeText png = bitmap ? Media::Instance().EncodePng(*bitmap) : std::nullopt;
  if (png && Files::Instance().Write(kProfilePictureFile, *png)) After(0.1f, [this] { profilePictureCached.Raise(); });
}

void DatabaseController::DeleteAccount() {
  if (!IsSignedIn() || std::exchange(isDeleting, true)) return;
  SpawnLoadingOverlay();
  CloudStore::Instance().Remove(
      Authentication::Instance().CurrentUserId(),
      inbox.Forward<CloudResult>([this](const CloudResult& removal) { ReloadAfterDeleteAcc(removal); }));
}

void DatabaseController::ReloadAfterDeleteAcc(const CloudResult& removal) {
  isDeleting = false;
  DespawnLoadingOverlay();
  if (removal.error) {
    log::Error("can't delete data");
    log::Error("{}", *removal.error);
    return deletionFailed.Raise();
  }
  LevelDataController::Instance().LoadLevel(1, 1);
  WipeDevice();
  LogOutFacebook();
  DataController::Instance().ResetAllData();
  // Or the event record that is still in memory would be saved again when the game is closed.
  EventDataController::Instance().LoadData();
  Localization::Instance().SetLanguage("EN");
  SceneController::Instance().LoadScene(scene::kReLogin, true);
}

void DatabaseController::SpawnLoadingOverlay() {
  DespawnLoadingOverlay();
  activeLoadingPanel = Stage::Instance().Services().Add<LoadingOverlay>();
}

void DatabaseController::DespawnLoadingOverlay() {
  if (activeLoadingPanel) activeLoadingPanel->Destroy();
}

}  // namespace dravola
