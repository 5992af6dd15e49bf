/*
 * Builds the pass's board and replays what the player has gained since the panel was last hidden.
 * demLevelReward, the number of tiers reached, is fixed in the constructor. SetFill runs from the
 * stored kTiersShown up to it, with a full bar for each new tier and then the part towards the
 * next. OnHide stores the new number, so those tiers are not replayed again. A finished track goes
 * to ShowTrackFinished instead, and a gold pass bought meanwhile comes in through the granted
 * signal.
 */
#include "game/events/pass/event_pass_panel_controller.h"

#include <fmt/core.h>

#include "game/events/event_guide.h"
#include "game/events/pass/gold_pass_panel_controller.h"
#include "game/events/pass/item_event_pass_controller.h"
#include "game/events/pass/pass_mascot.h"
#include "game/foundation/audio_controller.h"
#include "game/shop/store/iap_silent_processer.h"
#include "game/shop/store/products.h"
#include "game/ui/countdown.h"
#include "game/ui/menu_host.h"
#include "game/ui/progress_bar.h"

namespace dravola {
namespace {

using Row = ItemEventPassController;

constexpr Vec2 kBoardSize{1800, 860};
constexpr Vec2 kTracksPlace{250, 70};
constexpr Vec2 kTracksSize{1200, 560};
constexpr Vec2 kBarPlace{-30, -268};
constexpr Vec2 kBarSize{700, 64};
constexpr float kFillPerSecond = 0.35f;
constexpr float kGoldUnlockSeconds = 2;

// What the panel has already replayed: the tiers reached, the bar towards the next, and the last tier's lock.
constexpr StoredInt kTiersShown{"level_reward"};
// It is 0 while the fill towards the next tier has yet to be played, and 1 once that has begun.
constexpr StoredInt kBarShown{"RewardFirstly"};
constexpr StoredInt kLastLockShown{"ep_PassRw_29"};

Text ThreeUnits(int seconds) {
  const int minutes = seconds / 60 % 60;
  // 93784 seconds become 01d02h03m, 3784 become 01h03m04s, and 184 become 03m04s.
  if (seconds >= 86400) return fmt::format(" {:02}d{:02}h{:02}m", seconds / 86400, seconds / 3600 % 24, minutes);
  if (seconds >= 3600) return fmt::format(" {:02}h{:02}m{:02}s", seconds / 3600, minutes, seconds % 60);
  return fmt::format(" {:02}m{:02}s", minutes, seconds % 60);
}

void ShowRules() {
  ShowPopup<EventRulesPanel>(std::vector<EventRulesPanel::Rule>{
      {"pass/tickets", Tr("pass_rule_tickets", event_pass::kTicketsPerWin)},
      {"icons/gift", Tr("pass_rule_tiers")},
      {"pass/chest", Tr("pass_rule_gold")},
  });
}

}  // namespace

EventPassPanelController::EventPassPanelController()
    : Popup("pass", UIType::EventPassPanel, Tr("pass_title"), kBoardSize) {
  // The order counts. Update closes the panel once the season's end has passed, so the grace comes
  // first. The reached tiers are unlocked before their number is kept and the rows are made.
  event_pass::GrantGrace();
  event_pass::UnlockReachedTiers();
  demLevelReward = event_pass::TiersReached();

  Body().position.y = 52;
  Body().Add<Image>("pass/fair");
  Body().AddAt<PassMascot>({-690, 236});
  AddHeader();
  AddTracks();
  AddCloseButton();
  btnOpenGoldPassPanel = &AddButton("gold_pass", Tr("gold_pass"), theme::kNeutral, [this] { OpenPackPanel(); });
  btnOpenGoldPassPanel->SetIcon("icons/crown");
  AddButton("go", Tr("event_go"), theme::kGo, [this] {
    OnHide();
    MenuHost::Instance().OnOpenMaxResInZone();
  });
  // This sets both the button and the tag on the track heads, so both have to exist by now.
  ShowGoldPassOwned();

  IAPSilentProcesser::Instance().granted.Connect(*this, [this](const std::string& productId, const Reward&) {
    if (productId == ProductId(product::kGoldPass)) OnGoldPassBought();
  });
}

void EventPassPanelController::AddHeader() {
  prgImg = &Body().AddAt<ProgressBar>(kBarPlace, kBarSize, "ui/bar_gold");
  Sway(prgImg->AddAt<Image>({-kBarSize.x / 2, -2}, "icons/ticket", Vec2(116)), 5);
  badge = &prgImg->AddAt<Image>({kBarSize.x / 2 + 10, 0}, "pass/medal_lit", Vec2(104));
  Body().AddAt<Countdown>(
      {640, kBarPlace.y}, [] { return event_pass::kSeasonEnd.SecondsLeft(); }, ThreeUnits, Vec2{320, 62});
  Body().AddAt<RoundButton>(22.f - kBoardSize / 2.f, "info", "icons/info", theme::kNeutral, ShowRules);
}

void EventPassPanelController::AddTracks() {
  tracks = &Body().AddAt<ScrollView>(kTracksPlace, "tracks", kTracksSize, ScrollView::Axis::Horizontal);
  float edge = 0;
  // The rows go in by tier, with the chest last, so EventPassItems can be indexed by tier. A row
  // is placed by its middle, hence the half width on top of the edge.
  for (int tier = 0; tier <= event_pass::kChest; ++tier) {
    const float width = tier == event_pass::kChest ? Row::kChestWidth : Row::kWidth;
    auto& row = tracks->Content().AddAt<Row>({edge + width / 2, 0}, tier);
    row.claimed.Connect(*this, [this] { rewardClaimed.Raise(); });
    row.goldPassWanted.Connect(*this, [this] { OpenPackPanel(); });
    EventPassItems.push_back(&row);
    edge += width;
  }
  tracks->SetContentLength(edge);

  // The heads belong to the board and not to the scrolled content, so they stay put while the rows
  // move.
  auto& heads = Body().AddAt<Image>(kTracksPlace - Vec2{kTracksSize.x / 2, 0}, "pass/track_heads");
  constexpr Vec2 kNameBox{150, 76};
  heads.AddAt<Label>({-88, 60 - Row::kTrackOffset}, Tr("gold_pass"), theme::kCaption.Sized(32), kNameBox);
  heads.AddAt<Label>({-88, 70 + Row::kTrackOffset}, Tr("pass_free"), theme::kCaption.Sized(32), kNameBox);
  txtOpenedGoldPassPanel = &heads.AddAt<Image>({-88, -22}, "pass/claim_tag");
  txtOpenedGoldPassPanel->AddAt<Label>({0, -3}, Tr("gold_pass_owned"), theme::kCaption.Sized(28), Vec2{136, 42});
}

void EventPassPanelController::Start() {
  // With all tiers reached there is no next one for the bar to fill towards.
  if (demLevelReward == event_pass::kTiers) {
    ShowTrackFinished();
  } else {
    Run(SetFill());
  }
  if (event_pass::kFirstTutorial.Get() == kLessonDue) Explain();
}

void EventPassPanelController::Update() {
  if (event_pass::kSeasonEnd.HasPassed()) Close();
}

void EventPassPanelController::OnHide() {
  // A second call during the closing must not raise hidden again.
  if (IsClosing()) return;
  // The number is stored on hiding, not at the end of the replay, so a replay that the player
  // leaves early still counts as shown.
  kTiersShown.Set(demLevelReward);
  Close();
  hidden.Raise();
}

void EventPassPanelController::Explain() {
  Add<EventTutorial>(
      std::vector<EventTutorial::Step>{
          {Spotlight::At(*prgImg, kBarSize + Vec2{120, 30}), Tr("pass_lesson_tickets")},
          {Spotlight::At(*EventPassItems.front(), {Row::kWidth, kTracksSize.y}), Tr("pass_lesson_rewards")},
      },
      [] { event_pass::kFirstTutorial.Set(kLessonSeen); }, EventTutorial::kAfterPanel);
}

void EventPassPanelController::OpenPackPanel() { ShowPopup<GoldPassPanelController>(); }

void EventPassPanelController::ShowGoldPassOwned() {
  btnOpenGoldPassPanel->SetActive(!event_pass::HasGoldPass());
  txtOpenedGoldPassPanel->SetActive(event_pass::HasGoldPass());
  ArrangeButtons();
}

void EventPassPanelController::OnGoldPassBought() {
  PlaySfx("unlock");
  BurstConfetti(*this, {0, -200});
  ShowGoldPassOwned();
  for (Row* row : EventPassItems) {
    row->OpenGoldLock();
    // The lock has two seconds to open before the row is set up again for the owned pass.
    row->After(kGoldUnlockSeconds, [row] { row->SetupData(); }).Real();
  }
}

Routine EventPassPanelController::SetFill() {
  // With 2 tiers shown and 4 reached, row 2 opens its lock, the bar fills for tiers 2 and 3, and
  // then goes part of the way for tier 4. The clamp makes a stored number above the reached one
  // replay nothing.
  const int first = std::clamp(kTiersShown.Get(), 0, demLevelReward);
  tracks->SetOffset(OffsetOf(first));
  if (first < demLevelReward) {
    // A new tier leaves the bar with a new part to play, even if the old part had been shown.
    kBarShown.Set(0);
    EventPassItems[first]->OpenLock();
  }
  for (int tier = first; tier < demLevelReward; ++tier) {
    co_await FillPrgImg(tier, event_pass::TicketsFor(tier));
    PlaySfx("star");
    BurstSparkles(*prgImg, badge->position);
    Bump(*badge);
  }
  if (kBarShown.Get() == 0) {
    // This is set before the fill, so a panel closed halfway does not play it again.
    kBarShown.Set(1);
    co_await FillPrgImg(demLevelReward, event_pass::TicketsTowardsNext());
    tracks->GlideTo(OffsetOf(demLevelReward));
  }
  ShowTier(demLevelReward, event_pass::TicketsTowardsNext());
  // The lock goes on the first tier that is not reached yet. A later replay starts at that row and
  // opens it.
  EventPassItems[demLevelReward]->ShowLock();
}

Routine EventPassPanelController::FillPrgImg(int tier, int tickets) {
  ShowTier(tier, 0);
  const int needed = event_pass::TicketsFor(tier);
  // A full bar takes 1 / 0.35, about 2.9 seconds, however many tickets the tier needs. The loop
  // ends without drawing the exact count, which is left to the next ShowTier. With no tickets it
  // does not run.
  for (float shown = 0; shown < static_cast<float>(tickets);
       shown += kFillPerSecond * Time::Delta() * static_cast<float>(needed)) {
    prgImg->SetCount(static_cast<int>(shown), needed);
    prgImg->SetFill(shown / static_cast<float>(needed));
    co_await NextFrame();
  }
}

void EventPassPanelController::ShowTier(int tier, int tickets) {
  prgImg->SetCount(tickets, event_pass::TicketsFor(tier));
  badge->DestroyChildren();
  if (tier == 0) {
    badge->Add<Image>("icons/star", Vec2(60));
  } else {
    badge->Add<Label>(tier, theme::kCaption.Sized(44), Vec2{70, 58});
  }
}

void EventPassPanelController::ShowTrackFinished() {
  tracks->SetOffset(tracks->MaxOffset());
  prgImg->SetFill(1);
  prgImg->SetCaption(Tr("pass_max"));
  badge->SetActive(false);
  // SetFill does not run on a finished track, so the last tier's lock is opened here, and the
  // stored mark keeps that to a single time.
  if (kLastLockShown.Get() != 0) return;
  kLastLockShown.Set(1);
  EventPassItems[event_pass::kTiers - 1]->OpenLock();
}

// The tier before it stays in view.
float EventPassPanelController::OffsetOf(int tier) const {
  // Tier 5 gives four row widths. Tiers 0 and 1 both give 0, and the last ones stop at the end of
  // the content.
  return std::clamp(static_cast<float>(tier - 1) * Row::kWidth, 0.f, tracks->MaxOffset());
}

}  // namespace dravola
