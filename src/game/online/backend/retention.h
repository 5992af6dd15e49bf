// The two retention properties of analytics: the days since the first run, and on how many days the game was played.
#pragma once

namespace dravola {

// Reports them on the first run, and after that on the first run of each new day.
void UpdateRetention();

}  // namespace dravola
