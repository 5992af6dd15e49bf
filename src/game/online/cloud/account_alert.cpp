/*
 * Shows the two records as cards and passes the player's answer to DatabaseController, whose
 * sign-in stays pending meanwhile. Tapping a card only remembers the choice and enables the
 * continue button, which then settles the sign-in. Hiding the pop-up, or losing it with its scene,
 * abandons the sign-in instead.
 */
#include "game/online/cloud/account_alert.h"

#include "game/foundation/player/data_controller.h"
#include "game/online/cloud/database_controller.h"

namespace dravola {
namespace {

constexpr Vec2 kCardSize{540, 500};
// The left card mirrors this at -295, so the two lie 590 apart and, being 540 wide, leave a gap of
// 50.
constexpr Vec2 kRightCard{295, 66};

}  // namespace

// One record's card: where it is kept, and its level, gold and rubies.
class AccountAlert::Choice : public PictureButton {
 public:
  Choice(std::string name, Text title, std::string_view emblem, const GameData& record, std::function<void()> action)
      : PictureButton(std::move(name), "ui/card", kCardSize, std::move(action)),
        tick(picture.AddAt<Image>({220, -205}, "icons/tick", Vec2(120))) {
    Bob(picture.AddAt<Image>({0, -152}, emblem, Vec2{210, 168}), 4);
    picture.AddAt<Label>({0, -42}, std::move(title), theme::kFigure.Sized(44), Vec2{460, 56});
    // Rows are 72 apart and 64 high, which leaves 8 between them.
    AddRow(34, "icons/xp", Tr("account_choice_level", record.Level()));
    AddRow(106, "icons/coin", record.gold);
    AddRow(178, "icons/ruby", record.ruby);
    tick.SetActive(false);
  }

  void SetChosen(bool isChosen) {
    picture.SetPicture(isChosen ? "ui/card_gold" : "ui/card");
    tick.SetActive(isChosen);
    if (isChosen) Bump(tick, 0.4f);
  }

 private:
  void AddRow(float y, std::string_view icon, Text value) {
    auto& row = picture.AddAt<Image>({14, y}, "ui/pill", Vec2{360, 64});
    row.AddAt<Image>({-170, 0}, icon, Vec2(70));
    row.AddAt<Label>({16, 0}, std::move(value), theme::kCaption.Sized(38), Vec2{270, 52});
  }

  Image& tick;
};

// The cards take what they show from the records while being built and keep no reference to
// either.
AccountAlert& AccountAlert::Spawn(const GameData& localData, const GameData& remoteData) {
  return ShowPopup<AccountAlert>(localData, remoteData);
}

AccountAlert::AccountAlert(const GameData& localData, const GameData& remoteData)
    : Popup("account_choice", UIType::none, Tr("account_choice_title"), {1300, 860}),
      local(Body().AddAt<Choice>(kRightCard * Vec2{-1, 1}, "device", Tr("account_choice_device"), "online/device",
                                 localData, [this] { OnClickToggle(false); })),
      remote(Body().AddAt<Choice>(kRightCard, "cloud", Tr("account_choice_cloud"), "online/cloud", remoteData,
                                  [this] { OnClickToggle(true); })),
      continueBtn(AddButton("continue", Tr("continue"), theme::kGo, [this] { OnClickContinue(); })) {
  // The menu's own pop-ups must not bury the question.
  SetDepth(theme::kHintDepth + 1);
  Body().AddAt<Label>({0, -262}, Tr("account_choice_question"), theme::kBody.Sized(36), Vec2{1100, 104});
  // Continuing needs a tap on a card first, so the initial value of writeOver is never passed on
  // as an answer.
  continueBtn.SetInteractable(false);
  AddCloseButton();
}

void AccountAlert::OnClickToggle(bool choosesCloud) {
  writeOver = choosesCloud;
  local.SetChosen(!choosesCloud);
  remote.SetChosen(choosesCloud);
  // Tested before the button is enabled, so it starts throbbing at the first choice and not again
  // when the player changes cards.
  if (!continueBtn.IsInteractable()) Throb(continueBtn);
  continueBtn.SetInteractable(true);
}

void AccountAlert::OnClickContinue() {
  Close();
  // This has to precede the save: while the sign-in is pending the player does not count as signed
  // in, and PostData uploads nothing.
  DatabaseController::Instance().ProgressAfterLogin(writeOver);
  DataController::Instance().SaveData(true);
}

void AccountAlert::OnHide() {
  Close();
  DatabaseController::Instance().AbandonLogin();
}

// Its scene went away before the player chose.
void AccountAlert::OnDestroy() {
  // OnClickContinue and OnHide both close the pop-up and then settle or abandon the sign-in
  // themselves, so only an unanswered one is given up here.
  if (!IsClosing()) DatabaseController::Instance().AbandonLogin();
}

}  // namespace dravola
