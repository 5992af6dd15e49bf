/*
 * Builds the cards that are sold for money on a common frame of heading, glow and price button.
 * Each card works out its product id once, then uses it both to look up what it shows and to sell,
 * so the amounts on the card belong to the product behind the button. The shop kind passes through
 * to the purchase report and doesn't alter the card's looks.
 */
#include "game/shop/stalls/shop_cards.h"

#include "game/foundation/player/data_controller.h"
#include "game/online/analytics/firebase_trackings.h"
#include "game/shop/contents_view.h"
#include "game/shop/store/offers.h"
#include "game/shop/store/price_button.h"
#include "game/ui/motion.h"

namespace dravola {
namespace {

constexpr Color kRubyColour = Color::Rgb(0xf0508c);
constexpr Color kNoAdsColour = Color::Rgb(0x4a9df0);

std::string AnalyticsNameOf(ShopKind kind) {
  if (kind == ShopKind::Menu) return "shop_full_inhome";
  // What is left here is Level, the full shop over a level.
  return kind == ShopKind::LevelMini ? "shop_mini_ingame" : "shop_full_ingame";
}

}  // namespace

ShopCard::ShopCard(std::string name, Text heading, Color colour) : Node(std::move(name)) {
  Add<Image>("ui/card", Shelf::kCardSize);
  AddAt<Image>(kPicturePlace, "ui/glow", Vec2(330)).tint = colour.WithAlpha(0.55f);
  AddAt<Image>({0, -232}, "shop/card_heading").tint = colour;
  AddAt<Label>({0, -238}, std::move(heading), theme::kCaption.Sized(38), Vec2{300, 60});
}

void ShopCard::AddPriceButton(const std::string& productId, ShopKind kind) {
  const auto report = [kind] {
    // Set before the event is logged, so that the property already names this shop when the event
    // goes out.
    Analytics::Instance().SetUserProperty("inapp_type", AnalyticsNameOf(kind));
    FirebaseTrackings::Instance().LogEventShopBuySuccess(AnalyticsNameOf(kind), DataController::Instance().idIAP);
  };
  AddAt<PriceButton>(kButtonPlace, "buy", productId, report, kButtonSize);
}

ShopPackController::ShopPackController(const Package& package, ShopKind kind)
    : ShopCard(package.code, Tr(package.titleKey), package.colour) {
  const std::string productId = ProductId(package.code);
  const Reward contents = Offers::Instance().ContentsOf(productId);
  Bob(AddAt<Image>({0, -108}, package.picture, Vec2{230, 180}), 4, 2.6f);
  AddAmount(*this, {0, 4}, "icons/ruby", contents.rubies, 50);
  AddBoosterChips(*this, {0, 88}, contents.items, {300, 96});
  AddPriceButton(productId, kind);
}

ShopRubyBtnController::ShopRubyBtnController(const RubyPack& pack, ShopKind kind)
    : ShopCard(pack.code, Tr(pack.titleKey), kRubyColour) {
  // Asked for once and kept, so that the ruby count and the button can't end up on different
  // products.
  const std::string productId = pack.ProductOnSale();
  Bob(AddAt<Image>(kPicturePlace, pack.picture, Vec2{300, 250}), 4, 2.6f);
  AddAmount(*this, {0, 106}, "icons/ruby", Offers::Instance().ContentsOf(productId).rubies, 60);
  AddPriceButton(productId, kind);
}

ShopRemoveAds::ShopRemoveAds() : ShopCard(product::kRemoveAds, Tr("shop_no_ads"), kNoAdsColour) {
  Sway(AddAt<Image>(kPicturePlace - Vec2{0, 20}, "icons/no_ads", Vec2(200)), 5, 3);
  AddAt<Label>({0, 92}, Tr("shop_no_ads_note"), theme::kNote.Sized(28), Vec2{290, 96});
  // Takes the place of the purchase report that the other cards pass. Hiding the card is enough:
  // the shelf closes the gap at its next Arrange, and a shelf stocked later leaves the card out
  // once RemoveAds is no longer 0.
  const auto hide = [this] { After(0.1f, [this] { SetActive(false); }).Real(); };
  AddAt<PriceButton>(kButtonPlace, "buy", ProductId(product::kRemoveAds), hide, kButtonSize);
}

}  // namespace dravola
