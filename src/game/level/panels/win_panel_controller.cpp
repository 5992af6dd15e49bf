/*
 * Shows a win in a fixed order: confetti, the piggy bank's page if the bank got a share, then
 * stars and prize cards, and last the buttons. Celebrate drives this as a coroutine that awaits
 * most steps but lets the stars run beside the cards. The buttons come after the cards because the
 * video's reward redraws the gold card that DealCards stores. Two flags, one for the video and one
 * for leaving, stop repeated taps.
 */
#include "game/level/panels/win_panel_controller.h"

#include <array>

#include "game/dining/combo_text_controller.h"
#include "game/events/harvest/harvest_block.h"
#include "game/events/pass/ticket_bonus.h"
#include "game/foundation/audio_controller.h"
#include "game/foundation/catalogue/level_data_controller.h"
#include "game/foundation/player/data_controller.h"
#include "game/foundation/scenes/scene_controller.h"
#include "game/foundation/scenes/scene_names.h"
#include "game/level/panels/chef_scenes.h"
#include "game/level/panels/piggy_page.h"
#include "game/level/panels/way_out.h"
#include "game/online/adverts/ads_controller.h"
#include "game/online/analytics/firebase_trackings.h"
#include "game/shop/piggy/piggy_bank.h"
#include "game/ui/prize_card.h"
#include "platform/analytics.h"

namespace dravola {
namespace {

constexpr char kAdsName[] = "x2Win";
constexpr char kNamePlace[] = "win_panel";

constexpr Vec2 kBoardSize{940, 600};
// The board stands low enough that its stars stay clear of the level's top bar, which reaches 155 pixels down.
constexpr float kDrop = 80;
constexpr Vec2 kCardSize{220, 270};

struct StarPlace {
  Vec2 at;
  float size;
  float degrees;
};
constexpr std::array<StarPlace, LevelData::kStages> kStars{
    {{{-150, -372}, 112, -14}, {{0, -392}, 140, 0}, {{150, -372}, 112, 14}}};

void CountUp(Label& label, int from, int to) {
  PlaySfx("coin_count");
  // The cast drops the fraction, so a count from 0 to 25 shows 12 at t = 0.5; at t = 1 std::lerp
  // gives exactly `to`.
  label
      .Animate(0.6f, ease::OutQuad,
               [&label, from, to](float t) { label.SetText(static_cast<int>(std::lerp<double>(from, to, t))); })
      .Key("count");
}

}  // namespace

// Keeps only a reference to `level`, which must outlive the panel.
WinPanelController::WinPanelController(const LevelData& level, int goldCollected, int xpReward)
    : Popup("win", UIType::WinGamePanel, Tr("win_title"), kBoardSize),
      level(level),
      goldCollected(goldCollected),
      xpReward(xpReward) {
  Body().position.y = kDrop;
  AddRays(Body(), {}, 1800).SetDepth(-1);
  for (const StarPlace& star : kStars) {
    Body().AddAt<Image>(star.at, "level/star_empty", Vec2(star.size)).rotation = star.degrees;
  }
  AddChefBeside(*this, "cheer");
  AddTicketBonus(Body(), {700, -205});
  HarvestBlock::AddTo(Body(), {700, 90}, HarvestBlock::Result::Won);
}

Routine WinPanelController::Celebrate() {
  for (const float x : {-520.f, 520.f}) BurstConfetti(*this, {x, 60});
  // Read before the bank is fed, since the page needs the sum without the new share.
  const int rubiesBefore = DataController::Instance().PbRuby();
  if (const int share = FeedPiggyBank(); share > 0) {
    // Shown going in, so kept whenever the game stops.
    DataController::Instance().SaveData(false);
    Body().SetActive(false);
    auto& piggyBankPanel = Add<PiggyPage>(rubiesBefore, share);
    co_await piggyBankPanel.Play();
    piggyBankPanel.Destroy();
    Body().SetActive(true);
    Body().Play("Appear");
  }
  co_await Seconds(0.25f);
  // Not awaited, so the stars light while the cards are dealt. Two cards take about 0.4 seconds
  // and a third star starts at about 0.6, so the buttons can appear before it.
  Run(LightStars());
  co_await DealCards();
  OfferButtons();
}

Routine WinPanelController::LightStars() {
  // Stars() does not count this win yet: with 1 it lights 2, and a level already at the full
  // number stays there.
  const int stars = std::min(level.Stars() + 1, LevelData::kStages);
  for (int i = 0; i < stars; ++i) {
    auto& star = Body().AddAt<Image>(kStars[i].at, "level/star", Vec2(kStars[i].size));
    star.rotation = kStars[i].degrees;
    PopIn(star);
    BurstSparkles(Body(), star.position);
    PlaySfx("star");
    co_await Seconds(0.3f);
  }
  BurstConfetti(*this, {0, -330});
}

Routine WinPanelController::DealCards() {
  // The key belongs to one star: with `key` at 3, the win that finds 2 stars deals the third card.
  const bool grantsKey = level.key == level.Stars() + 1;
  const std::size_t cards = grantsKey ? 3 : 2;
  goldCard = &Deal(0, cards, "icons/coin", goldCollected);
  co_await Seconds(0.2f);
  Deal(1, cards, "icons/xp", xpReward);
  co_await Seconds(0.2f);
  if (!grantsKey) co_return;
  Deal(2, cards, "icons/key", 1).SetPicture("ui/card_gold");
  PlaySfx("key");
  co_await Seconds(0.2f);
}

// The cards fan out like a hand.
PrizeCard& WinPanelController::Deal(std::size_t index, std::size_t count, std::string_view picture, int amount) {
  // An offset of 1 puts the card 262 to the right, 10 lower and turned by 7. Squaring lowers both
  // sides of the fan alike.
  const float offset = RowPlace(index, count, 1);
  auto& card = Body().AddAt<PrizeCard>({offset * 262, 10 * offset * offset}, picture, amount, kCardSize);
  card.rotation = 7 * offset;
  PopIn(card);
  Bob(card.icon, 4, 1.6f + 0.3f * static_cast<float>(index));
  if (amount > 1) CountUp(card.amount, 0, amount);
  return card;
}

void WinPanelController::OfferButtons() {
  if (AdsController::Instance().CanOfferVideo(kAdsName)) {
    FirebaseTrackings::Instance().LogEventAds("ads_show", kAdsName);
    videoRewardBtn = &AddButton("double", "+" + std::to_string(goldCollected), theme::kVideo,
                                [this] { OnClickShowRewardedVideo(); });
    PopIn(videoRewardBtn->SetIcon("icons/video"));
  }
  PopIn(AddButton("continue", Tr("continue"), theme::kGo, [this] { OnClickContinue(); }));
}

void WinPanelController::OnClickShowRewardedVideo() {
  // A tap while leaving stops at the first test, so it does not set isWatchAds, which a second try
  // at leaving would read.
  if (isOnClickContinue || std::exchange(isWatchAds, true)) return;
  Analytics::Instance().LogEvent("win_panel_x2reward");
  videoRewardBtn->SetInteractable(false);
  AdsController::Instance().WatchVideo(kAdsName, kNamePlace, Guard([this] { OnEarnReward(); }));
  AdsController::Instance().ResetTimeStamp();
}

void WinPanelController::OnEarnReward() {
  FirebaseTrackings::Instance().LogEventAds("ads_viewed", kAdsName);
  // A reference into the catalogue, so the doubled sum is what waits for the menu. 120 becomes
  // 240, and a sum too large for an int stops at the limit.
  int& gold = LevelDataController::Instance().collectedGold;
  gold = SaturatingAdd(gold, gold);
  DataController::Instance().SetPendingWinGold(gold);
  videoRewardBtn->SetActive(false);
  ArrangeButtons();

  CountUp(goldCard->amount, goldCollected, gold);
  goldCard->icon.SetPicture("heaps/coins_2");
  BurstSparkles(Body(), goldCard->position);
  ComboTextController::Spawn(goldCard->icon.WorldPosition(), *this, goldCollected);
}

void WinPanelController::OnClickContinue() {
  DataController::Instance().posiAdsShow = "WinPanel";
  if (std::exchange(isOnClickContinue, true)) return;
  auto goToMenu = Guard([this] {
    // A load that is refused answers false and clears the flag, so the player can press again.
    isOnClickContinue = SceneController::Instance().LoadScenePreLevel(scene::kMainMenu, level.chapter, level.id, true);
  });
  if (!isWatchAds) return AfterEndAdvert(kNamePlace, goToMenu);
  // Whoever asked for the video is spared the interstitial, but the rules still count the win.
  AdsController::Instance().CanShowIntersAds(level.chapter, level.id, AdMoment::Win);
  goToMenu();
}

}  // namespace dravola
