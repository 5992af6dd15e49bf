/*
 * Rolls the number on screen towards the player's balance less what is still in flight. The base
 * class polls every frame and starts a roll only when the goal changes; subclasses say what to
 * read in Balance and how to draw it in Show.
 */
#include "game/wallet/balance_counter.h"

#include "game/foundation/player/data_controller.h"
#include "game/ui/theme.h"

namespace dravola {
namespace {

constexpr float kRollSeconds = 0.25f;
constexpr Vec2 kLevelBarSize{270, 54};

}  // namespace

RollingCounter::RollingCounter(std::string_view picture, const char* flightTarget, float width)
    : icon(AddAt<Image>({8 - width / 2, 0}, picture, Vec2(88))), target(icon.Add<FlightTarget>(flightTarget)) {
  icon.SetDepth(1);
}

// The number is right at once on enabling, with no roll up from an old value.
void RollingCounter::OnEnable() { Show(shown = goal = Balance()); }

void RollingCounter::Update() {
  // With a balance of 120 and 20 in flight the goal is 100, and it becomes 120 as they land. It
  // never goes below zero.
  const int arrived = std::max(SaturatingAdd(Balance(), -target.inFlight), 0);
  if (std::exchange(goal, arrived) == arrived) return;
  // A roll starts from the number on screen, so a change midway causes no jump.
  Animate(kRollSeconds, ease::OutQuad,
          [this, from = shown](float t) { Show(shown = Saturate(Lerp<double>(from, goal, t))); })
      .Real()
      .Key("roll");
}

BalanceCounter::BalanceCounter(Currency currency)
    : RollingCounter(RewardPicture(currency == kGold ? RewardId::Gold : RewardId::Ruby),
                     currency == kGold ? FlightTarget::kGold : FlightTarget::kRuby, kSize.x),
      currency(currency),
      amount(AddAt<Label>({22, 0}, Text(), theme::kTitle.Sized(38), kSize - Vec2{70, 12})) {
  Add<Image>("ui/pill", kSize).SetDepth(-1);
}

int BalanceCounter::Balance() const {
  const DataController& data = DataController::Instance();
  return currency == kGold ? data.Gold() : data.Ruby();
}

ExperienceCounter::ExperienceCounter()
    : RollingCounter("wallet/level_badge", FlightTarget::kExperience, kLevelBarSize.x + 56),
      xpProgressBar(Add<ProgressBar>(kLevelBarSize, "ui/bar_blue")),
      levelText(icon.AddAt<Label>({0, 0}, Text(), theme::kTitle.Sized(38), Vec2{62, 50})) {
  icon.size = Vec2(98);
}

int ExperienceCounter::Balance() const { return DataController::Instance().Experience(); }

void ExperienceCounter::Show(int experience) {
  // A scratch record holding only this experience works out the level and the bar, so both agree
  // at each value a roll passes through.
  GameData player;
  player.xp = experience;
  levelText.SetText(player.Level());
  xpProgressBar.SetCount(player.GetLevelRemainExperience(), player.GetLevelUpExperience());
}

}  // namespace dravola
