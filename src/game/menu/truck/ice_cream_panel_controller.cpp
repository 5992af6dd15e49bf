/*
 * Shows the truck's stock, wait and claim, which Update reads afresh from ice_cream_truck. The
 * panel keeps just two flags of its own: isHintingClaim makes Update treat the truck as ready, and
 * hasClaimed holds back the claim hint. Start schedules that hint, and OnBtnClaimClick gives the
 * batch and may go on to the upgrade hint. The wait itself is counted down by IceCreamController;
 * this panel only reads it.
 */
#include "game/menu/truck/ice_cream_panel_controller.h"

#include "game/foundation/audio_controller.h"
#include "game/guidance/hints/hint.h"
#include "game/guidance/hints/hint_ids.h"
#include "game/menu/truck/ice_cream_truck.h"
#include "game/menu/truck/ice_cream_upgrade_panel.h"
#include "game/ui/countdown.h"
#include "game/ui/flying_props.h"
#include "game/wallet/reward.h"
#include "platform/analytics.h"

namespace dravola {
namespace {

using ice_cream_truck::State;

// Where earlier versions noted the upgrade hint.
constexpr char kOldUpgradeHintKey[] = "has_display_icecream_upgrade_tut";
constexpr float kHintDelay = 0.25f;
constexpr float kColumn = 290;

// Answers the truck and not the scene behind it, because the truck's picture is what Update
// changes with the level.
Image& AddTruckScene(Node& body) {
  Node& scene = body.AddAt<Image>({-290, 0}, "truck/seaside");
  return scene.AddAt<Image>({0, 165}, "");
}

}  // namespace

IceCreamPanelController::IceCreamPanelController()
    : Popup("ice_cream", UIType::IceCreamPanel0, Tr("truck_title"), {1280, 720}),
      truck(AddTruckScene(Body())),
      stock(Body().AddAt<ProgressBar>({kColumn + 30, 190}, Vec2{420, 58}, "ui/bar_red")),
      txtClaim(Body().AddAt<Label>({kColumn + 100, -50}, Text(), theme::kTitle.Sized(96), Vec2{220, 130})),
      status(Body().AddAt<Label>({kColumn, 88}, Text(), theme::kBody.Sized(36), Vec2{500, 90})),
      clock(Body().AddAt<Countdown>({kColumn, 88}, ice_cream_truck::SecondsLeft, countdown::Clock, Vec2{310, 66})),
      upgradeBtn(AddButton("upgrade", Tr("truck_upgrade"), theme::kNeutral, [] { ShowPopup<IceCreamUpgradePanel>(); })),
      claimBtn(AddButton("claim", Tr("claim"), theme::kGo, [this] { OnBtnClaimClick(); })) {
  Body().position.y = 30;
  AddCloseButton();
  upgradeBtn.SetIcon("icons/upgrade");
  truck.SetScale(1.25f);
  Bob(truck, 2, 0.6f);

  const std::string cone = RewardPicture(ItemType::IceCream);
  // Integer division turns 10800 seconds into 3 hours; a replenish time that is not a whole number
  // of hours would be rounded down in this text.
  Body().AddAt<Label>({kColumn, -196}, Tr("truck_message", ice_cream_truck::ICESCREAM_REPLENISH_TIME / 3600),
                      theme::kNote, Vec2{520, 90});
  AddRays(Body(), {kColumn - 90, -50}, 250);
  Sway(Body().AddAt<Image>({kColumn - 90, -50}, cone, Vec2(170)));
  stock.AddAt<Image>({-230, -4}, "truck/tub", Vec2(104));
}

void IceCreamPanelController::Start() {
  Update();
  After(kHintDelay, [this] {
    // These checks wait until the delay is over, since the player may have closed the panel or
    // opened the upgrade meanwhile. Returning here comes before TakeHint, so the hint is not used
    // up.
    if (IsClosing() || FindOpenPopup<IceCreamUpgradePanel>() != nullptr) return;
    // A player who has claimed already has found the button, and has had the batch that the hint gives.
    if (!TakeHint(hint_id::kTruckClaim) || hasClaimed) return;
    // Set before the hint appears, so that Update enables the claim button the hint points at,
    // even in the middle of a wait.
    isHintingClaim = true;
    ShowHint(claimBtn, Tr("truck_claim_hint"), "tut_icecream_claim");
  });
}

void IceCreamPanelController::Update() {
  const State state = isHintingClaim ? State::Ready : ice_cream_truck::CurrentState();
  truck.SetPicture(ice_cream_truck::PictureAt(ice_cream_truck::Level()));
  txtClaim.SetText(Tr("reward_count", ice_cream_truck::ClaimAmount()));
  // With 18 boosters in stock, the caption below reads 18/15.
  stock.SetCount(ice_cream_truck::Stock(), ice_cream_truck::kFullStock);
  // Rewards may have taken the stock past what the truck tops up to.
  stock.SetCaption(std::to_string(ice_cream_truck::Stock()) + "/" + std::to_string(ice_cream_truck::kFullStock));
  // The clock and the status line share one position, so exactly one of them is active at a time.
  clock.SetActive(state == State::Waiting);
  status.SetActive(state != State::Waiting);
  status.SetText(state == State::Full ? Tr("truck_full") : Tr("truck_ready"));
  claimBtn.SetText(state == State::Full ? Tr("truck_full_button") : Tr("claim"));
  claimBtn.SetInteractable(state == State::Ready);
}

void IceCreamPanelController::OnBtnClaimClick() {
  // Both flags change before Update runs below, so the panel goes back to the truck's real state,
  // with the new wait.
  isHintingClaim = false;
  hasClaimed = true;
  PlaySfx("reward");
  // Has to come before Claim, because ClaimAmount depends on the stock. At the top level with 13
  // in stock it gives 2 now, but 0 once the claim has filled the stock.
  FlyProps(RewardPicture(ItemType::IceCream), truck.WorldPosition() - Vec2{0, 140}, stock.WorldPosition(),
           ice_cream_truck::ClaimAmount(), Guard([this] {
             PlaySfx("pick_up");
             Bump(stock, 0.08f);
           }));
  ice_cream_truck::Claim();
  Update();

  if (TakeHint(hint_id::kTruckUpgrade, kOldUpgradeHintKey)) {
    ShowHint(upgradeBtn, Tr("truck_upgrade_hint"), "tut_icecream_upgrade");
  }
}

// The back key waits for the hint, and the hint for a pop-up that comes over the panel.
void IceCreamPanelController::ShowHint(Button& control, Text sentence, const char* event) {
  HintStep step = HintStep::Press(control, std::move(sentence));
  // Moves the step's own action into press, then puts a wrapper in its place that logs the event
  // and presses the button. The event is kept as a bare pointer until the tap, so pass a string
  // literal, as both callers do.
  step.onTap = [event, press = std::move(step.onTap)] {
    Analytics::Instance().LogEvent(event);
    press();
  };
  Hint::InMenu(*this, {std::move(step)});
}

}  // namespace dravola
