// The sign-in pop-up. To a guest it shows what signing in brings; to a player who has signed in it hands the
// one-time reward.
#pragma once

#include "game/ui/popup.h"

namespace dravola {

// By the stored login type: with either provider.
bool HasAccountLogin();

class LoginPanelController : public Popup {
 public:
  static bool IsRewardWaiting();
  // Opens it when the reward waits, and answers whether it did.
  static bool OpenIfDue();

  LoginPanelController();

 private:
  void OnClickSignInWithFacebook();
  void OnClickClaim();
  void OnClickLogOut();
};

}  // namespace dravola
