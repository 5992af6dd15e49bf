/*
 * Describes what each kind of reward looks like, whether it can be doubled and what it does to the
 * player's record. The table kKinds holds one row for each kind, and an id without a row is taken
 * for a booster. Entries flattens a reward into one list, and doubling and granting both work on
 * that list, so they need no cases for the separate fields.
 */
#include "game/wallet/reward.h"

#include <algorithm>
#include <array>

#include "game/foundation/player/data_controller.h"
#include "game/foundation/player/stored_keys.h"
#include "game/wallet/energy_clock.h"
#include "platform/settings.h"

namespace dravola {
namespace {

// The functions are plain pointers, so the lambdas in the table cannot capture anything; `grant`
// gets all it needs as arguments.
struct RewardKind {
  int id;
  std::string_view picture;
  bool doubles;
  Text (*amountText)(int amount);
  void (*grant)(DataController& data, int amount);
};

Text Plain(int amount) { return amount; }

// A new RewardId needs a row here, or it is granted through AddItem as a booster.
constexpr std::array<RewardKind, 5> kKinds{{
    {RewardId::Gold, "icons/coin", true, Plain, [](DataController& data, int gold) { data.AddGold(gold); }},
    {RewardId::Ruby, "icons/ruby", true, Plain, [](DataController& data, int rubies) { data.AddRuby(rubies); }},
    {RewardId::UnlimitedEnergy, "icons/energy_unlimited", true,
     [](int minutes) { return Tr("reward_minutes", minutes); },
     [](DataController& data, int minutes) {
       // Comes before the new minutes are added, so that it works on the time held until now.
       CountDownUnlimitedEnergy();
       data.AddUnlimitedEnergy(minutes);
     }},
    {RewardId::EnergyCap, "icons/energy_max", false, [](int) { return Tr("reward_energy_cap", kRaisedEnergyCap); },
     [](DataController& data, int) {
       // The cap goes up first and the bar is then filled to it: a player with 3 points ends with
       // 8 of 8. The amount is ignored, hence no doubling.
       DataController::SetMaxEnergy(kRaisedEnergyCap);
       data.SetEnergy(kRaisedEnergyCap);
     }},
    {RewardId::CustomerSkin, "icons/santa_skin", false, [](int) { return Tr("reward_customer"); },
     [](DataController& data, int) {
       data.AddCustomerSkin(RewardId::CustomerSkin);
       Settings::Instance().SetInt(stored::kShowOffSkin, 1);
     }},
}};

constexpr std::array kKnownBoosters{ItemType::Anti_OverCook, ItemType::Add_Customers, ItemType::Add_Seconds,
                                    ItemType::Second_Chance, ItemType::Pudding,       ItemType::IceCream,
                                    ItemType::Double_Coin,   ItemType::Instant_Cook,  ItemType::AutoServe};

// Null for a booster.
const RewardKind* KindOf(int id) {
  const auto found = std::ranges::find(kKinds, id, &RewardKind::id);
  return found == kKinds.end() ? nullptr : &*found;
}

}  // namespace

std::vector<Items> Reward::Entries() const {
  std::vector<Items> entries;
  if (gold > 0) entries.push_back({RewardId::Gold, gold});
  if (rubies > 0) entries.push_back({RewardId::Ruby, rubies});
  if (energyMinutes > 0) entries.push_back({RewardId::UnlimitedEnergy, energyMinutes});
  // Copied as they are, neither merged nor filtered: gold in both the field and `items` gives two
  // entries.
  entries.insert(entries.end(), items.begin(), items.end());
  return entries;
}

Reward Reward::Doubled() const {
  // Everything moves into `items` and the fields stay 0, so nothing counts twice. Gold 100 with
  // one EnergyCap becomes Gold 200 and still one EnergyCap.
  Reward doubled{.items = Entries()};
  for (auto& [id, amount] : doubled.items) {
    // IsBooster must be asked first, as KindOf is null for a booster.
    if (IsBooster(id) || KindOf(id)->doubles) amount = SaturatingAdd(amount, amount);
  }
  return doubled;
}

bool IsBooster(int rewardId) { return KindOf(rewardId) == nullptr; }

bool IsKnownBooster(int rewardId) { return std::ranges::count(kKnownBoosters, rewardId) > 0; }

std::string RewardPicture(int rewardId) {
  if (IsKnownBooster(rewardId)) return "icons/item_" + std::to_string(rewardId);
  // The row for gold stands in for a booster without a picture, so KindOf is never null here.
  return std::string(KindOf(IsBooster(rewardId) ? RewardId::Gold : rewardId)->picture);
}

Text RewardAmountText(Items entry) {
  const RewardKind* kind = KindOf(entry.itemId);
  return kind != nullptr ? kind->amountText(entry.itemQuantity) : Tr("reward_count", entry.itemQuantity);
}

void Grant(const Reward& reward) {
  DataController& data = DataController::Instance();
  for (const auto [id, amount] : reward.Entries()) {
    if (const RewardKind* kind = KindOf(id)) {
      kind->grant(data, amount);
    } else {
      data.AddItem(id, amount);
    }
  }
}

}  // namespace dravola
