/*
 * Keeps the serving chain and shows it as stars and a draining bar. Each foodServed signal goes
 * through SetCombo(), which pays a bonus if one is due, restarts the clock and lights the stars;
 * Update() drops the chain to 0 once the window has passed. SpawnComboEffect() only celebrates and
 * pays nothing, so its caller passes in the combo reached.
 */
#include "game/dining/combo_bar_controller.h"

#include "engine/text/label.h"
#include "game/dining/combo_text_controller.h"
#include "game/dining/level_tally.h"
#include "game/foundation/audio_controller.h"
#include "game/foundation/message_manager.h"
#include "game/foundation/player/player_classify_controller.h"
#include "game/goals/achivement_controller.h"
#include "game/ui/motion.h"
#include "game/ui/theme.h"

namespace dravola {
namespace {

// What marks a combo of 3, 4 and 5.
struct PaidCombo {
  const char* sound;
  DazozodMessageType message;
  const char* burst;
  int confetti;
};

// Indexed by PaidIndex(), as kCombosBonus is, so the two must keep the same order and length.
constexpr std::array<PaidCombo, 3> kPaidCombos{{
    {"combo_3", DazozodMessageType::OnCombo3, "dining/burst_3", 0},
    {"combo_4", DazozodMessageType::OnCombo4, "dining/burst_4", 0},
    {"combo_5", DazozodMessageType::OnCombo5, "dining/burst_5", 30},
}};

constexpr float kEffectSeconds = 2.6f;
constexpr float kStepPitch = 38;
constexpr float kFirstStepX = -20;

bool IsPaid(int combo) {
  return combo >= ComboBarController::kFirstPaidCombo && combo <= ComboBarController::kLongestCombo;
}

// Check IsPaid() first: a combo below 3 would wrap round to a huge index.
std::size_t PaidIndex(int combo) { return static_cast<std::size_t>(combo - ComboBarController::kFirstPaidCombo); }

}  // namespace

// The tier is read once, so the window stays the same for as long as this bar lives.
ComboBarController::ComboBarController(Node& effects)
    : Node("combo"), effects(effects), isPro(PlayerClassifyController::Instance().GetPlayerTier() == 1) {
  Add<Image>("ui/bar_back", kSize);
  comboCountDown = &Add<Image>("ui/bar_red", kSize - 12.f);
  AddAt<Label>({-98, -1}, Tr("combo_bar"), theme::kCaption.Sized(28), Vec2{110, 40});
  for (std::size_t i = 0; i < comboLevels.size(); ++i) {
    const Vec2 place{kFirstStepX + kStepPitch * static_cast<float>(i), -1};
    AddAt<Image>(place, "icons/star_empty", Vec2(36));
    comboLevels[i] = &AddAt<Image>(place, "icons/star", Vec2(44));
  }
  SetCombo(0);
  LevelTally::Instance().foodServed.Connect(*this, [this](int) { SetCombo(combo + 1); });
}

void ComboBarController::SetCombo(int value) {
  // A sixth dish in a row gives 6 - 5 = 1, which starts a new chain without a bonus.
  combo = value > kLongestCombo ? value - kLongestCombo : value;
  if (IsPaid(combo)) PayBonus();
  // Each dish opens a full window again, however little was left of the last.
  comboTimeStamp = Time::Now();
  LightSteps();
}

void ComboBarController::PayBonus() {
  const PaidCombo& paid = kPaidCombos[PaidIndex(combo)];
  PlaySfx(paid.sound);
  // A chain that runs from 1 to 5 collects 5, 10 and 20, which is 35 in all.
  LevelTally::Instance().IncreaseGold(kCombosBonus[PaidIndex(combo)], true);
  MessageManager::Instance().SendMessage({paid.message});
  AchivementController::Instance().OnDoCombo(combo);
  isTut = false;
}

void ComboBarController::LightSteps() {
  for (int i = 0; Image * step : comboLevels) {
    step->SetActive(i++ < combo);
    // `i` has already moved on, so it equals the combo just at the newest star: for 3, the third
    // one bumps. At 0 none does.
    if (i == combo) Bump(*step, 0.7f);
  }
  comboCountDown->fillAmount = combo > 0 ? 1 : 0;
}

void ComboBarController::Update() {
  if (isTut || combo == 0) return;
  const auto passed = static_cast<float>(Time::Now() - comboTimeStamp);
  const float window = isPro ? kProCooldown : COMBO_COOLDOWN;
  if (passed > window) return SetCombo(0);
  // One second into a window of 2 leaves the bar half full.
  comboCountDown->fillAmount = 1 - passed / window;
}

void ComboBarController::SpawnComboEffect(Vec2 spawnPos, int reached) {
  if (!IsPaid(reached)) return;
  const PaidCombo& paid = kPaidCombos[PaidIndex(reached)];
  Node& effect = effects.Add();
  effect.SetWorldPosition(spawnPos);
  effect.DestroyAfter(kEffectSeconds);
  Node& behindBadge = effect.Add();
  BurstSparkles(behindBadge, {}, 4 * reached);
  if (paid.confetti > 0) BurstConfetti(behindBadge, {}, paid.confetti);

  // The badge clears off early, since it covers the orders.
  Node& badge = effect.Add();
  badge.Add<Image>(paid.burst);
  badge.AddAt<Label>({0, -26}, Tr("combo_bar"), theme::kCaption.Sized(30), Vec2{130, 40});
  badge.AddAt<Label>({0, 18}, Tr("combo_times", reached), theme::kTitle.Sized(58), Vec2{120, 70});
  badge.rotation = -8;
  badge.SetScale(0);
  badge.ScaleTo(1, 0.25f, ease::OutBack);
  badge.MoveTo({0, -70}, 1.1f);
  // The fade ends at 0.85 + 0.25 = 1.1 seconds, together with the rise.
  badge.FadeTo(0, 0.25f).Delay(0.85f);

  ComboTextController::Spawn(spawnPos + Vec2{0, 100}, effects, kCombosBonus[PaidIndex(reached)]);
}

}  // namespace dravola
