// A game of its own, in which the automatic player tries one stage after another. Every play starts from a fresh
// record, so that none depends on how the last one went.
#pragma once

#include "autoplay/player_skill.h"
#include "balance/career.h"
#include "driver/driver.h"
#include "driver/scratch_folder.h"
#include "game/foundation/record/game_data.h"

namespace dravola {

struct Contestant {
  PlayerSkill skill;
  // Has won five levels running, and so gets slower machines, less patient customers and less time for a combo.
  bool isStrong = false;
};

struct PlayResult {
  bool isWon = false;
  bool hasKeptCondition = false;
  int gain = 0;
  int dishes = 0;
  // What a win would pay.
  int pay = 0;
  // The lowest share of patience that anybody was left with.
  float leastPatience = 1;
  // Of the level's clock, and from the opening of the kitchen.
  float playSeconds = 0;
  double gameSeconds = 0;
};

// A different seed for every stage, so that two with the same waves do not get the same orders.
std::uint64_t SeedOf(LevelId level, int stage, std::uint64_t seed);

class TestKitchen {
 public:
  TestKitchen();
  ~TestKitchen();

  // Plays the stage of `level` that is next in `career`, through its tutorial if it has one.
  PlayResult Play(const LevelData& level, const Career& career, const Contestant& contestant, std::uint64_t seed);

 private:
  void Prepare(const LevelData& level, const Career& career, bool isStrong);
  void Open(const LevelData& level);

  ScratchFolder scratch;
  std::unique_ptr<Driver> driver;
  GameData newRecord;
  GameData newEventRecord;
};

}  // namespace dravola
