/*
 * Draws one stop of the pass and lets the player claim from it. SetupData clears content and
 * rebuilds it from the stored statuses, either as a milestone with two cards or as the chest. Taps
 * lead to Claim, which marks the reward as claimed, records it as owed and shows the reward
 * pop-up; when that calls back, the stop is redrawn and claimed is raised. The statuses are kept
 * in the settings, so a change made elsewhere shows only after another SetupData.
 */
#include "game/events/pass/item_event_pass_controller.h"

#include <array>

#include "game/foundation/audio_controller.h"
#include "game/online/analytics/firebase_trackings.h"
#include "game/ui/tooltip_controller.h"
#include "game/wallet/reward_panel_controller.h"

namespace dravola {
namespace {

using event_pass::Status;
using event_pass::Track;

constexpr Vec2 kCardSize{196, 200};
// Room for three pictures, the most that RewardsOf returns; a longer list would make at() throw.
constexpr std::array<Vec2, 3> kTrioPlaces{{{-44, -48}, {44, -48}, {0, 22}}};

// Needs at least one reward. Several are shown as pictures without amounts, a single one with its
// amount, or its minutes for unlimited energy.
void AddRewards(Node& face, const std::vector<Items>& rewards) {
  if (rewards.size() > 1) {
    for (std::size_t i = 0; i < rewards.size(); ++i) {
      face.AddAt<Image>(kTrioPlaces.at(i), RewardPicture(rewards[i].itemId), Vec2(82));
    }
    return;
  }
  const auto [id, amount] = rewards.front();
  face.AddAt<Image>({0, -32}, RewardPicture(id), Vec2(108));
  face.AddAt<Label>({0, 44}, id == RewardId::UnlimitedEnergy ? Tr("pass_minutes", amount) : Tr("reward_count", amount),
                    theme::kFigure.Sized(38), Vec2{160, 48});
}

void AddClaimTag(Node& face) {
  auto& tag = face.AddAt<Image>({0, 96}, "pass/claim_tag");
  tag.AddAt<Label>({0, -3}, Tr("claim"), theme::kCaption.Sized(30), Vec2{136, 42});
  Throb(tag, 0.05f);
}

void SpringOpen(Image& lock) {
  Wobble(lock);
  // The sparkles and the shrinking both wait 0.4 seconds, so that the wobble is seen first.
  lock.After(0.4f, [&lock] { BurstSparkles(*lock.Parent(), lock.position); }).Real();
  lock.ScaleTo(0, 0.3f, ease::InBack).Real().Delay(0.4f);
}

}  // namespace

ItemEventPassController::ItemEventPassController(int tier)
    : Node(tier == event_pass::kChest ? "chest" : "tier_" + std::to_string(tier)),
      countRw(tier),
      content(Add()),
      goLockReward(AddAt<Image>({-kWidth / 2, 0}, "icons/lock", Vec2(76))) {
  // The rail's lock is a child of the stop itself and not of content, so SetupData's clearing
  // leaves it in place.
  goLockReward.SetActive(false);
  SetupData();
}

void ItemEventPassController::SetupData() {
  content.DestroyChildren();
  if (countRw == event_pass::kChest) return AddChest();
  AddMilestone();
  AddCard(Track::Gold);
  AddCard(Track::Free);
}

void ItemEventPassController::AddMilestone() {
  // The free track's status tells whether the tier is reached, so the rail lights only after
  // UnlockReachedTiers has stored it.
  const bool isReached = event_pass::StatusOf(Track::Free, countRw) != Status::Locked;
  content.Add<Image>("pass/tracks");
  content.Add<Image>(isReached ? "pass/rail_lit" : "pass/rail");
  auto& medal = content.Add<Image>(isReached ? "pass/medal_lit" : "pass/medal");
  if (countRw == 0) {
    medal.Add<Image>("icons/star", Vec2(48));
  } else {
    // The medal shows the index itself, while the analytics in Claim count from one: the stop
    // marked 4 is reported as level 5.
    medal.Add<Label>(countRw, theme::kCaption, Vec2{54, 46});
  }
}

void ItemEventPassController::AddCard(Track track) {
  const bool isGold = track == Track::Gold;
  auto& card = content.AddAt<Button>({0, isGold ? -kTrackOffset - 12 : kTrackOffset - 2}, isGold ? "gold" : "free",
                                     kCardSize + Vec2{0, 30}, nullptr);
  // Set after the button exists, because the action needs a reference to the card to place its
  // tooltip.
  card.action = [this, track, &card] { OnTapReward(track, card); };
  auto& face = card.Face().Add<Image>(isGold ? "ui/card_gold" : "ui/card", kCardSize);
  AddRewards(face, event_pass::RewardsOf(track, countRw));

  // The missing pass is tested first: a gold reward can be stored as claimable without it, and
  // must still show the lock. A free reward that is still locked gets no mark.
  if (isGold && !event_pass::HasGoldPass()) {
    goLockedVip = card.Face().AddAt<Image>({84, 86}, "icons/lock", Vec2(62));
  } else if (event_pass::CanClaim(track, countRw)) {
    AddClaimTag(card.Face());
  } else if (event_pass::StatusOf(track, countRw) == Status::Claimed) {
    face.grey = true;
    face.alpha = 0.6f;
    card.Face().AddAt<Image>({62, 60}, "icons/tick", Vec2(80));
  }
}

void ItemEventPassController::AddChest() {
  const bool isClaimed = event_pass::StatusOf(Track::Gold, countRw) == Status::Claimed;
  content.Add<Image>("pass/vault");
  if (!isClaimed) AddRays(content, {0, -50}, 420);
  auto& chest = content.AddAt<Image>({0, -50}, isClaimed ? "pass/chest_open" : "pass/chest");
  if (!isClaimed) Bob(chest, 6);
  content.AddAt<Label>({0, -226}, Tr("pass_chest"), theme::kCaption.Sized(40), Vec2{360, 56});
  content.AddAt<Label>({0, 122}, Tr("pass_chest_holds"), theme::kCaption.Sized(30), Vec2{360, 76});

  constexpr Vec2 kButtonPlace{0, 212};
  constexpr Vec2 kButtonSize{320, 100};
  // Without the pass the button only raises goldPassWanted, even when the chest is already
  // claimable. With it, the place holds a claim button, a tick once claimed, or a lock.
  if (!event_pass::HasGoldPass()) {
    content
        .AddAt<TextButton>(
            kButtonPlace, "buy", Tr("gold_pass"), theme::kNeutral, [this] { goldPassWanted.Raise(); }, kButtonSize)
        .SetIcon("icons/crown");
  } else if (event_pass::CanClaim(Track::Gold, countRw)) {
    content.AddAt<TextButton>(
        kButtonPlace, "claim", Tr("claim"), theme::kGo, [this] { Claim(Track::Gold); }, kButtonSize);
  } else {
    content.AddAt<Image>(kButtonPlace, isClaimed ? "icons/tick" : "icons/lock", Vec2(84));
  }
}

// A claimed card answers nothing. A gold card without the pass explains the pass, even if its tier
// is also locked.
void ItemEventPassController::OnTapReward(Track track, Node& card) {
  if (event_pass::CanClaim(track, countRw)) {
    Claim(track);
  } else if (track == Track::Gold && !event_pass::HasGoldPass()) {
    TooltipController::Show(card, Tr("pass_tip_gold"), "icons/crown");
  } else if (event_pass::StatusOf(track, countRw) == Status::Locked) {
    TooltipController::Show(card, Tr("pass_tip_locked"), "icons/ticket");
  }
}

void ItemEventPassController::Claim(Track track) {
  // Checked again here because the chest's button comes straight to this method, and one reward
  // pop-up must be finished before another claim starts.
  if (!event_pass::CanClaim(track, countRw) || FindOpenPopup<RewardPanelController>() != nullptr) return;
  Reward reward;
  if (countRw == event_pass::kChest) {
    // RewardsOf and ClaimOf know only the tiers, so the chest has a branch of its own.
    reward.rubies = event_pass::SetGemForLastReward();
  } else {
    reward = event_pass::ClaimOf(track, countRw);
    FirebaseTrackings& trackings = FirebaseTrackings::Instance();
    track == Track::Free ? trackings.LogEventPassClaimFreeItemLevel(countRw + 1)
                         : trackings.LogEventPassClaimVipItemLevel(countRw + 1);
  }
  // Struck off as it is owed, in the same save: a game that stops before the claim pays it at the next start.
  const int owed = RewardPanelController::Owe(reward, {event_pass::MarkClaimed(track, countRw)});
  // The card is redrawn only when the pop-up calls back, but the status is already Claimed, so
  // another tap pays nothing. Redrawing comes before the signal, so listeners find the stop up to
  // date.
  RewardPanelController::ShowOwed(owed, std::move(reward), false, "", Guard([this] {
                                    SetupData();
                                    claimed.Raise();
                                  }));
}

void ItemEventPassController::ShowLock() {
  goLockReward.SetActive(true);
  PopIn(goLockReward);
}

void ItemEventPassController::OpenLock() {
  PlaySfx("unlock");
  goLockReward.SetActive(true);
  SpringOpen(goLockReward);
}

// Call this before SetupData: with the pass owned, the redrawn card has no lock left to open.
void ItemEventPassController::OpenGoldLock() {
  if (goLockedVip) SpringOpen(*goLockedVip);
}

}  // namespace dravola
