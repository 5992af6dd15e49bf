// What offers, events and quests may ask of the menu that shows them. It exists only in the menu scene: a panel that
// also opens elsewhere tests MenuHost::Exists() first.
#pragma once

#include "engine/core/singleton.h"

namespace dravola {

class MenuHost : public Singleton<MenuHost> {
 public:
  // For a pop-up of the chain that has closed: shows the next that is due, if this visit began with a win.
  virtual void ContinuePopupChain() = 0;
  // Opens the level map of the furthest restaurant that is open in this zone.
  virtual void OnOpenMaxResInZone() = 0;

  // The menu is collecting a win or choosing a pop-up. Buttons that would lead elsewhere do nothing meanwhile.
  bool isRewarding = true;
  // An event or a holiday pack has opened in this visit, so the chain does not end on the level map.
  bool isOpenEventPanel = false;

 protected:
  ~MenuHost() = default;
};

}  // namespace dravola
