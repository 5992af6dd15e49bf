/*
 * Moves the player's energy record on to the present every frame and then shows it. Both clock
 * calls come before the reads, so the icon, count and time all reflect the same updated record.
 * While unlimited energy runs, its remaining time replaces the point count.
 */
#include "game/wallet/energy_controller.h"

#include "game/foundation/player/data_controller.h"
#include "game/ui/countdown.h"
#include "game/wallet/energy_clock.h"
#include "game/wallet/energy_panel_controller.h"
#include "game/wallet/reward_flights.h"

namespace dravola {

bool EnergyController::IsOutOfEnergy() {
  const DataController& data = DataController::Instance();
  // Having no points does not count as being out while unlimited energy lasts.
  return data.Energy() <= 0 && !data.IsUnlimitedEnergy();
}

void EnergyController::OpenBuyEnergyPanel() { EnergyPanelController::Spawn(); }

EnergyController::EnergyController(Vec2 size)
    : energyIcon(AddAt<Image>({8 - size.x / 2, 0}, "icons/energy", Vec2(90))),
      energyCount(
          AddAt<Label>({70 - size.x / 2, 0}, Text(), theme::kTitle.Sized(44).Colored(theme::kGold), Vec2{56, size.y})),
      timeCountDown(AddAt<Label>({38, 0}, Text(), theme::kCaption, Vec2{size.x - 124, size.y - 14})) {
  Add<Image>("ui/pill", size).SetDepth(-1);
  energyIcon.Add<FlightTarget>(FlightTarget::kEnergy);
}

void EnergyController::Update() {
  ReplenishEnergy();
  CountDownUnlimitedEnergy();

  const DataController& data = DataController::Instance();
  const bool isUnlimited = data.UnlimitedEnergyDuration() > 0;
  energyIcon.SetPicture(isUnlimited ? "icons/energy_unlimited" : "icons/energy");
  energyCount.SetActive(!isUnlimited);
  // The text is kept current even while hidden.
  energyCount.SetText(data.Energy());
  timeCountDown.position.x = isUnlimited ? 20 : 38;
  if (isUnlimited) {
    timeCountDown.SetText(countdown::Minutes(data.UnlimitedEnergyDuration()));
  } else if (data.Energy() < DataController::MaxEnergy()) {
    // With 300 seconds gone since the stamp, 1800 - 300 = 1500 seconds are left to show.
    timeCountDown.SetText(countdown::Minutes(SecondsToNextEnergy()));
  } else {
    timeCountDown.SetText(Tr("energy_full"));
  }
}

}  // namespace dravola
