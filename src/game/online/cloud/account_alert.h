// Asks which progress to keep, when after a sign-in neither this device nor the account is ahead in everything.
// A player who closes it stays a guest.
#pragma once

#include "game/foundation/record/game_data.h"
#include "game/ui/popup.h"

namespace dravola {

class AccountAlert : public Popup {
 public:
  static AccountAlert& Spawn(const GameData& localData, const GameData& remoteData);

  AccountAlert(const GameData& localData, const GameData& remoteData);

  void OnHide() override;

 private:
  class Choice;

  void OnDestroy() override;
  void OnClickToggle(bool choosesCloud);
  void OnClickContinue();

  Choice& local;
  Choice& remote;
  TextButton& continueBtn;
  bool writeOver = false;
};

}  // namespace dravola
