/*
 * Animates winnings as props that spill out from a place and then fly home to a FlightTarget on
 * the stage. The public functions choose the picture, target and number of props; Launch divides
 * an amount among them and LaunchProp sends each one off. A prop's share is added to the target's
 * inFlight at launch and taken off again in Land, so a counter can hold back what has not arrived
 * yet. Nothing here touches the player's record.
 */
#include "game/wallet/reward_flights.h"

#include "engine/scene/stage.h"
#include "game/foundation/audio_controller.h"
#include "game/foundation/numbers.h"
#include "game/ui/motion.h"
#include "game/ui/theme.h"

namespace dravola {
namespace {

constexpr int kCoinProps = 5;
constexpr int kMostRubyProps = 10;
constexpr int kExperienceProps = 4;
constexpr int kItemProps = 5;
constexpr float kOneFrame = 1.f / 60;
constexpr float kStagger = 0.06f;

// `picture` is only a view, and FlyReward passes it the text of a temporary string. It may be read
// during the launch but not in the callbacks, which run after that string is gone. Several callers
// fill the fields by position, so their order matters.
struct Flight {
  std::string_view picture;
  const char* target;
  float spread = 1;  // world units
  float spillSeconds = 0.75f;
  float homeSeconds = 0.45f;
  const char* arrivalSound = nullptr;
  float size = 84;
};

void Land(const Flight& flight, const Handle<FlightTarget>& target, int share) {
  if (flight.arrivalSound != nullptr) PlaySfx(flight.arrivalSound);
  // The target can disappear while the prop is in the air; the sound has played by then, and the
  // rest is left out.
  if (!target) return;
  target->inFlight = SaturatingAdd(target->inFlight, -share);
  Bump(*target->Parent(), 0.25f);
  BurstSparkles(ActiveScene(), target->WorldPosition(), 1);
}

void LaunchProp(const Flight& flight, Vec2 from, float delay, int share) {
  const Handle<FlightTarget> target = FindOnStage<FlightTarget>(flight.target);
  // Booked at once, even for a prop that starts with a delay, so that the counter does not jump
  // ahead when the caller pays in this frame.
  if (target) target->inFlight = SaturatingAdd(target->inFlight, share);
  const Vec2 home = target ? target->WorldPosition() : Vec2{0, VisibleArea().min.y - flight.size};
  const float x = Flourish().Between(-flight.spread, flight.spread);
  const float y = Flourish().Between(-flight.spread, flight.spread);

  auto& prop = ActiveScene().AddAt<Image>(from, flight.picture, Vec2(flight.size));
  prop.SetDepth(theme::kPropDepth);
  PopIn(prop, delay);
  prop.MoveTo(from + Units(x, y), flight.spillSeconds, ease::OutQuint).Real().Delay(delay).Then([=, &prop] {
    prop.MoveTo(home, flight.homeSeconds, ease::InQuad).Real().Then([=, &prop] {
      prop.Destroy();
      Land(flight, target, share);
    });
  });
}

// The props carry equal shares of `total`, and the last the rest.
void Launch(const Flight& flight, Vec2 from, int count, float spacing, int total = 0) {
  for (int i = 0; i < count; ++i) {
    // 103 gold on 5 props travels as 20, 20, 20, 20 and 23. A count of zero never gets here, so
    // nothing is divided by it.
    LaunchProp(flight, from, spacing * static_cast<float>(i), total / count + (i == count - 1 ? total % count : 0));
  }
}

// Prop `index` of a handful in which each is a little slower than the one before.
void LaunchStraggler(std::string_view picture, const char* target, Vec2 from, int index, float homeSeconds) {
  const float lag = kStagger * static_cast<float>(index);
  // The props leave together and arrive one by one: index 2 takes 0.12 seconds longer on each leg.
  // Their share is 0, so inFlight does not change.
  LaunchProp({picture, target, 1.5f, 0.5f + lag, homeSeconds + lag, "pick_up", 110}, from, 0, 0);
}

}  // namespace

void IncreaseCoin(Vec2 position, int totalGold) {
  Launch({"icons/coin", FlightTarget::kGold, 1.5f, 0.75f, 0.25f, "coin"}, position, kCoinProps, kStagger, totalGold);
}

void IncreaseGem(Vec2 position, int totalGem) {
  Launch({.picture = "icons/ruby", .target = FlightTarget::kRuby, .arrivalSound = "ruby"}, position,
         std::min(totalGem, kMostRubyProps), kOneFrame, totalGem);
}

void IncreaseExp(Vec2 position, int totalXp) {
  Launch({"icons/xp", FlightTarget::kExperience}, position, kExperienceProps, kOneFrame, totalXp);
}

void IncreaseEvPass(Vec2 position, int tickets) {
  // One prop for each ticket, with no total, so the target's inFlight stays as it is.
  Launch({"icons/ticket", FlightTarget::kEventPass}, position, tickets, kOneFrame);
}

void IncreaseItem(Vec2 position, std::string_view picture) {
  Launch({picture, FlightTarget::kShop, 1, 0.25f, 0.45f, "pick_up"}, position, kItemProps, kOneFrame);
}

void PlayIncreaseEnergyEffect(int points) {
  for (int i = 0; i < points; ++i) LaunchStraggler("icons/energy", FlightTarget::kEnergy, {}, i, 0.25f);
}

void PlayUnlimitedEnergyEffect() { LaunchStraggler("icons/energy_unlimited", FlightTarget::kEnergy, {}, 0, 0.5f); }

// Boosters get one prop per entry, whatever the amount, and at most kItemProps in all. Unlimited
// energy does not start from `position`, and a customer skin has no flight, being neither a
// booster nor one of the ids tested here.
void FlyReward(Vec2 position, const Reward& reward) {
  int boosters = 0;
  for (const auto [id, amount] : reward.Entries()) {
    if (id == RewardId::Gold) IncreaseCoin(position, amount);
    if (id == RewardId::Ruby) IncreaseGem(position, amount);
    if (id == RewardId::UnlimitedEnergy) PlayUnlimitedEnergyEffect();
    if (id == RewardId::EnergyCap) LaunchStraggler(RewardPicture(id), FlightTarget::kEnergy, position, 0, 0.5f);
    if (IsBooster(id) && boosters < kItemProps) {
      LaunchStraggler(RewardPicture(id), FlightTarget::kShop, position, boosters++, 0.5f);
    }
  }
}

}  // namespace dravola
