// The fourteen holidays and their rules. Between its calendar's dates a holiday sells four tiers of a pack, two at
// a time, in periods of 48 hours on the local clock.
#pragma once

#include <optional>
#include <span>

#include "engine/core/color.h"
#include "game/foundation/remote/player_classify_data.h"
#include "game/foundation/ui_type.h"
#include "game/wallet/reward.h"

namespace dravola {

struct Holiday {
  static constexpr int kTiers = 4;
  static constexpr std::size_t kBoosters = 7;

  // Of its products, stored keys, pictures and title.
  const char* code;
  // In its shown flag and its purchase event.
  const char* name;
  EventSetting EventData::*slot;
  UIType panelType;
  // The contents row of tier 1; the other tiers' follow it.
  int firstPackNum;
  Color board;
  Color ribbon;

  // Within its dates.
  bool CanDisplayPack() const;
  // It has yet to open by itself, and the player has come far enough.
  bool IsDue() const;
  // Notes that it has opened by itself, which starts its first period. A holiday of a calendar that comes round
  // every year starts each season afresh: it opens by itself once in each, and sells its four tiers again.
  void Begin() const;
  // It has opened by itself: for a calendar that comes round, in the season of now.
  bool HasShown() const;
  // It has begun, is switched on, is within its dates and has something left to sell.
  bool IsOnSale() const;

  // Also the name of the event that reports an opening.
  std::string PeriodKey() const { return std::string(code) + "_pack"; }
  // Moves a period that is over on by one step, and answers the local stamp of its end.
  double RollPeriod() const;

  // Tiers count from 1.
  std::string PackId(int tier) const;
  int PackNum(int tier) const { return firstPackNum + tier - 1; }
  // At most two: the first of tiers 1 and 3 that is still to be had, then the same of 2 and 4.
  std::vector<int> TiersOnOffer() const;
};

// In the order in which they take their turns.
std::span<const Holiday> Holidays();

void RegisterHolidayOffers();

}  // namespace dravola
