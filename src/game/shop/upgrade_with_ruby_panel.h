// The ruby top-up: it lets the player pay in rubies the gold that an upgrade lacks.
#pragma once

#include "game/ui/popup.h"
#include "game/ui/progress_bar.h"

namespace dravola {

inline constexpr int kGoldPerRuby = 20;

namespace stored {
// 1 once the player has turned a top-up down, until the restaurant's panel has taken note.
inline constexpr char kDeclinedTopUp[] = "close_ruby_upgrade";
}  // namespace stored

// At least one ruby while any gold is missing.
int TopUpPrice(int upgradeGold, int gold);

class UpgradeWithRubyPanel : public Popup {
 public:
  // `callback` makes the upgrade and takes no gold itself. `upgradeDes` is what analytics calls the purchase.
  static UpgradeWithRubyPanel& Init(int upgradeGold, std::function<void()> callback, std::string upgradeDes);

  UpgradeWithRubyPanel(int upgradeGold, std::function<void()> callback, std::string upgradeDes);

  void OnClickUpgrade();
  void OnHide() override;

 private:
  void ShowPrice();

  int upgradeGold;
  std::function<void()> aUpgradeUsingRuby;
  std::string upgradeDestination;
  ProgressBar& goldAmount;
  TextButton& payBtn;
};

}  // namespace dravola
