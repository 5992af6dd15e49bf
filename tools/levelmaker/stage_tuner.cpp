#include "levelmaker/stage_tuner.h"

#include <algorithm>
#include <cmath>

namespace dravola {
namespace {

// Whoever keeps winning is in the strong tier, so that is where the skilled player has to be safe.
constexpr Contestant kSkilled{kSkilledPlayer, true};
constexpr Contestant kCasual{kCasualPlayer, false};
constexpr Contestant kSkilledButLosing{kSkilledPlayer, false};
constexpr int kSkilledPlays = 6;
constexpr int kCasualPlays = 2;

// At difficulty 0 and at 1.
struct Dial {
  double At(double difficulty) const { return std::lerp(easiest, hardest, difficulty); }

  double easiest;
  double hardest;
};
// The orders that come in, against what the casual player can serve; and at most, against the skilled one.
constexpr Dial kPace{0.85, 1.7};
constexpr Dial kMostPace{0.78, 1.05};
// The goal, against what the casual player achieves; and at least and at most, against the skilled one.
constexpr Dial kGoal{0.8, 1.35};
constexpr Dial kLeastGoal{0.45, 0.8};
constexpr Dial kMostGoal{0.86, 0.95};
constexpr Dial kPatience{36, 23};
// With a fixed crowd to serve, only their patience puts a hurry into it.
constexpr double kPatienceOfFixedCrowd = 0.8;
// Where upgrades are to be needed, the goal lies this far above what the skilled player achieves with none.
constexpr double kBeyondNoUpgrades = 1.07;
constexpr Dial kWalkingSpeed{3.75, 4.75};

constexpr int kShortestInterval = 3;
constexpr int kLongestInterval = 7;
constexpr double kLargestOrderSize = 2.7;

// The goal lies this many standard deviations below the skilled player's mean, or further.
constexpr double kSafeDeviations = 2.8;
// Where nobody may be lost, nobody may come closer to leaving than this.
constexpr float kSafePatience = 0.2f;
// A stage on which the skilled player's worst play is further below the mean is a gamble.
constexpr double kSteadyShare = 0.78;
constexpr int kEasings = 4;
constexpr double kEasedPace = 0.92;
constexpr int kEasedPatience = 2;

double MeanGain(const std::vector<PlayResult>& plays) {
  double sum = 0;
  for (const PlayResult& play : plays) sum += play.gain;
  return sum / static_cast<double>(plays.size());
}

double DeviationOfGain(const std::vector<PlayResult>& plays) {
  const double mean = MeanGain(plays);
  double squares = 0;
  for (const PlayResult& play : plays) squares += (play.gain - mean) * (play.gain - mean);
  return std::sqrt(squares / static_cast<double>(plays.size() - 1));
}

int LeastGain(const std::vector<PlayResult>& plays) { return std::ranges::min(plays, {}, &PlayResult::gain).gain; }

int RoundGoal(ObjectiveKind kind, double amount) {
  const int step = kind != ObjectiveKind::Gold ? 1 : amount < 300 ? 5 : 10;
  return std::max(static_cast<int>(amount) / step, 1) * step;
}

}  // namespace

StageTuner::StageTuner(TestKitchen& kitchen, const ShippedRestaurant& restaurant, const Career& career,
                       const LevelOutline& outline, LevelData& level)
    : kitchen(kitchen),
      career(career),
      outline(outline),
      level(level),
      stage(career.Stars(level.id)),
      plan(outline.stages[stage]),
      fare(restaurant, level.id, std::max(level.id, career.HighestLevelWon()), stage == 0,
           SeedOf(outline.id, stage, kFirstSeed)) {}

void StageTuner::Tune() {
  level.objectiveType[stage] = static_cast<int>(outline.goal);
  level.experiences[stage] = plan.experience;
  level.customerSpeed[stage] = static_cast<float>(std::round(kWalkingSpeed.At(plan.difficulty) * 4) / 4);

  const double casualPace = kPace.At(plan.difficulty) * DishesPerSecond(kCasual);
  const double mostPace = kMostPace.At(plan.difficulty) * DishesPerSecond(kSkilled);
  const Plays skilled = FindFairPace(std::min(casualPace, mostPace));
  SetGoal(skilled, WantedGoal());
}

double StageTuner::WantedGoal() {
  // A broken condition would cut the plays short.
  const int condition = std::exchange(level.conditionType[stage], static_cast<int>(ConditionKind::None));
  Plays casual;
  while (std::ssize(casual) < kCasualPlays) casual.push_back(Play(kCasual));
  double goal = kGoal.At(plan.difficulty) * MeanGain(casual);
  if (outline.needsUpgrades) {
    const int gain = kitchen.Play(level, career.WithoutUpgrades(), kSkilledButLosing, nextSeed++).gain;
    goal = std::max(goal, std::ceil(kBeyondNoUpgrades * gain));
  }
  level.conditionType[stage] = condition;
  return goal;
}

double StageTuner::DishesPerSecond(const Contestant& player) {
  constexpr int kSeconds = 100;
  constexpr int kCustomers = 16;
  level.conditionType[stage] = static_cast<int>(ConditionKind::None);
  level.limitType[stage] = static_cast<int>(LimitKind::Seconds);
  level.limit[stage] = kSeconds;
  SetWave(kCustomers, 2.5, 1, kSeconds);
  return static_cast<double>(Play(player).dishes) / kSeconds;
}

void StageTuner::SendCustomers(double dishesPerSecond, double patience) {
  const auto interval = static_cast<int>(std::ceil(plan.orderSize / dishesPerSecond));
  const int seconds = std::clamp(interval, kShortestInterval, kLongestInterval);
  const int customers = (plan.seconds + seconds - 1) / seconds;
  level.limitType[stage] = static_cast<int>(outline.limit);
  level.limit[stage] = outline.limit == LimitKind::Seconds ? plan.seconds : customers;
  SetWave(customers, std::clamp(dishesPerSecond * seconds, 1.0, kLargestOrderSize), seconds,
          static_cast<int>(std::lround(patience)));
}

void StageTuner::SetWave(int customers, double orderSize, int interval, int patience) {
  const WaveTexts texts = fare.Write(customers, orderSize);
  level.waves[stage] = texts.wave;
  level.foodSpawnPercents[stage] = texts.shares;
  level.customerIntervals[stage] = interval;
  level.customerWaitTime[stage] = patience;
}

StageTuner::Plays StageTuner::FindFairPace(double dishesPerSecond) {
  level.conditionType[stage] = static_cast<int>(plan.condition);
  const bool isFixedCrowd = outline.limit == LimitKind::Customers && outline.goal != ObjectiveKind::Hearts &&
                            plan.condition != ConditionKind::NoLostCustomer;
  const double patience = kPatience.At(plan.difficulty) * (isFixedCrowd ? kPatienceOfFixedCrowd : 1);
  for (int easing = 0;; ++easing) {
    const bool isLastTry = easing == kEasings;
    if (isLastTry) level.conditionType[stage] = static_cast<int>(ConditionKind::None);
    SendCustomers(dishesPerSecond * std::pow(kEasedPace, easing), patience + easing * kEasedPatience);
    Plays plays;
    do plays.push_back(Play(kSkilled));
    while (std::ssize(plays) < kSkilledPlays && IsSafe(plays.back()));
    if (isLastTry || (IsSafe(plays.back()) && LeastGain(plays) >= kSteadyShare * MeanGain(plays))) return plays;
  }
}

bool StageTuner::IsSafe(const PlayResult& play) const {
  const bool mayLoseCustomers = ConditionKind{level.conditionType[stage]} != ConditionKind::NoLostCustomer;
  return play.hasKeptCondition && (mayLoseCustomers || play.leastPatience >= kSafePatience);
}

void StageTuner::SetGoal(const Plays& skilled, double wanted) {
  const double mean = MeanGain(skilled);
  const double worthwhile = std::max(wanted, kLeastGoal.At(plan.difficulty) * mean);
  const double safe = std::min({kMostGoal.At(plan.difficulty) * mean, mean - kSafeDeviations * DeviationOfGain(skilled),
                                static_cast<double>(LeastGain(skilled))});
  level.objective[stage] = RoundGoal(outline.goal, std::min(worthwhile, safe));
}

PlayResult StageTuner::Play(const Contestant& player) { return kitchen.Play(level, career, player, nextSeed++); }

}  // namespace dravola
