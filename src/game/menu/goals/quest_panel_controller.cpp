/*
 * Draws the daily quests' pop-up and pays its chest. The constructor lays out the side panel once
 * and leaves later changes to UpdatePanelDisplay, which reads the QuestController afresh and sets
 * the rows, the progress and the chest from it, so the panel keeps no quest state of its own. A
 * claim marks the chest as taken, records the reward as owed, shows it and closes the panel.
 */
#include "game/menu/goals/quest_panel_controller.h"

#include <fmt/core.h>

#include "game/foundation/player/data_controller.h"
#include "game/goals/quest_controller.h"
#include "game/menu/goals/quest_element_controller.h"
#include "game/ui/countdown.h"
#include "game/wallet/reward_panel_controller.h"

namespace dravola {
namespace {

constexpr int kChestEnergyMinutes = 30;

Text SpelledWithSeconds(int seconds) { return countdown::Spelled(seconds).Resolve() + "s"; }

}  // namespace

QuestPanelController::QuestPanelController() : Popup("quests", UIType::QuestPanel, Tr("quest_title"), {1460, 790}) {
  Body().position.y = 50;
  AddCloseButton();

  auto& side = Body().AddAt<Image>({460, 28}, "ui/inset", Vec2{420, 600});
  questTittle = &side.AddAt<Label>({0, -255}, Text(), theme::kBody.Sized(30), Vec2{380, 40});
  side.AddAt<Countdown>({0, -195}, QuestController::SecondsToNextDraw, SpelledWithSeconds, Vec2{320, 60});
  rays = &AddRays(side, {0, -30}, 400);
  giftBox = &side.AddAt<Image>({0, -30}, "", Vec2{300, 250});
  Sway(*giftBox, 3);
  progress = &side.AddAt<ProgressBar>({0, 130}, Vec2{370, 52}, "ui/bar_gold");
  guideText = &side.AddAt<Label>({0, 222}, Tr("quest_chest_guide"), theme::kNote, Vec2{370, 110});
  claimBtn = &side.AddAt<TextButton>({0, 226}, "chest", Tr("claim"), theme::kGo, [this] { OnClickClaim(); });
  Throb(*claimBtn, 0.04f);
  tick = &side.AddAt<Image>({0, 222}, "icons/tick");

  QuestController::Instance().changed.Connect(*this, [this] { UpdatePanelDisplay(); });
  // The title and the gift box were made empty, so a first pass fills them; the signal tells only
  // of later changes.
  UpdatePanelDisplay();
}

void QuestPanelController::UpdatePanelDisplay() {
  const QuestController& quests = QuestController::Instance();
  // Opened in the moment of a draw, the panel gets its rows a little later.
  while (rows.size() < quests.ActiveQuests().size()) {
    // Rows are added and never removed, 205 apart: y is -177, 28 and 233 for the first three.
    const Vec2 place{-215, -177 + 205 * static_cast<float>(rows.size())};
    rows.push_back(&Body().AddAt<QuestElementController>(place, rows.size()));
  }
  for (QuestElementController* row : rows) row->UpdateElementDetail();

  const auto done = static_cast<int>(std::ranges::count_if(quests.ActiveQuests(), &Quest::isClaimed));
  progress->SetCount(done, QuestController::kTiers);
  progress->SetCaption(Tr("quest_chest_progress", done, QuestController::kTiers));

  // Without rows there is nothing left to finish either, so an empty panel must not count as
  // earned. Exactly one of the guide, the claim button and the tick is active below, as they share
  // one place: not earned, earned but not taken, taken.
  const bool isEarned = !rows.empty() && !quests.HasUncompletedQuest() && !quests.HasClaimableQuest();
  const bool isTaken = isEarned && QuestController::ClaimState();
  questTittle->SetText(isTaken ? Tr("daily_tittle_mission_next") : Tr("daily_tittle_mission_end"));
  giftBox->SetPicture(isTaken ? "goals/chest_open" : "goals/chest");
  rays->SetActive(isEarned && !isTaken);
  guideText->SetActive(!isEarned);
  claimBtn->SetActive(isEarned && !isTaken);
  tick->SetActive(isTaken);
}

// Reached from claimBtn, which is active only while the chest is earned and not yet taken.
void QuestPanelController::OnClickClaim() {
  const Items booster{DataController::Instance().GetRandomItemId(), 1};
  const Reward chest{.energyMinutes = kChestEnergyMinutes, .items = {booster}};
  // Struck off as it is owed, in the same save: a game that stops before the claim pays it at the next start.
  QuestController::SetClaimState(true);
  const int owed = RewardPanelController::Owe(chest, {QuestController::ClaimedMark()});
  RewardPanelController::ShowOwed(owed, chest, false, "");
  Close();
}

}  // namespace dravola
