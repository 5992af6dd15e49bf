/*
 * Shows a cooking tip and, on a rewarded card, a countdown that earns the reward. A plain card has
 * its closing button from the constructor. A rewarded one gets its buttons from the coroutine that
 * `Start` runs: skip during the countdown, claim after it. Whoever opened the card asks
 * `IsRewardEarned` once it closes.
 */
#include "hosts/standins/tip_card.h"

#include <array>

#include "engine/draw/rig.h"
#include "game/foundation/audio_controller.h"
#include "game/online/adverts/countdown_dial.h"

namespace dravola {
namespace {

struct Tip {
  const char* picture;
  const char* textKey;
};

constexpr std::array<Tip, 6> kTips{{
    {"online/tip_egg", "advert_tip_egg"},
    {"online/tip_lemon", "advert_tip_lemon"},
    {"online/tip_pasta", "advert_tip_pasta"},
    {"online/tip_onion", "advert_tip_onion"},
    {"online/tip_avocado", "advert_tip_avocado"},
    {"online/tip_basil", "advert_tip_basil"},
}};

}  // namespace

TipCard::TipCard(int number, bool rewarded)
    : StandInSheet("advert", Tr("advert_title"), {1380, 800}, Tr("advert_stand_in")), rewarded(rewarded) {
  // The remainder wraps round the table: number 7 gives 7 % 6 = 1, the lemon.
  const Tip& tip = kTips[static_cast<std::size_t>(number) % kTips.size()];
  auto& studio = Body().AddAt<Image>({0, 8}, "online/studio");
  studio.AddAt<Rig>({-420, 293}, "chef", "talk", Pace::Real).SetScale(0.86f);

  auto& bubble = studio.AddAt<Image>({190, -170}, "ui/bubble", Vec2{780, 200});
  bubble.AddAt<Image>({-400, 30}, "ui/bubble_tail");
  bubble.AddAt<Label>({0, -4}, Tr(tip.textKey), theme::kBody, Vec2{710, 160});
  PopIn(bubble, 0.2f);

  auto& dish = studio.AddAt<PictureButton>({190, 92}, "tip", tip.picture, Vec2{364, 310}, nullptr);
  // Assigned after the button is made, because the action needs a reference to it. A tap leaves
  // the card open.
  dish.action = [this, &dish] {
    BurstSparkles(dish, {});
    clicked.Raise();
  };
  PopIn(dish, 0.35f);

  if (!rewarded) AddButton("close", Tr("continue"), theme::kGo, [this] { Close(); });
}

void TipCard::Start() {
  if (rewarded) Run(CountDown());
}

Routine TipCard::CountDown() {
  TextButton& skip = AddButton("skip", Tr("advert_skip"), theme::kNeutral, [this] { Close(); });
  const Vec2 corner{510, 110};
  auto& dial = Body().AddAt<CountdownDial>(corner);
  co_await dial.CountDown(kRewardSeconds);
  // Skipping during the countdown closes the card, and a card on its way out must not earn the
  // reward.
  if (IsClosing()) co_return;

  // From here on the reward counts however the card is closed, not just through the claim button.
  rewardEarned = true;
  PlaySfx("reward");
  dial.Destroy();
  Throb(Body().AddAt<Image>(corner, "icons/gift", Vec2(140)));
  BurstSparkles(Body(), corner);
  skip.SetActive(false);
  Bump(AddButton("claim", Tr("claim"), theme::kGo, [this] { Close(); }));
}

}  // namespace dravola
