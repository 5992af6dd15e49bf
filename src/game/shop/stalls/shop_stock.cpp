/*
 * Holds the fixed tables of bundles and ruby packs, picks the packs to show by the player's payer
 * class, and registers an offer for what is sold here. The tables are constexpr at namespace
 * scope, so the spans and pointers handed out stay valid for the whole run. A payer class outside
 * 0 to 4 makes `at` throw std::out_of_range.
 */
#include "game/shop/stalls/shop_stock.h"

#include "game/foundation/player/player_classify_controller.h"
#include "game/shop/store/offers.h"
#include "game/shop/store/products.h"

namespace dravola {
namespace {

constexpr std::array<Package, 4> kPackages{{
    {"bundle1", "shop_bundle_1", "shop/bundle_1", Color::Rgb(0x6cc93a)},
    {"bundle2", "shop_bundle_2", "shop/bundle_2", Color::Rgb(0x3cc0b4)},
    {"bundle3", "shop_bundle_3", "shop/bundle_3", Color::Rgb(0xff9a32)},
    {"bundle4", "shop_bundle_4", "shop/bundle_4", Color::Rgb(0xa672e8)},
}};

constexpr std::array<RubyPack, 7> kRubyPacks{{
    {"rubies1", "shop_rubies_1", "heaps/rubies_1"},
    {"rubies2", "shop_rubies_2", "heaps/rubies_2", "rubies2new"},
    {"rubies3", "shop_rubies_3", "heaps/rubies_3", "rubies3new"},
    {"rubies4", "shop_rubies_4", "heaps/rubies_4"},
    {"rubies5", "shop_rubies_5", "heaps/rubies_5"},
    {"rubies6", "shop_rubies_6", "heaps/rubies_6"},
    {"rubies7", "shop_rubies_7", "shop/ruby_feast"},
}};

struct Stretch {
  std::size_t first;
  std::size_t count;
};
// Indices into kRubyPacks: class 3 has {1, 5} and so shows indices 1 to 5, rubies2 to rubies6.
// First plus count must not pass the 7 packs, because subspan does not check its range.
constexpr std::array<Stretch, 5> kRubyPacksByPayerClass{{{0, 4}, {0, 5}, {0, 6}, {1, 5}, {2, 5}}};
// A pack of the first row and one of the second for each payer class; each is also in the class's own range above.
constexpr std::array<std::array<std::size_t, 2>, 5> kMiniShopPacksByPayerClass{
    {{0, 2}, {1, 3}, {2, 4}, {3, 5}, {4, 6}}};

}  // namespace

std::string RubyPack::ProductOnSale() const {
  return ProductId(newCode != nullptr && IsNewPriceList() ? newCode : code);
}

std::span<const Package> Packages() { return kPackages; }

std::span<const RubyPack> RubyPacksOnSale() {
  const auto [first, count] = kRubyPacksByPayerClass.at(PlayerClassifyController::Instance().GetPlayerClassifyLevel());
  return std::span(kRubyPacks).subspan(first, count);
}

std::array<const RubyPack*, 2> MiniShopPacks() {
  const auto [first, second] =
      kMiniShopPacksByPayerClass.at(PlayerClassifyController::Instance().GetPlayerClassifyLevel());
  return {&kRubyPacks.at(first), &kRubyPacks.at(second)};
}

void RegisterShopOffers() {
  Offers& offers = Offers::Instance();
  offers.Register(ProductId(product::kRemoveAds), {.removesAds = true});
  const Offer plain{.report = ReportBoughtRubies};
  for (const Package& package : kPackages) offers.Register(ProductId(package.code), plain);
  for (const RubyPack& pack : kRubyPacks) {
    // Both codes are registered whatever the price list is now, so a pack bought before the switch
    // moved is still reported. Its contents would come from the pack table either way, but without
    // `plain` its rubies would not reach analytics.
    offers.Register(ProductId(pack.code), plain);
    if (pack.newCode != nullptr) offers.Register(ProductId(pack.newCode), plain);
  }
}

}  // namespace dravola
