/*
 * Shows the quest in one slot of the active list and handles its claim and its swaps.
 * UpdateElementDetail copies the quest into the widgets and picks which control is seen. The click
 * handlers change the quest through QuestController and do not repaint the card themselves; that
 * takes another call to UpdateElementDetail.
 */
#include "game/menu/goals/quest_element_controller.h"

#include "game/foundation/player/data_controller.h"
#include "game/goals/quest_controller.h"
#include "game/online/adverts/ads_controller.h"
#include "game/ui/motion.h"
#include "game/wallet/reward_flights.h"
#include "game/wallet/wallet.h"

namespace dravola {
namespace {

constexpr int kRefreshPrice = 5;
// More than the price: a swap takes 5 but needs 6, so at least one ruby is left.
constexpr int kRubiesNeededToRefresh = 6;

constexpr Vec2 kButtonPlace{315, 28};
constexpr Vec2 kButtonSize{210, 92};

}  // namespace

// The members are references, so each widget is created in this list, in the order of their
// declaration. The claim button, both swap buttons and the tick all share one place, and
// UpdateElementDetail has to run before the card is seen to hide those that do not apply.
QuestElementController::QuestElementController(std::size_t questIndex)
    : Image("ui/card", kSize),
      questIndex(questIndex),
      picture(AddAt<Image>({-350, -6}, "", Vec2(130))),
      tittle(AddAt<Label>({-35, -64}, Text(), theme::kBody.Sized(36).Aligned(Align::Left), Vec2{460, 42})),
      // Room for two lines, which most languages need for some quests.
      description(AddAt<Label>({-35, -12}, Text(), theme::kNote.Sized(28).Aligned(Align::Left), Vec2{460, 60})),
      rewardText(AddAt<Label>({345, -54}, Text(), theme::kFigure.Sized(40), Vec2{120, 46})),
      progressBar(AddAt<ProgressBar>({-35, 54}, Vec2{460, 40})),
      claimBtn(AddAt<TextButton>(
          kButtonPlace, "claim", Tr("claim"), theme::kGo, [this] { OnClickClaim(); }, kButtonSize)),
      adsRefreshBtn(AddAt<TextButton>(
          kButtonPlace, "swap_video", Tr("quest_swap"), theme::kVideo, [this] { OnClickAdsRefresh(); }, kButtonSize)),
      rubyRefreshBtn(AddAt<TextButton>(
          kButtonPlace, "swap_rubies", kRefreshPrice, theme::kNeutral, [this] { OnClickRubyRefresh(); }, kButtonSize)),
      tickIcon(AddAt<Image>(kButtonPlace, "icons/tick", Vec2(90))) {
  name = "quest_" + std::to_string(questIndex + 1);
  AddAt<Image>({262, -54}, "icons/coin", Vec2(52));
  adsRefreshBtn.SetIcon("icons/video");
  rubyRefreshBtn.SetIcon("icons/ruby");
  for (const TextButton* swap : {&adsRefreshBtn, &rubyRefreshBtn})
    swap->Face().AddAt<Image>({92, -36}, "icons/refresh", Vec2(48));
  Throb(claimBtn, 0.04f);
  UpdateElementDetail();
}

void QuestElementController::UpdateElementDetail() {
  // Looked up by index each time and not kept, because a swap can put another quest in the slot.
  // An index past the active quests throws std::out_of_range.
  const Quest& quest = *QuestController::Instance().ActiveQuests().at(questIndex);
  SetPicture(quest.IsClaimable() ? "ui/card_gold" : "ui/card");
  picture.SetPicture(quest.picture);
  tittle.SetText(quest.Name());
  description.SetText(quest.Description());
  rewardText.SetText(quest.coinReward);
  progressBar.SetCount(quest.count, quest.rewardThreshold);
  progressBar.SetCaption(quest.Progress());

  // An open quest shows exactly one swap button: the video when one can be offered, otherwise the
  // rubies. A completed or claimed quest shows neither.
  const bool isOpen = !quest.IsCompleted() && !quest.isClaimed;
  const bool hasVideo = AdsController::Instance().CanOfferVideo(QuestController::RefreshPlacement(questIndex));
  tickIcon.SetActive(quest.isClaimed);
  claimBtn.SetActive(quest.IsClaimable());
  adsRefreshBtn.SetActive(isOpen && hasVideo);
  rubyRefreshBtn.SetActive(isOpen && !hasVideo);
}

void QuestElementController::OnClickClaim() {
  QuestController& quests = QuestController::Instance();
  // Read before the claim, so the coins match the quest as it was on the card. If ClaimQuest
  // refuses, no coins fly.
  const int gold = quests.ActiveQuests().at(questIndex)->coinReward;
  if (!quests.ClaimQuest(questIndex)) return;
  IncreaseCoin(claimBtn.WorldPosition(), gold);
  BurstSparkles(*this, kButtonPlace);
}

void QuestElementController::OnClickAdsRefresh() {
  // The callback holds the index and not `this`, so the quest is renewed even if the card is gone
  // when the video ends.
  AdsController::Instance().WatchVideo(QuestController::RefreshPlacement(questIndex), "quest",
                                       [index = questIndex] { QuestController::Instance().RenewQuest(index); });
}

// Too few rubies raise `rubiesWanted` and change nothing. The quest is renewed before the rubies
// are taken, so a failed swap only wobbles the button and costs nothing. The save comes last, to
// include the payment.
void QuestElementController::OnClickRubyRefresh() {
  DataController& data = DataController::Instance();
  if (data.Ruby() < kRubiesNeededToRefresh) return Wallet::Instance().rubiesWanted.Raise();
  if (!QuestController::Instance().RenewQuest(questIndex)) return Wobble(rubyRefreshBtn);
  data.AddRuby(-kRefreshPrice);
  data.SaveData(true);
  Bump(*this, 0.04f);
}

}  // namespace dravola
