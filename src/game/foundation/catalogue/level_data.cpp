/*
 * Turns a level's JSON into a LevelData and refuses values outside their ranges. The order inside
 * Parse matters: ReadWaves compares the customers of each wave with limitType and limit, so those
 * must have been read by then. Afterwards the stars kept by DataController choose which of the
 * three sets is answered from, and the player's tier shortens the waiting time.
 */
#include "game/foundation/catalogue/level_data.h"

#include "game/foundation/catalogue/wave_text.h"
#include "game/foundation/player/data_controller.h"
#include "game/foundation/player/player_classify_controller.h"
#include "game/foundation/remote/record_reading.h"

namespace dravola {
namespace {

constexpr int kWaitSecondsPerTier = 5;
constexpr float kSlowestWalk = 0.1f;
constexpr int kLargestAmount = 1'000'000;

// An absent field keeps the default that the struct gives it. For the type fields `highest` is the
// last value of their enum, which is what lets the getters cast the number to the enum.
void ReadStages(const Field& json, LevelData::PerStage<int>& into, int lowest, int highest = kLargestAmount) {
  if (json.Exists()) into = ReadThree(json, lowest, highest);
}

// Adds the field's place to a grammar's complaint.
template <class Grammar>
auto ReadIn(Grammar grammar, const Field& json) {
  // The grammars take a view, so the text has to stay in a local while they run.
  const auto text = json.As<std::string>();
  try {
    return grammar(text);
  } catch (const DataError& error) {
    json.Fail(error.what());
  }
}

void ReadWaves(const Field& json, LevelData& level) {
  level.waves = json.ListOf<std::string>();
  // The size is judged before the cut: seven texts become six, four become three, and two are
  // filled up to three with empty ones.
  level.waves.resize(level.HasHarderWaves() ? 2 * LevelData::kStages : LevelData::kStages);
  for (std::size_t i = 0; i < level.waves.size(); ++i) {
    // Waves 3 to 5 are the harder ones of stages 0 to 2, so wave 4 is held against the limit of
    // stage 1.
    const std::size_t stage = i % LevelData::kStages;
    const auto customers = std::ssize(ReadIn(ParseWave, json[i]));
    // Such a level sends one wave only, and would wait for ever for the rest.
    if (LimitKind{level.limitType[stage]} == LimitKind::Customers && customers < level.limit[stage]) {
      json[i].Fail("fewer customers than the limit");
    }
  }
}

}  // namespace

LevelData LevelData::Parse(const Field& json) {
  LevelData level;
  level.chapter = json["chapter"].Or(level.chapter);
  level.id = json["id"].Or(level.id);
  if (json["key"].Exists()) level.key = ReadBetween(json["key"], 0, kMaxStars);
  ReadStages(json["objectiveType"], level.objectiveType, 1, static_cast<int>(ObjectiveKind::Dishes));
  ReadStages(json["objective"], level.objective, 1);
  ReadStages(json["limitType"], level.limitType, 1, static_cast<int>(LimitKind::Customers));
  ReadStages(json["limit"], level.limit, 1);
  ReadStages(json["conditionType"], level.conditionType, 0, static_cast<int>(ConditionKind::NoLostCustomer));
  ReadStages(json["experiences"], level.experiences, 0);
  ReadStages(json["customerIntervals"], level.customerIntervals, 0);
  ReadStages(json["customerWaitTime"], level.customerWaitTime, 1);
  level.customerSpeed = ReadThree(json["customerSpeed"], kSlowestWalk);
  ReadWaves(json["waves"], level);
  for (std::size_t stage = 0; stage < kStages; ++stage) {
    const Field shares = json["foodSpawnPercents"][stage];
    // The parsed shares are dropped. The call is there to refuse a malformed text now, while what
    // is stored is the text itself.
    ReadIn(ParseDishShares, shares);
    level.foodSpawnPercents[stage] = shares.As<std::string>();
  }
  return level;
}

int LevelData::Stars() const { return DataController::Instance().GetLevelState(chapter, id); }
// With 0, 1 or 2 stars the set of that index is played. The clamp keeps a level with 3 stars on
// the last set, inside the arrays.
int LevelData::StageIndex() const { return std::clamp(Stars(), 0, kStages - 1); }

int LevelData::GetCustomerWaitTime() const {
  const int tier = PlayerClassifyController::Instance().GetPlayerTier();
  // A wait of 30 becomes 20 at tier 2. At tier 6 it would be 0 and is raised to 1.
  return std::max(customerWaitTime[StageIndex()] - tier * kWaitSecondsPerTier, 1);
}

}  // namespace dravola
