// The rules of the event pass: a season of twenty days, in which every win earns tickets towards thirty tiers.
// Each tier has a free reward, and a gold one for owners of the gold pass. A chest for them ends the track.
#pragma once

#include "game/events/event_window.h"
#include "game/foundation/record/game_data.h"
#include "game/wallet/reward.h"

namespace dravola::event_pass {

inline constexpr int kTicketsPerWin = 3;
inline constexpr int kTiers = ItemEventPassDataController::kTiers;
// The chest counts as a tier after the last.
inline constexpr int kChest = kTiers;

inline constexpr RunEnd kSeasonEnd{"ep_hash"};
inline constexpr StoredInt kTickets{"ep_CountLevelPlay"};
inline constexpr StoredInt kGoldPass{"ep_BuyPack"};
inline constexpr StoredInt kFirstTutorial{"ep_FirstTutorial"};

// The season

bool IsIntroductionDue();
// The clock starts, and the first tickets are given, when the introduction shows. The player joins by tapping it.
void StartSeason();
void Join();
// Ends a season whose time is over, and answers whether one is running.
bool SettleSeason();
// For a panel that opens just too late.
void GrantGrace();
// Takes back the raised energy cap, once the season is over or switched off.
void RevertEnergyCap();

void CountWin();
// Wins still bring the player nearer to a reward.
bool WantsTickets();

bool HasGoldPass();
bool IsGoldPassOnSale();

// The tiers

enum class Track { Free, Gold };
enum class Status { Locked = 0, Claimable = 1, Claimed = 2 };

int TiersReached();
// The tickets between a tier and the one before it.
int TicketsFor(int tier);
// Those earned since the last tier reached.
int TicketsTowardsNext();

Status StatusOf(Track track, int tier);
bool CanClaim(Track track, int tier);
bool HasRewardWaiting();
// The button's dot after a check: a claimable tier lights it, and it goes out once no free reward waits (with the gold
// pass, no reward and not the chest). A claimable chest alone leaves it as it was.
bool AlertAfterCheck(bool wasShown);
// Makes the rewards of the tiers reached claimable, and reports a finished track once.
void UnlockReachedTiers();
// Answers the setting that it has changed, for the reward pop-up to write again if it does not reach the disk.
StoredMark MarkClaimed(Track track, int tier);

// The item that a reward's name stands for: 0 for one that the game does not know, and for gold, rubies and minutes of
// unlimited energy, which are no items.
int SetReward(std::string_view typeReward);
// What a card shows: one reward, or three on the gold track's first tier, each as the kind that its name says.
std::vector<Items> RewardsOf(Track track, int tier);
// What claiming it pays. Gold, rubies or minutes first are paid alone; otherwise each reward shown is paid as the item
// that its name stands for.
Reward ClaimOf(Track track, int tier);
// Draws the chest's rubies.
int SetGemForLastReward();

}  // namespace dravola::event_pass
