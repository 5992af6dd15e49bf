/*
 * Keeps the season, the tickets and each reward's status in stored settings, and works out from
 * them what may be earned, shown and claimed. StartSeason sets the clock and Join lets wins count;
 * CountWin then adds tickets, and UnlockReachedTiers turns them into claimable statuses. ClaimOf
 * or SetGemForLastReward says what a claim pays, and MarkClaimed closes it. SettleSeason has to be
 * called for a passed end to take effect, since the other checks read only the flags that it sets.
 */
#include "game/events/pass/pass_season.h"

#include <algorithm>
#include <array>

#include "engine/scene/stage.h"
#include "game/foundation/player/data_controller.h"
#include "game/online/analytics/firebase_trackings.h"
#include "platform/settings.h"

namespace dravola::event_pass {
namespace {

constexpr int kSeasonSeconds = 20 * DateTime::kSecondsPerDay;
constexpr int kGraceSeconds = 2 * DateTime::kSecondsPerDay;
constexpr std::size_t kFirstTierGoldRewards = 3;

constexpr StoredInt kJoined{"HasShowEventPass"};
constexpr StoredInt kEnded{"ep_done_event"};
constexpr StoredInt kClosed{"EP_Set_Active_False"};
constexpr StoredInt kCompleted{"DONE_254_EVENT_PASS"};
constexpr StoredInt kEnergyRevert{"EnergyRevert"};
constexpr int kRevertDue = 1;
// The stored value goes from due to reverted, so that RevertEnergyCap does its work once for each
// time SettleSeason marks it.
constexpr int kReverted = 2;

struct RewardKind {
  std::string_view name;
  int id;
};

// Names must match the tiers' data exactly, including case and spaces.
constexpr std::array<RewardKind, 15> kRewardKinds{{
    {"2 Chance", ItemType::Second_Chance},
    {"Add Customer", ItemType::Add_Customers},
    {"Add Time", ItemType::Add_Seconds},
    {"Anti Over", ItemType::Anti_OverCook},
    {"Auto Serve", ItemType::AutoServe},
    {"Avatar", 9},
    {"Caramen", ItemType::Pudding},
    {"Gem", RewardId::Ruby},
    {"Coin", RewardId::Gold},
    {"Customer New", RewardId::CustomerSkin},
    {"Double Coin", ItemType::Double_Coin},
    {"Energy", RewardId::EnergyCap},
    {"Limitless Energy", RewardId::UnlimitedEnergy},
    {"Instant", ItemType::Instant_Cook},
    {"Avatar 2", 50},
}};

// What a reward's name stands for; an unknown name is item 0.
int KindOf(std::string_view typeReward) {
  const auto kind = std::ranges::find(kRewardKinds, typeReward, &RewardKind::name);
  return kind == kRewardKinds.end() ? 0 : kind->id;
}

bool IsCurrency(int kind) {
  return kind == RewardId::Gold || kind == RewardId::Ruby || kind == RewardId::UnlimitedEnergy;
}

const EventSchedule& Schedule() { return EventPassDataController::Instance().schedule; }
const auto& Tiers() { return ItemEventPassDataController::Instance().ItemEventPass; }

// Joined, switched on and not closed. The clock is not read here, so wins count until SettleSeason
// closes the season.
bool CountsWins() { return kJoined.Get() == 1 && Schedule().active && kClosed.Get() == 0; }
int TicketsBefore(int tier) { return tier == 0 ? 0 : Tiers().at(tier - 1).ticketRequire; }

// One reward, or three on the gold track's first tier.
std::vector<Item> ItemsOf(Track track, int tier) {
  const auto& items = (track == Track::Free ? Tiers().at(tier).itemFree : Tiers().at(tier).itemVip).items;
  const std::size_t count = track == Track::Gold && tier == 0 ? kFirstTierGoldRewards : 1;
  return {items.begin(), items.begin() + static_cast<std::ptrdiff_t>(std::min(count, items.size()))};
}

// Tier 4 of the free track is kept as "free_item_status_4". Changing a prefix would lose the
// statuses that players have saved.
std::string StatusKey(Track track, int tier) {
  return (track == Track::Free ? "free_item_status_" : "vip_item_status_") + std::to_string(tier);
}

void SetStatus(Track track, int tier, Status status) {
  Settings::Instance().SetInt(StatusKey(track, tier), static_cast<int>(status));
}

}  // namespace

bool IsIntroductionDue() { return kJoined.Get() == 0 && MayJoin(Schedule()); }

void StartSeason() {
  kSeasonEnd.SetFromNow(kSeasonSeconds);
  // Sets the tickets rather than adding to them, so the season opens with exactly one win's worth.
  kTickets.Set(kTicketsPerWin);
}

void Join() {
  kFirstTutorial.Set(kLessonDue);
  kJoined.Set(1);
}

bool SettleSeason() {
  if (kJoined.Get() != 1 || !Schedule().active) return false;
  if (kSeasonEnd.HasPassed()) {
    kClosed.Set(1);
    kEnded.Set(1);
    // With no tickets left no further tier is reached, but statuses already stored stay as they
    // are.
    kTickets.Set(0);
  }
  if (!HasBegun(Schedule())) return false;
  // Also after the end: the cap may have been claimed in the season's last seconds.
  kEnergyRevert.Set(kRevertDue);
  return kEnded.Get() == 0;
}

// Has to come before SettleSeason, which would otherwise store the season as ended, and moving the
// clock does not undo that.
void GrantGrace() { kSeasonEnd.ExtendIfPassed(kGraceSeconds); }

void RevertEnergyCap() {
  if (kEnergyRevert.Get() != kRevertDue || (Schedule().active && kEnded.Get() == 0)) return;
  kEnergyRevert.Set(kReverted);
  DataController& data = DataController::Instance();
  DataController::SetMaxEnergy(DataController::kUsualEnergyCap);
  // Energy above the usual cap is cut down to it; a lower amount is left alone.
  if (data.Energy() > DataController::kUsualEnergyCap) data.SetEnergy(DataController::kUsualEnergyCap);
  data.SaveData(true);
}

void CountWin() {
  if (CountsWins()) kTickets.Set(SaturatingAdd(kTickets.Get(), kTicketsPerWin));
}

// The energy flag is due only after SettleSeason has found the season begun, so until then this
// answers false even for a player who has joined.
bool WantsTickets() { return CountsWins() && kCompleted.Get() == 0 && kEnergyRevert.Get() == kRevertDue; }

bool HasGoldPass() { return kGoldPass.Get() == 1; }
bool IsGoldPassOnSale() { return CountsWins() && !HasGoldPass(); }

int TiersReached() {
  // Relies on ticketRequire rising from tier to tier. Requirements are totals, and meeting one
  // exactly counts: with 10 and 25 required, 10 tickets reach one tier and 25 reach two.
  const auto next = std::ranges::upper_bound(Tiers(), kTickets.Get(), {}, &ItemEventPassDataDefault::ticketRequire);
  return static_cast<int>(next - Tiers().begin());
}

int TicketsFor(int tier) { return Tiers().at(tier).ticketRequire - TicketsBefore(tier); }
// With totals of 10 and 25 and 18 tickets held, one tier is reached: this gives 18 - 10 = 8, out
// of the 25 - 10 = 15 that TicketsFor(1) gives.
int TicketsTowardsNext() { return kTickets.Get() - TicketsBefore(TiersReached()); }

Status StatusOf(Track track, int tier) {
  return static_cast<Status>(Settings::Instance().GetInt(StatusKey(track, tier)));
}

bool CanClaim(Track track, int tier) {
  // The chest has no free reward, although UnlockReachedTiers stores a claimable status for it on
  // both tracks.
  const bool isOwned = track == Track::Free ? tier != kChest : HasGoldPass();
  return isOwned && StatusOf(track, tier) == Status::Claimable;
}

bool HasRewardWaiting() {
  for (int tier = 0; tier <= kChest; ++tier) {
    if (CanClaim(Track::Free, tier) || CanClaim(Track::Gold, tier)) return true;
  }
  return false;
}

bool AlertAfterCheck(bool wasShown) {
  bool anyWaits = false;
  int freeDone = 0, goldDone = 0;
  for (int tier = 0; tier < kTiers; ++tier) {
    const bool freeWaits = StatusOf(Track::Free, tier) == Status::Claimable;
    const bool goldWaits = StatusOf(Track::Gold, tier) == Status::Claimable;
    anyWaits = anyWaits || freeWaits || goldWaits;
    // Anything not waiting counts as done here, locked tiers included.
    freeDone += freeWaits ? 0 : 1;
    goldDone += goldWaits ? 0 : 1;
  }
  const bool allTaken =
      HasGoldPass() ? freeDone == kTiers && goldDone == kTiers && StatusOf(Track::Gold, kChest) != Status::Claimable
                    : freeDone == kTiers;
  if (allTaken) return false;
  // wasShown decides only when the pass is owned and the chest alone waits; in other cases that
  // get this far, some tier is waiting.
  return anyWaits || wasShown;
}

void UnlockReachedTiers() {
  const int reached = TiersReached();
  // With 5 tiers reached the last index is 4; with none it is -1 and the loop does nothing; with
  // all of them the chest opens too.
  const int last = reached == kTiers ? kChest : reached - 1;
  for (int tier = 0; tier <= last; ++tier) {
    for (const Track track : {Track::Free, Track::Gold}) {
      // Only locked rewards move, so a claimed one cannot be claimed again. Gold rewards unlock
      // without the pass as well, so buying it later makes all the reached ones claimable at once.
      if (StatusOf(track, tier) == Status::Locked) SetStatus(track, tier, Status::Claimable);
    }
  }
  if (last != kChest || kCompleted.Get() != 0) return;
  kCompleted.Set(1);
  FirebaseTrackings::Instance().LogEventPassComplete();
}

StoredMark MarkClaimed(Track track, int tier) {
  SetStatus(track, tier, Status::Claimed);
  return {StatusKey(track, tier), static_cast<int>(Status::Claimed)};
}

int SetReward(std::string_view typeReward) {
  const int kind = KindOf(typeReward);
  return IsCurrency(kind) ? 0 : kind;
}

std::vector<Items> RewardsOf(Track track, int tier) {
  std::vector<Items> rewards;
  for (const Item& item : ItemsOf(track, tier)) rewards.push_back({KindOf(item.typeReward), std::max(item.number, 0)});
  return rewards;
}

Reward ClaimOf(Track track, int tier) {
  const std::vector<Item> items = ItemsOf(track, tier);
  const int kind = KindOf(items.front().typeReward);
  const int amount = std::max(items.front().number, 0);
  // The first reward says what kind the claim is: gold, rubies or minutes come alone.
  if (kind == RewardId::Gold) return {.gold = amount};
  if (kind == RewardId::Ruby) return {.rubies = amount};
  if (kind == RewardId::UnlimitedEnergy) return {.energyMinutes = amount};
  // Negative amounts in the data are paid as 0, just as RewardsOf shows them.
  Reward reward;
  for (const Item& item : items) reward.items.push_back({SetReward(item.typeReward), std::max(item.number, 0)});
  return reward;
}

int SetGemForLastReward() {
  // A draw of up to 7 picks the lowest band, 8 the middle one and anything higher the richest.
  const int luck = Chance().Range(0, 10);
  if (luck <= 7) return Chance().Range(50, 201);
  return luck == 8 ? Chance().Range(201, 301) : Chance().Range(301, 401);
}

}  // namespace dravola::event_pass
