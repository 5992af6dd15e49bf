/*
 * Plays single stages in a real game driven frame by frame, and measures how they went. The
 * constructor starts one driver and keeps copies of the untouched records. Play then clears the
 * stage, has Prepare write a record that matches the career, has Open start the level, and lets an
 * AutoPlayer act once before each step until the game ends or the time is up. The order matters,
 * since opening a level depends on the record.
 */
#include "balance/test_kitchen.h"

#include "autoplay/auto_player.h"
#include "driver/progress.h"
#include "engine/core/log.h"
#include "engine/scene/stage.h"
#include "game/dining/customers/customer_factory.h"
#include "game/foundation/catalogue/level_data_controller.h"
#include "game/foundation/player/data_controller.h"
#include "game/foundation/player/event_data_controller.h"
#include "game/foundation/scenes/scene_controller.h"
#include "game/foundation/scenes/scene_names.h"
#include "game/level/game_controller.h"
#include "game/menu/levels/level_start.h"

namespace dravola {
namespace {

constexpr char kEmptyScene[] = "Empty";
// Nobody walks out of the first levels, so they never end for an idle player.
constexpr double kLongestPlaySeconds = 400;

float LeastPatience() {
  float least = 1;
  for (const CustomerController* customer : CustomerFactory::Instance().ActiveCustomers()) {
    // The share of the wait that is left: 6 of 20 seconds give 0.3. With nobody waiting, the
    // result stays 1.
    if (customer->IsWaiting()) least = std::min(least, customer->RemainTime() / customer->WaitTime());
  }
  return least;
}

}  // namespace

std::uint64_t SeedOf(LevelId level, int stage, std::uint64_t seed) {
  // Each part gets its own digits: seed 7, chapter 2, level 15, stage 1 make 7020151. Keys stay
  // distinct while chapters are below 100, levels below 1000 and stages below 10.
  Random mixer(((seed * 100 + level.chapter) * 1000 + level.level) * 10 + stage);
  return mixer.Range(0, std::numeric_limits<int>::max());
}

TestKitchen::TestKitchen() {
  // Set before the driver exists, so that its start is filtered too. Only errors are printed.
  log::Redirect([](log::Level level, std::string_view line) {
    if (level == log::Level::Error) fmt::print(stderr, "{}\n", line);
  });
  DriverOptions options;
  options.dataFolder = scratch / "data";
  options.firstScene.clear();
  driver = std::make_unique<Driver>(options);
  Scenes::Instance().Register(kEmptyScene, [](Node&) {});
  LoadPlayer();
  newRecord = DataController::Instance().GetGameData();
  newEventRecord = EventDataController::Instance().GetGameData();
}

TestKitchen::~TestKitchen() {
  // The driver goes first, while the log is still filtered and the scratch folder still exists.
  driver.reset();
  log::Redirect(nullptr);
}

PlayResult TestKitchen::Play(const LevelData& level, const Career& career, const Contestant& contestant,
                             std::uint64_t seed) {
  // Takes the last kitchen off the stage before Prepare replaces the records.
  Scenes::Instance().Load(kEmptyScene);
  driver->Step();
  Prepare(level, career, contestant.isStrong);
  Open(level);
  // Seeded after opening, so that chance used up on the way in cannot change the play. The star
  // count is also the index of the stage to play.
  Chance() = Random(SeedOf({level.chapter, level.id}, career.Stars(level.id), seed));

  const GameController& controller = *FindOnStage<GameController>();
  const LevelScore& score = controller.Score();
  AutoPlayer player(*driver, contestant.skill);
  PlayResult result;
  for (; !controller.IsEndGame() && player.Seconds() < kLongestPlaySeconds; driver->Step()) {
    player.Act();
    if (score.tally.isPlaying) result.leastPatience = std::min(result.leastPatience, LeastPatience());
  }
  // A play stopped by the time limit is no win, whatever its score.
  result.isWon = controller.IsEndGame() && score.IsWon();
  result.hasKeptCondition = score.CheckGameCondition();
  result.gain = score.Gain();
  result.dishes = static_cast<int>(score.tally.servedFoods.size());
  result.pay = score.GetGoldsReward();
  result.playSeconds = score.playTime;
  result.gameSeconds = player.Seconds();
  return result;
}

void TestKitchen::Prepare(const LevelData& level, const Career& career, bool isStrong) {
  DataController& data = DataController::Instance();
  data.GetGameData() = newRecord;
  EventDataController::Instance().GetGameData() = newEventRecord;

  // The event restaurants are reached from the map of a player who is past the first restaurant.
  const bool isEvent = IsEventChapter(level.chapter);
  // Level 0 means that nothing in that chapter has been won yet.
  WinUpTo({isEvent ? 2 : level.chapter, 0});
  ProgressStore& store = ProgressStore::Of(isEvent);
  // Must come before CurrentRestaurant is asked below whether an id belongs to a machine.
  store.currentChapter = level.chapter;
  GameData& record = store.GetGameData();
  for (int id = 1; id <= career.HighestLevelWon(); ++id) record.SetLevelState(level.chapter, id, career.Stars(id));
  for (const auto& [id, upgrade] : career.Bought()) {
    if (store.CurrentRestaurant().IsMachineId(id)) {
      record.SetMachineState(id, upgrade);
    } else {
      record.SetIngredientState(id, upgrade);
    }
  }
  // Fills all the results that are kept with wins, so that no older one breaks the run.
  for (int win = 0; isStrong && win < GameData::kResultsKept; ++win) data.GetGameData().SaveGameResult(true, false);

  // A level asks for its stars many times a frame, and the record is searched from the front.
  data.GetLevelState(level.chapter, level.id);
  // Brings this level's state to the front. The order of the others may change.
  std::ranges::partition(data.GetGameData().levelStates, [&level](const LevelState& state) {
    return state.chapterId == level.chapter && state.id == level.id;
  });
}

void TestKitchen::Open(const LevelData& level) {
  LevelDataController::Instance().currentLevel = level;
  // The very first play has a scene of its own. The stars come from the record, so Prepare must
  // have run.
  if (level.chapter == 1 && level.id == 1 && level.Stars() == 0) {
    Scenes::Instance().Load(scene::kFirstLevel);
  } else {
    StartLevel(level);
  }
  // The kitchen may take some frames to appear. Once this succeeds, Play can use the controller
  // without a null check.
  if (!driver->WaitUntil([] { return FindOnStage<GameController>() != nullptr; })) {
    throw DriverError(fmt::format("level {}-{} does not open", level.chapter, level.id));
  }
}

}  // namespace dravola
