/*
 * Lays out a timed offer from the terms a subclass hands over, and keeps its clock running. The
 * constructor looks up the contents by pack id and builds the goods and the buy button, then adds
 * a burst if the store's prices show a cut. Update turns the end stamp into seconds left and
 * passes them to the countdown function from the terms, so a subclass can change the wording
 * without overriding anything.
 */
#include "game/shop/sales/sale_panel.h"

#include <fmt/core.h>

#include "game/foundation/record/time_stamp.h"
#include "game/shop/contents_view.h"
#include "game/shop/store/offers.h"
#include "game/shop/store/price_button.h"
#include "game/ui/prize_card.h"
#include "platform/store.h"

namespace dravola {
namespace {

// The no-ads card is shown whatever the contents are, so an offer sold through this panel has to
// remove ads too. The cards pop in one after another, at 0.1, 0.18 and 0.26 s.
void AddHighlights(Node& goods, const Reward& contents) {
  const std::array<std::pair<const char*, Text>, 3> highlights{{
      {"heaps/rubies_3", contents.rubies},
      {"icons/energy_unlimited", RewardAmountText({RewardId::UnlimitedEnergy, contents.energyMinutes})},
      {"icons/no_ads", Tr("shop_no_ads")},
  }};
  for (std::size_t i = 0; i < highlights.size(); ++i) {
    auto& card = goods.AddAt<PrizeCard>({RowPlace(i, highlights.size(), 296), -158}, highlights[i].first,
                                        highlights[i].second, Vec2{272, 290});
    Sway(card.icon, 4, 2.4f + 0.3f * static_cast<float>(i));
    PopIn(card, 0.1f + 0.08f * static_cast<float>(i));
  }
}

// Rounded down to the nearest five, so that it never promises too much; 0 when there is no cut.
int PercentOff(const std::string& packId, const std::string& oldPackId) {
  const auto now = Store::Instance().FindProduct(packId);
  const auto before = Store::Instance().FindProduct(oldPackId);
  // Besides unknown products and prices that are no lower, this keeps an old price of zero out of
  // the division.
  if (!now || !before || before->price <= now->price) return 0;
  // Counts whole steps of 5 %: 1.99 against 9.99 is a cut of 0.8008, or 16.02 steps, which gives
  // 16 and so 80. A cut below 5 % comes out as 0.
  return static_cast<int>(20 * (1 - now->price / before->price)) * 5;
}

}  // namespace

Text SaleTimeText(int seconds) {
  const std::string rest = fmt::format("{}m {}s", seconds / 60 % 60, seconds % 60);
  return seconds >= 3600 ? fmt::format("{}h {}", seconds / 3600, rest) : rest;
}

Text SaleCountdownText(int seconds) {
  return Tr("sale_countdown", TrOr("sale_description", "Sale time left:"), SaleTimeText(seconds));
}

Text StarterCountdownText(int seconds) {
  std::string rest = fmt::format("{}m {}", seconds / 60 % 60, seconds % 60);
  if (seconds >= 3600) rest = fmt::format("{}h {}", seconds / 3600, rest);
  return Tr("starter_countdown", TrOr("sale_description", "Sale time left:"), std::move(rest));
}

SalePanel::SalePanel(std::string name, UIType type, Text title, const OfferLook& look, const Terms& terms)
    : OfferPanel(std::move(name), type, std::move(title), look),
      end(terms.end),
      countdown(terms.countdown),
      clock(Body().AddAt<Image>(kClockPlace, "ui/card", Vec2{500, 88})),
      countDownText(clock.AddAt<Label>({0, -6}, Text(), theme::kBody.Sized(30), Vec2{460, 50})) {
  const Reward contents = Offers::Instance().ContentsOf(terms.packId);
  Node& goods = Body().AddAt(kGoodsCentre);
  AddHighlights(goods, contents);
  AddBoosterChips(goods, {0, 90}, contents.items, {864, 160});
  goods.AddAt<Image>({-220, 262}, "ui/card", Vec2{250, 100}).AddAt<OldPrice>({0, -6}, terms.oldPackId);
  Throb(goods.AddAt<PriceButton>(
            {150, 262}, "buy", terms.packId, [this] { OnHide(); }, Vec2{420, 130}),
        0.03f);

  if (const int percent = PercentOff(terms.packId, terms.oldPackId); percent > 0) {
    auto& burst = Body().AddAt<Image>({-690, -290}, "shop/burst");
    burst.rotation = -12;
    burst.Add<Label>(Tr("sale_percent_off", percent), theme::kTitle.Sized(52), Vec2{150, 140});
    Throb(burst, 0.06f, 1.2f);
  }
  // Fills in the label at once, as it was created with an empty text.
  Update();
}

void SalePanel::Update() {
  const double left = end - UtcStamp();
  clock.SetActive(left > 0);
  if (left <= 0) return;
  countDownText.SetText(countdown(Saturate(left)));
}

}  // namespace dravola
