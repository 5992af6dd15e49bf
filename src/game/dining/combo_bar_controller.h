// Counts dishes served in quick succession, from 1 to 5, and pays a bonus at 3, 4 and 5. It hangs under the goal bar.
#pragma once

#include <array>

#include "engine/core/singleton.h"
#include "engine/draw/image.h"

namespace dravola {

class ComboBarController : public Node, public Singleton<ComboBarController> {
 public:
  static constexpr float COMBO_COOLDOWN = 2;
  static constexpr float kProCooldown = 1.5f;
  static constexpr int kFirstPaidCombo = 3;
  static constexpr int kLongestCombo = 5;
  static constexpr std::array kCombosBonus{5, 10, 20};
  static constexpr Vec2 kSize{330, 50};

  // Effects are shown in `effects`.
  explicit ComboBarController(Node& effects);

  int Combo() const { return combo; }
  // Past 5 the chain starts again at 1.
  void SetCombo(int value);
  // Celebrates a combo of 3, 4 or 5 at a place on the canvas; any other shows nothing.
  void SpawnComboEffect(Vec2 spawnPos, int reached);

  // While set, the chain never runs out. The first combo of 3 clears it.
  bool isTut = false;

 private:
  void Update() override;
  void PayBonus();
  void LightSteps();

  Node& effects;
  bool isPro;
  int combo = 0;
  double comboTimeStamp = 0;
  Image* comboCountDown = nullptr;
  std::array<Image*, kLongestCombo> comboLevels{};
};

}  // namespace dravola
