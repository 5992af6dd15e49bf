// How time turns into energy points, and runs unlimited energy down. It all goes by the UTC clock.
#pragma once

namespace dravola {

inline constexpr int ENERGY_REPLENISH_TIME = 1800;  // seconds for a point

// The points that have come back since the record's stamp, at most a full bar.
int CalculateGainEnergy();
// Whole seconds since unlimited energy was last counted down.
int CalculateTimePassUnlimitedEnergy();
int SecondsToNextEnergy();

// Each brings the player's record up to now.
void ReplenishEnergy();
void CountDownUnlimitedEnergy();

}  // namespace dravola
