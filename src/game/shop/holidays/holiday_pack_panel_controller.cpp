/*
 * Fills the frame of OfferPanel with one holiday's goods: a clock for the running period and a
 * card for each tier on offer. The end of the period is fixed once, at construction, and both the
 * clock and Update measure the local time against it. A card's buy button and the frame's close
 * button both lead to OnHide, which closes the panel, has the holiday's menu button check itself
 * and lets the menu's pop-ups go on.
 */
#include "game/shop/holidays/holiday_pack_panel_controller.h"

#include "game/foundation/record/time_stamp.h"
#include "game/shop/contents_view.h"
#include "game/shop/holidays/holiday_pack_controller.h"
#include "game/shop/store/offers.h"
#include "game/shop/store/price_button.h"
#include "game/ui/menu_host.h"
#include "game/ui/prize_card.h"

namespace dravola {
namespace {

constexpr Vec2 kCardSize{424, 640};
constexpr std::size_t kBoostersInFirstRow = 4;
// Indexed by tier - 1, so a tier outside 1 to 4 makes at() throw.
constexpr std::array kTierHeaps{"heaps/rubies_2", "heaps/rubies_3", "heaps/rubies_4", "heaps/rubies_5"};

OfferLook LookOf(const Holiday& holiday) {
  return {std::string("holidays/") + holiday.code + "_scene", holiday.board, holiday.ribbon};
}

}  // namespace

Text HolidayTimeText(int seconds) {
  return " " + (seconds >= 3600 ? countdown::Clock(seconds) : countdown::Minutes(seconds)).Resolve();
}

// Keeps a reference to the holiday, which must outlive the panel. RollPeriod runs before
// CanDisplayPack and TiersOnOffer are asked.
HolidayPackPanelController::HolidayPackPanelController(const Holiday& holiday)
    : OfferPanel("holiday_pack", holiday.panelType, Tr(std::string("holiday_") + holiday.code), LookOf(holiday)),
      holiday(holiday),
      periodEnd(holiday.RollPeriod()) {
  closeSeconds = 0.3f;
  if (holiday.CanDisplayPack()) {
    Body().AddAt<Countdown>(
        kClockPlace, [this] { return periodEnd - LocalStamp(); }, HolidayTimeText, Vec2{320, 72});
  }
  const std::vector<int> tiers = holiday.TiersOnOffer();
  for (std::size_t i = 0; i < tiers.size(); ++i) {
    Node& card = AddCard(tiers[i]);
    card.position = kGoodsCentre + Vec2{RowPlace(i, tiers.size(), kCardSize.x + 24), 0};
    PopIn(card, 0.1f + 0.1f * static_cast<float>(i));
  }
}

Node& HolidayPackPanelController::AddCard(int tier) {
  const Reward contents = Offers::Instance().ContentsOf(holiday.PackId(tier));
  auto& card = Body().Add<Image>(tier % 2 == 0 ? "ui/card_gold" : "ui/card", kCardSize);
  card.name = "tier_" + std::to_string(tier);
  card.AddAt<Image>({0, -210}, "ui/glow", Vec2(220)).tint = holiday.ribbon.WithAlpha(0.4f);
  Bob(card.AddAt<Image>({-90, -216}, kTierHeaps.at(tier - 1), Vec2{200, 168}), 3, 2.6f);
  Sway(card.AddAt<Image>({104, -206}, "icons/energy_unlimited", Vec2(126)), 4, 2.6f);
  card.AddAt<Label>({-90, -102}, contents.rubies, theme::kFigure, Vec2{180, 66});
  card.AddAt<Label>({104, -102}, RewardAmountText({RewardId::UnlimitedEnergy, contents.energyMinutes}),
                    theme::kFigure.Sized(40), Vec2{170, 66});

  const std::span<const Items> boosters = contents.items;
  // Six boosters split into four and two; three leave the second row empty. The min keeps first()
  // and subspan() inside the span.
  const std::size_t split = std::min(kBoostersInFirstRow, boosters.size());
  AddBoosterChips(card, {0, -2}, boosters.first(split), {376, 112});
  AddBoosterChips(card, {0, 118}, boosters.subspan(split), {376, 112});
  card.AddAt<PriceButton>({0, 240}, "buy", holiday.PackId(tier), [this, &card] {
    card.grey = true;
    OnHide();
  });
  return card;
}

void HolidayPackPanelController::Update() {
  if (LocalStamp() >= periodEnd) Close();
}

void HolidayPackPanelController::OnHide() {
  // A panel that is already closing must not continue the chain a second time.
  if (IsClosing()) return;
  Close();
  if (auto* button = FindOnStage<HolidayPackController>(holiday.code)) button->CheckBuyPack();
  if (MenuHost::Exists()) MenuHost::Instance().ContinuePopupChain();
}

}  // namespace dravola
