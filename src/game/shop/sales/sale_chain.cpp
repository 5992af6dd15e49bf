#include "game/shop/sales/sale_chain.h"

#include <algorithm>

#include "game/foundation/record/time_stamp.h"
#include "game/shop/store/offers.h"
#include "game/shop/store/packs.h"
#include "game/shop/store/products.h"
#include "platform/settings.h"

namespace dravola {
namespace {

struct Slot {
  std::array<const char*, 3> codes;
  // What the regular pack's price is compared with. The discounts are compared with the regular pack.
  const char* worth;
  // The regular pack on the new price list. It shares the old one's window.
  const char* newCode = nullptr;
  // On the new price list the discounts too give the new pack, and are compared with it.
  bool discountsFollow = false;
};

constexpr std::array<Slot, 8> kSlots{{
    {{"ruby7", "ruby7sale30", "ruby7min"}, "rubies3new", "ruby7new"},
    {{"ruby2", "ruby2sale60", "ruby2min"}, "packsale", "ruby2new", true},
    {{"sale3", "sale3cut", "sale3min"}, "packsale"},
    {{"sale4", "sale4cut", "sale4min"}, "bundle3"},
    {{"sale5", "sale5cut", "sale5min"}, "bundle3"},
    {{"sale6", "sale6cut", "sale6min"}, "bundle4"},
    {{"sale7", "sale7cut", "sale7min"}, "rubies6"},
    {{"sale8", "sale8cut", "sale8min"}, "rubies7"},
}};

std::string ChainId(SalePack pack) { return ProductId(kSlots.at(pack.slot).codes.at(pack.discount)); }
std::string StampKey(SalePack pack) { return "time_stamp_" + ChainId(pack); }

// The packs that are still offered to the class, in order.
std::vector<SalePack> ChainOf(int payerClass) {
  std::vector<SalePack> chain;
  const int first = SalePack::FirstOf(payerClass).slot;
  for (const int slot : {first, first + 1}) {
    const bool isBought = std::ranges::any_of(
        kSlots.at(slot).codes, [](const char* code) { return Settings::Instance().GetInt(ProductId(code)) != 0; });
    chain.push_back({slot, 0});
    if (!isBought) chain.insert(chain.end(), {{slot, 1}, {slot, 2}});
  }
  return chain;
}

Offer SaleOffer(std::vector<std::string> boughtKeys) {
  return {.removesAds = true, .boughtKeys = std::move(boughtKeys), .report = ReportBoughtRubies};
}

}  // namespace

std::string SalePack::PackId() const {
  const char* newCode = kSlots.at(slot).newCode;
  return discount == 0 && newCode != nullptr && IsNewPriceList() ? ProductId(newCode) : ChainId(*this);
}

std::string SalePack::OldPackId() const {
  const Slot& row = kSlots.at(slot);
  if (discount == 0) return ProductId(row.worth);
  return ProductId(row.discountsFollow && IsNewPriceList() ? row.newCode : row.codes[0]);
}

double SalePack::WindowEnd() const {
  return double{Settings::Instance().GetFloat(StampKey(*this))} + IAPPackHelper::GetPackLifeTime(PackId());
}

float GetPackCycleTime(int payerClass) {
  const Packs table = IAPPackHelper::Table();
  float cycle = 0;
  for (const SalePack pack : ChainOf(payerClass)) cycle += table.GetPackLifeTime(ChainId(pack));
  return cycle;
}

std::optional<SalePack> ChooseActivePack(int payerClass) {
  if (payerClass == 0) return std::nullopt;
  Settings& settings = Settings::Instance();
  const Packs table = IAPPackHelper::Table();
  const float cycle = GetPackCycleTime(payerClass);
  const double now = UtcStamp();
  for (const SalePack pack : ChainOf(payerClass)) {
    const std::string key = StampKey(pack);
    if (const float stamp = settings.GetFloat(key); stamp == 0 || now - stamp > cycle) {
      settings.SetFloat(key, StoredStamp(now));
    }
    if (now - settings.GetFloat(key) < table.GetPackLifeTime(ChainId(pack))) return pack;
  }
  return std::nullopt;
}

void RegisterSaleOffers() {
  Offers& offers = Offers::Instance();
  for (const Slot& slot : kSlots) {
    for (const char* code : slot.codes) {
      Offer offer = SaleOffer({ProductId(code)});
      if (slot.discountsFollow && code != slot.codes[0]) {
        offer.contents = [code, &slot] {
          return Packs::BuiltIn().GetPackContents(ProductId(IsNewPriceList() ? slot.newCode : code));
        };
      }
      offers.Register(ProductId(code), std::move(offer));
    }
    // The chain knows the slot by its old product, so that one counts as bought too.
    if (slot.newCode == nullptr) continue;
    offers.Register(ProductId(slot.newCode), SaleOffer({ProductId(slot.newCode), ProductId(slot.codes[0])}));
  }
}

}  // namespace dravola
