/*
 * Maps the way a level stopped to one rescue item, and item and strength together to an amount and
 * a text. For makes the offer; Amount and Effect then look in one table, so the words on a card
 * and the amount given come from the same row.
 */
#include "game/level/rescue/rescue_offer.h"

#include <array>

#include "engine/text/label.h"
#include "game/foundation/catalogue/item_type.h"
#include "game/ui/motion.h"
#include "game/ui/theme.h"
#include "game/wallet/reward.h"

namespace dravola {
namespace {

struct Rescue {
  int itemId;
  RescueStrength strength;
  int amount;
  const char* effect;
};

// Each item needs a row for both strengths. The number is also part of the effect's text, so the
// two must change together. A second chance adds nothing countable, hence its 0.
constexpr std::array<Rescue, 6> kRescues{{
    {ItemType::Add_Seconds, RescueStrength::Item, 20, "gp_item_add20sec"},
    {ItemType::Add_Seconds, RescueStrength::Video, 10, "gp_item_add10sec"},
    {ItemType::Add_Customers, RescueStrength::Item, 3, "gp_item_add3cus"},
    {ItemType::Add_Customers, RescueStrength::Video, 1, "gp_item_add1cus"},
    {ItemType::Second_Chance, RescueStrength::Item, 0, "gp_item_second_chance"},
    {ItemType::Second_Chance, RescueStrength::Video, 0, "gp_item_second_chance"},
}};

// The pair must be in the table, as the result is dereferenced without a test.
const Rescue& Find(int itemId, RescueStrength strength) {
  return *std::ranges::find_if(kRescues,
                               [&](const Rescue& row) { return row.itemId == itemId && row.strength == strength; });
}

// Any condition but the two about food gets the text on customers.
Text ViolationOf(ConditionKind condition) {
  if (condition == ConditionKind::NoBurnedFood) return Tr("reason_item_burn");
  return Tr(condition == ConditionKind::NoThrownFood ? "reason_item_threw" : "reason_item_cusleft");
}

}  // namespace

RescueOffer RescueOffer::For(const LevelData& level, bool isConditionBroken) {
  // Tested first, so a broken condition gets a second chance whatever the level's limit is.
  if (isConditionBroken) return {ItemType::Second_Chance, ViolationOf(level.ConditionType())};
  if (level.LimitType() == LimitKind::Seconds) return {ItemType::Add_Seconds, Tr("reason_item_add20sec")};
  return {ItemType::Add_Customers, Tr("reason_item_add3cus")};
}

int RescueOffer::Amount(RescueStrength strength) const { return Find(itemId, strength).amount; }

Text RescueOffer::Effect(RescueStrength strength) const { return Tr(Find(itemId, strength).effect); }

Node& AddRescueCard(Node& board, Vec2 place, const RescueOffer& offer, RescueStrength strength) {
  constexpr Vec2 kIconPlace{0, -46};
  const bool isItem = strength == RescueStrength::Item;
  auto& card = board.AddAt<Image>(place, isItem ? "ui/card_gold" : "ui/card", kRescueCardSize);
  if (isItem) card.AddAt<Image>(kIconPlace, "ui/glow", Vec2(290));
  Throb(card.AddAt<Image>(kIconPlace, RewardPicture(offer.itemId), Vec2(isItem ? 190 : 150)), 0.04f, 1.4f);
  card.AddAt<Label>({0, 100}, offer.Effect(strength), theme::kBody, Vec2{kRescueCardSize.x - 44, 84});
  return card;
}

}  // namespace dravola
