/*
 * Decides whether a gift of gold is due and draws its size: the player must be short of gold, a
 * video must be on offer and the device online, and only then is a band rolled and an amount drawn
 * from it.
 */
#include "game/menu/restaurant/gold_gift.h"

#include "game/foundation/player/data_controller.h"
#include "game/online/adverts/ads_controller.h"
#include "game/shop/upgrade_with_ruby_panel.h"
#include "platform/device.h"
#include "platform/settings.h"

namespace dravola {
namespace {

constexpr int kBandWidth = 100;
constexpr std::array kBandEdges{70.f, 90.f, 98.f};

bool IsShortOfGold() {
  if (TakeDeclinedTopUp()) return true;
  const DataController& data = DataController::Instance();
  return data.GetAllUpgradeableMachines().empty() && data.GetAllUpgradeableIngredients().empty();
}

}  // namespace

bool TakeDeclinedTopUp() {
  Settings& settings = Settings::Instance();
  if (settings.GetInt(stored::kDeclinedTopUp) != 1) return false;
  settings.SetInt(stored::kDeclinedTopUp, 0);
  return true;
}

int GoldGiftBand(float roll) {
  // upper_bound counts the edges at or below the roll: 69 gives 100, 70 already gives 200, 95
  // gives 300, and 98 or more gives 400.
  return kBandWidth * (1 + static_cast<int>(std::ranges::upper_bound(kBandEdges, roll) - kBandEdges.begin()));
}

std::optional<int> DrawGoldGift() {
  if (!IsShortOfGold()) return std::nullopt;
  if (!AdsController::Instance().CanOfferVideo(kGoldGiftPlacement) || !Device::Instance().IsOnline()) {
    return std::nullopt;
  }
  const int band = GoldGiftBand(Chance().Between(0, 100));
  return Chance().Range(band, band + kBandWidth);
}

}  // namespace dravola
