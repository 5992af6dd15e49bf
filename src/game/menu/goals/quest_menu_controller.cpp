#include "game/menu/goals/quest_menu_controller.h"

#include "engine/motion/game_time.h"
#include "game/foundation/player/data_controller.h"
#include "game/goals/quest_controller.h"
#include "game/guidance/hints/hint.h"
#include "game/guidance/hints/hint_ids.h"
#include "game/menu/goals/quest_float_up_notification.h"
#include "game/menu/goals/quest_panel_controller.h"
#include "game/ui/menu_host.h"

namespace dravola {
namespace {

constexpr float kHintDelay = 1;
constexpr double kTapGuardSeconds = 0.5;

}  // namespace

QuestMenuController::QuestMenuController()
    : questBtn(Add<SideButton>("quests", "icons/quest", Tr("menu_quests"), [this] { OnClickQuestBtn(); })),
      newQuestNoti(questBtn.Face().AddAt<Image>({-52, -52}, "fx/sparkle", Vec2(64))) {
  newQuestNoti.tint = theme::kGold;
  Throb(newQuestNoti, 0.25f);
  questBtn.SetActive(false);
  QuestController::Instance().changed.Connect(*this, [this] { RefreshDots(); });
}

void QuestMenuController::Start() {
  DisplayQuestIcon();
  auto& edge = ActiveScene().Add<Pinned>(edge::kBottom);
  edge.SetDepth(theme::kHudDepth);
  edge.AddAt<QuestFloatUpNotification>({0, -105});
}

void QuestMenuController::DisplayQuestIcon() {
  QuestController::Instance().InitiateQuest();
  questBtn.SetActive(QuestController::IsQuestUnlocked());
  RefreshDots();
}

bool QuestMenuController::DisplayQuestTutorial() {
  if (!QuestController::IsQuestUnlocked() || IsHintDone(hint_id::kQuests)) return false;
  if (!isHintDue) Run(PointAtButton());
  isHintDue = true;
  return true;
}

// The hint counts as seen once it shows: a menu that goes before then, for a level or a reload, shows it next time.
Routine QuestMenuController::PointAtButton() {
  co_await Seconds(kHintDelay);
  // It waits its turn: whatever has opened meanwhile covers the button, and another hint goes first.
  while (FindOnStage<Popup>() != nullptr || Hint::IsAnyDue()) co_await Seconds(kHintDelay);
  HintStep step = HintStep::Press(questBtn, Tr("quest_hint"));
  step.onShow = [] {
    if (TakeHint(hint_id::kQuests)) DataController::Instance().SaveData(true);
  };
  Hint::InMenu(questBtn, {std::move(step)});
}

void QuestMenuController::RefreshDots() {
  const QuestController& quests = QuestController::Instance();
  newQuestNoti.SetActive(quests.newQuestActived);
  questBtn.SetAlert(quests.HasClaimableQuest());
}

// The player has seen what the dots point to: both stay out until the quests change, or the menu comes again.
void QuestMenuController::OnClickQuestBtn() {
  QuestController::Instance().newQuestActived = false;
  newQuestNoti.SetActive(false);
  questBtn.SetAlert(false);
  if (clickTimeStamp && Time::Now() - *clickTimeStamp < kTapGuardSeconds) return;
  clickTimeStamp = Time::Now();
  if (!MenuHost::Instance().isRewarding) ShowPopup<QuestPanelController>();
}

}  // namespace dravola
