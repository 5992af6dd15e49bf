// Chooses the next tap from what the player has noticed. It is made afresh for each choice and remembers nothing.
#pragma once

#include <optional>

#include "autoplay/attention.h"
#include "autoplay/player_skill.h"
#include "autoplay/tickets.h"

namespace dravola {

struct PlannedTap {
  Station* station;
  // For a double tap, the seconds within which the second must follow.
  float doubleWithin = 0;
};

class Planner {
 public:
  using Choice = std::optional<PlannedTap>;

  // `isLastMinute`: the level's clock has almost run out.
  Planner(const KitchenMap& map, const Attention& attention, const PlayerSkill& skill, bool isLastMinute);

  Choice Choose() const;

 private:
  // The kinds of work, each answering its most pressing tap.
  Choice SaveFromBurning() const;
  Choice Serve() const;
  Choice FinishForImpatient() const;
  Choice LoadOven() const;
  Choice StartCooking() const;
  Choice AddToDish() const;
  Choice LayBase() const;
  Choice MakeRoom() const;
  Choice TakeOffSpare() const;
  Choice CookAhead() const;
  Choice ClearBurned() const;
  Choice Work() const;

  bool IsWorthWaitingForCombo() const;
  // Another dish to serve, from a machine or with the next customer.
  bool IsMoreComing() const;
  // The station whose tap would serve it now, or null.
  Station* ServedFrom(const Ticket& ticket) const;
  Choice AddTo(const Ticket& ticket) const;
  // A tap that moves the ingredient onto a plate, when there is one to move and a plate to take it.
  Choice PutOn(const Supply& supply) const;
  Choice Start(const Supply& supply) const;
  Choice Bin(ServePlateController& plate) const;
  Choice Bin(BurningMachine& machine) const;
  Choice TapIfNoticed(Station& station, float doubleWithin = 0) const;

  bool Takes(const ServePlateController& plate, const Supply& supply) const;
  // The plate on which the ingredient would land, or null.
  ServePlateController* Receiver(const Supply& supply) const;
  bool IsSpokenFor(const ServePlateController& plate) const;
  // The portions that are wanted and not yet on a plate.
  int Demand(const Supply& supply) const;
  // The plates that take the ingredient now, or will once an order in hand has moved on.
  int RoomSoon(const Supply& supply) const;

  const KitchenMap& map;
  const Attention& attention;
  const PlayerSkill& skill;
  bool isLastMinute;
  std::vector<Ticket> tickets;
};

}  // namespace dravola
