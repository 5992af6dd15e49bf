/*
 * Builds the two corner groups of the menu, an avatar button and a folding tray, and keeps their
 * marks in step with the player's data. The constructor adds the tray's entries first and sizes
 * the board from their number, so a new entry belongs before the board. The fold button's dot is
 * worked out again on data changes, while Update polls the login gift and, with the tray open, the
 * daily dot. Taps on the fold button and the entries pass through AcceptTap, which keeps one time
 * stamp for them all.
 */
#include "game/menu/settings/sandwich_panel_controller.h"

#include "engine/widgets/pinned.h"
#include "game/foundation/audio_controller.h"
#include "game/foundation/player/data_controller.h"
#include "game/goals/achivement_controller.h"
#include "game/menu/account/login_panel_controller.h"
#include "game/menu/account/profile_pic_controller.h"
#include "game/menu/daily/daily_reward_controller.h"
#include "game/menu/goals/achivement_panel.h"
#include "game/menu/settings/setting_panel_controller.h"

namespace dravola {
namespace {

constexpr double kTapGap = 0.15, kSettingsTapGap = 0.5;
constexpr float kFoldSeconds = 0.25f;
constexpr float kTrayWidth = 176, kTrayHead = 62, kEntryHeight = 156;

Node& AddDot(Node& button, bool shown) {
  auto& dot = button.AddAt<Image>({42, -38}, "ui/alert", Vec2(46));
  dot.name = "dot";
  Throb(dot, 0.1f);
  dot.SetActive(shown);
  return dot;
}

}  // namespace

SandwichPanelController::SandwichPanelController()
    : Node("side"), corner(Add<Pinned>(edge::kTopRight).AddAt({-98, 68})), tray(corner.Add()) {
  // The open tray lies over the menu's other buttons.
  SetDepth(theme::kHudDepth + 1);
  AddAvatar();

  // The daily entry exists only if it was unlocked when the menu was built; otherwise dailyNoti
  // stays null and the other entries move up.
  if (DailyRewardController::IsUnlocked()) {
    dailyNoti = &AddEntry("daily", "icons/calendar", Tr("side_daily"), [this] { OnClickDailyRewardBtn(); });
  }
  achievementNoti =
      &AddEntry("achievements", "icons/trophy", Tr("side_achievements"), [this] { OnClickAchivementBtn(); });
  achievementNoti->SetActive(AchivementController::Instance().CheckAchivementNotification());
  settingNoti = &AddEntry("settings", "settings/cog", Tr("settings_title"), [this] { OnClickSettingBtn(); });
  settingNoti->SetActive(DataController::Instance().CheckVersion());

  // Three entries give a height of 62 + 156 * 3 + 22 = 552; without the daily reward it is 396.
  const Vec2 size{kTrayWidth, kTrayHead + kEntryHeight * static_cast<float>(entries) + 22};
  // Centred at half its height, the board has its top edge at the tray's origin, so scaling the
  // tray's y unfolds it downwards from there.
  auto& board = tray.AddAt<Image>({0, size.y / 2}, "settings/tray", size);
  board.SetDepth(-1);
  board.Add<Veil>().clip = Rect::Centred(size);
  tray.scale.y = 0;
  tray.SetActive(false);

  // The fold button is a child of the corner, not of the tray, so it stays when the tray is
  // switched off.
  auto& fold = corner.Add<RoundButton>("fold", "settings/sandwich", theme::kNeutral, [this] { OnClickSandwichBtn(); });
  sandwichNoti = &AddDot(fold, false);
  DisplaySanwichNotify();
  // Gold that is earned may complete an achievement, and a claimed one may leave none waiting.
  DataController::Instance().onDataChange.Connect(*this, [this] { DisplaySanwichNotify(); });
}

void SandwichPanelController::AddAvatar() {
  auto& avatar = Add<Pinned>(edge::kTopLeft).AddAt<Button>({84, 68}, "avatar", Vec2(120), [] {
    ShowPopup<SettingPanelController>();
  });
  avatar.Face().Add<ProfilePicController>(120.f);
  loginGift = &avatar.AddAt<Image>({50, 38}, "icons/gift", Vec2(58));
  Throb(*loginGift, 0.1f);
  loginGift->SetActive(false);
}

Node& SandwichPanelController::AddEntry(std::string name, std::string_view icon, Text caption,
                                        std::function<void()> action) {
  // Entry centres fall at 140, 296 and 452. The increment also counts the entry for the board's
  // height.
  const float y = kTrayHead + kEntryHeight * (static_cast<float>(entries++) + 0.5f);
  auto& entry = tray.AddAt<Button>({0, y}, std::move(name), Vec2{kTrayWidth - 20, kEntryHeight - 6}, std::move(action));
  auto& picture = entry.Face().AddAt<Image>({0, -20}, icon, Vec2(100));
  entry.Face().AddAt<Label>({0, 52}, std::move(caption), theme::kBody.Sized(24), Vec2{kTrayWidth - 30, 44});
  return AddDot(picture, false);
}

void SandwichPanelController::Update() {
  loginGift->SetActive(LoginPanelController::IsRewardWaiting());
  if (isSandwichOpen && dailyNoti != nullptr) dailyNoti->SetActive(DailyRewardController::CanClaimReward());
}

void SandwichPanelController::OnClickSandwichBtn() {
  if (!AcceptTap(kTapGap)) return;
  isSandwichOpen = !isSandwichOpen;
  PlaySfx("whoosh");
  tray.SetActive(true);
  const float to = isSandwichOpen ? 1 : 0;
  // The fold starts from the present scale, because a second tap is accepted after 0.15 while a
  // fold lasts 0.25: the tray then turns round without a jump. The closing step reads
  // isSandwichOpen when it runs, so the latest tap decides whether the tray stays active.
  tray.Animate(kFoldSeconds, isSandwichOpen ? ease::OutBack : ease::InQuad,
               [this, to, from = tray.scale.y](float t) { tray.scale.y = Lerp(from, to, t); })
      .Real()
      .Key("fold")
      .Then([this] { tray.SetActive(isSandwichOpen); });
}

void SandwichPanelController::OnClickSettingBtn() {
  if (AcceptTap(kSettingsTapGap)) ShowPopup<SettingPanelController>();
}

void SandwichPanelController::OnClickDailyRewardBtn() {
  if (AcceptTap(kTapGap)) ShowPopup<DailyRewardController>();
}

void SandwichPanelController::OnClickAchivementBtn() {
  if (!AcceptTap(kTapGap)) return;
  ShowPopup<AchivementPanel>();
  // Once seen, the achievements' dot stays away until the menu is built again.
  OnHideAchivementNotification(false);
}

void SandwichPanelController::OnHideAchivementNotification(bool active) {
  achievementNoti->SetActive(active);
  DisplaySanwichNotify();
}

// Asks the controllers afresh instead of reading the entries' dots.
void SandwichPanelController::DisplaySanwichNotify() {
  sandwichNoti->SetActive(DataController::Instance().CheckVersion() ||
                          AchivementController::Instance().CheckAchivementNotification());
}

bool SandwichPanelController::AcceptTap(double gap) {
  // A refused tap leaves the stamp alone, so quick tapping does not prolong the wait. With a gap
  // of 0.15 and taps at 1.00, 1.10 and 1.16, the second is refused and the third accepted. The
  // initial stamp of -1 lets a tap at time 0 through, even with the gap of 0.5.
  if (Time::Now() - clickTimeStamp < gap) return false;
  clickTimeStamp = Time::Now();
  return true;
}

}  // namespace dravola
