// The rules of the orange harvest: a run of two days, in which every win is a step towards three boxes. Each loss
// costs one of three lives, and with the last go the steps since the latest box.
#pragma once

#include "game/events/event_window.h"
#include "game/foundation/record/game_data.h"
#include "game/wallet/reward.h"

namespace dravola::harvest {

inline constexpr int kBoxes = OrangeHarvestDataController::kBoxes;
inline constexpr int kSteps = OrangeHarvestDataController::kSteps;
inline constexpr int kFullLives = 3;

inline constexpr RunEnd kRunEnd{"oh_hash"};
inline constexpr StoredInt kFirstTutorial{"oh_FirstTutorial"};
inline constexpr StoredInt kFirstLossLesson{"FirstLoseOrangeHarvest"};

// The run

bool IsIntroductionDue();
// The clock starts when the introduction shows. The player joins by tapping it.
void StartRun();
void Join();
// Joined, switched on, and not known to be over.
bool IsRunning();
// Ends a run whose time is over, and answers whether one is running.
bool SettleRun();
// For a panel that opens just too late.
void GrantGrace();
// After the third box. Answers whether the grown grove has yet to be shown.
bool Finish();

// Levels

void CountWin();
void CountLoss();
void CountQuit();
// With no life left: back to the latest box, with new lives.
void CheckCountLevelLose();

int Points();
int Lives();

// The boxes

const ItemOrangeHarvestDataDefault& Box(int index);
// From 0 to kBoxes. It is also the index of the next box.
int BoxesClaimed();
bool CanClaimBox();
Reward DrawReward(int box);
// Answers the settings that it has changed, for the reward pop-up to write again if they do not reach the disk.
std::vector<StoredMark> MarkClaimed(int box);

// The wins since the latest box, of those that the next one takes.
struct Stretch {
  int done;
  int length;
};
Stretch NextStretch();

}  // namespace dravola::harvest
