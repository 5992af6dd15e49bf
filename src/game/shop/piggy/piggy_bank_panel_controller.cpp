/*
 * Shows the stored bank beside its pig, with a gauge, a clock and a buy button. A purchase starts
 * ShowBreak, which swaps the body for a layer where the pig is smashed, then sends the rubies to
 * the counter and closes the panel. Level, rubies and fill are copied when the panel opens,
 * because the purchase has already changed the stored bank when ShowBreak needs them.
 */
#include "game/shop/piggy/piggy_bank_panel_controller.h"

#include "game/foundation/player/data_controller.h"
#include "game/shop/contents_view.h"
#include "game/shop/piggy/pig.h"
#include "game/shop/piggy/piggy_bank.h"
#include "game/shop/piggy/piggy_bank_btn_controller.h"
#include "game/shop/store/price_button.h"
#include "game/ui/prize_card.h"
#include "game/ui/progress_bar.h"
#include "game/wallet/reward_flights.h"

namespace dravola {
namespace {

constexpr Vec2 kBoardSize{1400, 760};
constexpr float kRightSide = 320;
constexpr Vec2 kBarSize{560, 60};
constexpr float kBreakSeconds = 4.5f;

// How it works, in three pictures.
class PiggyInfo : public Popup {
 public:
  PiggyInfo() : Popup("piggy_info", UIType::ItemMessagePanel, Tr("piggy_info_title"), {1300, 640}) {
    const std::array<std::pair<const char*, Text>, 3> steps{{
        {"icons/trophy", Tr("piggy_info_win")},
        {"icons/piggy", Tr("piggy_info_fill", kPiggyBuyPercent)},
        {"piggy/hoard", Tr("piggy_info_break")},
    }};
    for (std::size_t i = 0; i < steps.size(); ++i) {
      auto& card = Body().AddAt<Image>({RowPlace(i, steps.size(), 400), 10}, "ui/card", Vec2{340, 420});
      Bob(card.AddAt<Image>({0, -90}, steps[i].first, Vec2{240, 180}), 5);
      card.AddAt<Label>({0, 100}, steps[i].second, theme::kBody.Sized(30), Vec2{296, 170});
      // Cards stand 400 apart, so -200 puts the arrow halfway to the card before; the first has
      // none.
      if (i > 0) card.AddAt<Image>({-200, -60}, "icons/right", Vec2(70));
      PopIn(card, 0.1f * static_cast<float>(i));
    }
    AddButton("ok", Tr("ok"), theme::kGo, [this] { Close(); });
  }
};

Text Advice() {
  // Asked first, since a full bank can also be bought and would otherwise get the advice of a
  // ready one.
  if (DataController::Instance().IsFullPB()) return Tr("piggy_advice_full");
  return CanBuyPiggy() ? Tr("piggy_advice_ready") : Tr("piggy_advice_filling");
}

}  // namespace

PiggyBankPanelController::PiggyBankPanelController(bool forceOpen)
    : Popup("piggy_bank", UIType::PiggybankPanel,
            DataController::Instance().IsFullPB() ? Tr("piggy_title_full") : Tr("piggy_title"), kBoardSize),
      forceOpen(forceOpen),
      level(DataController::Instance().PbLevel()),
      rubies(DataController::Instance().PbRuby()),
      fill(PiggyFill()) {
  Body().position.y = 50;
  Body().AddAt<Image>({-330, 10}, "piggy/parlour");
  if (DataController::Instance().IsFullPB()) AddRays(Body(), {-330, 0}, 640);
  Body().AddAt<Pig>({-330, 220}, level, fill);
  Body()
      .AddAt<Image>({-330, 270}, "ui/pill", Vec2{260, 56})
      .Add<Label>(Tr("piggy_level", level), theme::kCaption, Vec2{220, 48});

  AddAmount(Body(), {kRightSide, -200}, "icons/ruby", rubies, 100);
  Body().AddAt<Label>({kRightSide, -80}, Advice(), theme::kBody.Sized(34), Vec2{600, 110});
  AddGauge();
  Body().AddAt<Countdown>({kRightSide, 220}, PiggySecondsLeft, countdown::Clock, Vec2{300, 64});

  auto& buy = Body().AddAt<PriceButton>({kRightSide, kBoardSize.y / 2 - 20}, "buy", PiggyProductId(),
                                        [this] { Run(ShowBreak()); });
  // ShowBreak flies the rubies itself, so the button must not fly them too.
  buy.fliesContents = false;
  buy.SetInteractable(CanBuyPiggy());
  Body().AddAt<RoundButton>(22.f - kBoardSize / 2.f, "info", "icons/info", theme::kNeutral,
                            [] { ShowPopup<PiggyInfo>(); });
  AddCloseButton();
}

void PiggyBankPanelController::AddGauge() {
  const int capacity = DataController::Instance().CurrentPbStorage();
  auto& bar = Body().AddAt<ProgressBar>({kRightSide - 10, 66}, kBarSize, "ui/bar_red");
  bar.Animate(0.6f, ease::OutQuad, [&bar, this](float t) { bar.SetFill(fill * t); }).Real();
  for (const int percent : {kPiggyBuyPercent, 100}) {
    // Measured from the bar's centre, with 12 taken off its width: 548 * (0.6 - 0.5) = 54.8 for
    // the hammer, 548 * 0.5 = 274 for the full mark.
    auto& mark = bar.AddAt<Image>({(kBarSize.x - 12) * (static_cast<float>(percent) / 100 - 0.5f), 0},
                                  percent == 100 ? "icons/piggy" : "piggy/small_hammer", Vec2(80));
    mark.AddAt<Label>({0, 66}, capacity * percent / 100, theme::kFigure.Sized(36), Vec2{120, 50});
  }
  storageProgress = &bar;
}

Routine PiggyBankPanelController::ShowBreak() {
  // From here on OnHide returns at once, so a tap on the close button cannot cut the routine short
  // and leave the counter's inFlight raised.
  isBreaking = true;
  // The counter holds the rubies back until they are seen to come out.
  FlightTarget* counter = FindOnStage<FlightTarget>(FlightTarget::kRuby);
  if (counter != nullptr) counter->inFlight += rubies;

  Body().SetActive(false);
  Node& rewardLayer = Add();
  AddRays(rewardLayer, {0, 40}, 1500);
  auto& pig = rewardLayer.AddAt<Pig>({0, 300}, level, fill);
  pig.SetScale(1.25f);
  PopIn(pig);
  pig.Hop(160, 0.6f);
  co_await Seconds(0.7f);
  pig.Run(pig.Break());
  // The three blows take about 1.26 seconds, so the sum appears just after the pig has shattered.
  co_await Seconds(1.5f);
  PopIn(rewardLayer.AddAt<Label>({0, -250}, "+" + std::to_string(rubies), theme::kTitle.Sized(130), Vec2{700, 170}));
  // 0.7 and 1.5 seconds have passed; the 2.3 that remain complete kBreakSeconds.
  co_await Seconds(kBreakSeconds - 2.2f);

  // Takes back exactly what was added above, so that the counter is free to rise with the flight
  // that follows.
  if (counter != nullptr) counter->inFlight -= rubies;
  IncreaseGem({0, 140}, rubies);
  rewardLayer.FadeTo(0, closeSeconds).Real();
  // Closes directly, as OnHide does nothing while isBreaking is set.
  Close();
}

void PiggyBankPanelController::OnHide() {
  if (isBreaking || IsClosing()) return;
  Close();
  if (auto* button = FindOnStage<PiggyBankBtnController>()) button->OnPanelClosed(!forceOpen);
}

}  // namespace dravola
