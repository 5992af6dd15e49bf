// The game's own question about personalised adverts, for players whose time zone suggests Europe.
#pragma once

#include "game/ui/popup.h"

namespace dravola {

class GDPRPopup : public Popup {
 public:
  GDPRPopup();

  // Not answered yet, and in one of those time zones.
  static bool CanDisplayGDPRPopup();
  // Agreed, or outside them.
  static bool IsUserAllowAdsConsent();
  static void StoreAnswer(bool agreed);

  void OnClickAgree() { Answer(true); }
  void OnClickDeny() { Answer(false); }
  void OnclickPrivacy();

 private:
  void Answer(bool agreed);
};

}  // namespace dravola
