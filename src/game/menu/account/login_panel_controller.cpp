/*
 * Builds the pop-up from two facts: the stored login type and the reward's mark in the game data.
 * A guest gets the sign-in button; a player with an account gets sign-out, joined by claim while
 * the reward waits. The three actions close the pop-up themselves, but sign-in without a
 * connection leaves it open.
 */
#include "game/menu/account/login_panel_controller.h"

#include "game/foundation/audio_controller.h"
#include "game/foundation/player/data_controller.h"
#include "game/online/analytics/firebase_trackings.h"
#include "game/online/cloud/database_controller.h"
#include "game/online/no_internet_panel.h"
#include "game/wallet/reward_flights.h"
#include "game/wallet/reward_item_controller.h"
#include "platform/device.h"
#include "platform/settings.h"

namespace dravola {
namespace {

const Reward kLoginReward{.rubies = 50, .energyMinutes = 30};

// A reference into the game data, so OnClickClaim can set the mark through it; 0 means unclaimed.
int& RewardClaimed() { return DataController::Instance().GetGameData().hasClaimLoginReward; }

}  // namespace

bool HasAccountLogin() {
  const int type = Settings::Instance().GetInt(stored::kLoginType);
  return type == kSocialLogin || type == kSecondProviderLogin;
}

bool LoginPanelController::IsRewardWaiting() { return HasAccountLogin() && RewardClaimed() == 0; }

bool LoginPanelController::OpenIfDue() {
  if (IsRewardWaiting()) ShowPopup<LoginPanelController>();
  // Asked again with the same result, as opening the pop-up claims nothing.
  return IsRewardWaiting();
}

LoginPanelController::LoginPanelController() : Popup("login", UIType::LoginPanel, Tr("login_title"), {1200, 680}) {
  AddCloseButton();
  AddRays(Body(), {-320, 10}, 460);
  Bob(Body().AddAt<Image>({-320, 10}, "online/cloud", Vec2(340)), 8);
  // While unclaimed, the reward is shown to guests as an offer and to account holders with thanks.
  if (RewardClaimed() == 0) {
    Body().AddAt<Label>({200, -140}, HasAccountLogin() ? Tr("login_thanks") : Tr("login_offer"), theme::kBody,
                        Vec2{620, 160});
    AddRewardCards(Body(), {200, 90}, kLoginReward, {500, 270});
  } else {
    Body().AddAt<Label>({200, 10}, Tr("login_message"), theme::kBody, Vec2{620, 300});
  }

  if (!HasAccountLogin()) {
    AddButton("connect", Tr("login_sign_in"), theme::kGo, [this] {
      OnClickSignInWithFacebook();
    }).SetIcon("icons/account");
    return;
  }
  AddButton("sign_out", Tr("login_sign_out"), theme::kNeutral, [this] { OnClickLogOut(); });
  if (IsRewardWaiting()) Throb(AddButton("claim", Tr("claim"), theme::kGo, [this] { OnClickClaim(); }), 0.03f);
}

void LoginPanelController::OnClickSignInWithFacebook() {
  if (!Device::Instance().IsOnline()) {
    ShowPopup<NoInternetPanel>();
    return;
  }
  Close();
  DatabaseController::Instance().LoginWithFaceBook();
}

void LoginPanelController::OnClickClaim() {
  // Reads and sets the mark in one step, so a second tap grants nothing.
  if (std::exchange(RewardClaimed(), 1) != 0) return;
  PlaySfx("reward");
  FlyReward({}, kLoginReward);
  Grant(kLoginReward);
  // Saved after the mark and the grant, so that this save holds both.
  DataController::Instance().SaveData(true);
  Close();
  FirebaseTrackings::Instance().LogEventEarn(kLoginReward.rubies, "ruby", "reward");
}

void LoginPanelController::OnClickLogOut() {
  DatabaseController::Instance().LogOutFacebook();
  Close();
}

}  // namespace dravola
