// The balances along the top edge: player level, energy, gold and rubies. Add it to a scene's root.
//
// The counters are drawn above pop-ups and take no taps. Their "+" buttons lie just under the pop-ups, so that any
// pop-up keeps taps from them. A full-screen page that should leave them in reach takes the depth kUnderPlusDepth.
#pragma once

#include "engine/widgets/pinned.h"
#include "game/ui/theme.h"
#include "game/wallet/balance_counter.h"

namespace dravola {

class BalanceBar : public Pinned {
 public:
  static constexpr int kUnderPlusDepth = theme::kPopupDepth - 2;

  BalanceBar();

 private:
  void Start() override;
  void OnEnable() override { ShowButtons(true); }
  void OnDisable() override { ShowButtons(false); }
  void OnDestroy() override;
  void ShowButtons(bool shown);

  Handle<Node> buttons;
};

}  // namespace dravola
