/*
 * Fills a pop-up with audio switches, an account block, a row of links and, for test users, cheat
 * buttons. The constructor builds it all once; afterwards ShowAccount can refill the account block
 * and UpdateLanguage can rewrite the flag and code on the language button. AddLinks creates the
 * two widgets that UpdateLanguage writes to, so it has to run first. Signing out and deleting data
 * stop at CheckOnline when there is no connection.
 */
#include "game/menu/settings/setting_panel_controller.h"

#include "game/foundation/audio_controller.h"
#include "game/foundation/player/data_controller.h"
#include "game/foundation/player/player_classify_controller.h"
#include "game/foundation/scenes/scene_controller.h"
#include "game/menu/account/login_panel_controller.h"
#include "game/menu/account/profile_pic_controller.h"
#include "game/menu/extras/gift_code_panel_controller.h"
#include "game/menu/extras/subcribe_panel_controller.h"
#include "game/menu/feedback/links.h"
#include "game/menu/feedback/rate_us_controller.h"
#include "game/menu/settings/enable_version_app.h"
#include "game/menu/settings/languages_panel.h"
#include "game/online/analytics/firebase_trackings.h"
#include "game/online/cloud/clear_all_data_controller.h"
#include "game/online/cloud/database_controller.h"
#include "game/online/no_internet_panel.h"
#include "game/ui/prize_card.h"
#include "platform/device.h"
#include "platform/settings.h"

namespace dravola {
namespace {

constexpr Vec2 kBlock{620, 340};
constexpr float kBlockX = 322, kBlockY = -100;
constexpr Vec2 kAccountButton{274, 96};
constexpr std::size_t kLinkCount = 7;

// Says so when there is no connection.
bool CheckOnline() {
  // On false the player has already been told, so callers simply return.
  if (!Device::Instance().IsOnline()) ShowPopup<NoInternetPanel>();
  return Device::Instance().IsOnline();
}

// The setter comes as a pointer to a member function, which lets one function serve music, sound
// and vibration. isOn gives only the starting state; from then on the toggle's callback passes
// each change to AudioController and greys the disc to match.
void AddSwitch(Node& block, float y, const std::string& name, Text caption, bool isOn,
               void (AudioController::*set)(bool)) {
  auto& disc = block.AddAt<Image>({-240, y}, theme::kGo.roundFace, Vec2(88));
  disc.AddAt<Image>({0, -3}, "icons/" + name, Vec2(56));
  disc.grey = !isOn;
  block.AddAt<Label>({-30, y}, std::move(caption), theme::kBody.Aligned(Align::Left), Vec2{290, 80});
  // The disc is captured by reference, which relies on it living as long as the toggle; both are
  // children of the same block.
  block.AddAt<Toggle>({210, y}, name, isOn, [&disc, set](bool on) {
    (AudioController::Instance().*set)(on);
    disc.grey = !on;
    Bump(disc);
  });
}

}  // namespace

SettingPanelController::SettingPanelController()
    : Popup("settings", UIType::SettingPanel, Tr("settings_title"), {1420, 780}),
      account(Body().AddAt<Image>({kBlockX, kBlockY}, "ui/inset", kBlock)) {
  Body().position.y = 50;
  PlayerClassifyController::Instance().UpdatePlayerClassifyLevel();
  AddCloseButton();
  AddSwitches();
  ShowAccount();
  AddLinks();
  // Dereferences flag and textLanguage, which are null until AddLinks has run.
  UpdateLanguage();
  Body().AddAt<EnableVersionApp>({460, 312}, theme::kNote.Sized(24).Aligned(Align::Right));
  if (DataController::Instance().IsTestUser()) AddTestGroup();
}

void SettingPanelController::AddSwitches() {
  // Used only to read the starting states. Changes go through the member pointers, on the instance
  // fetched at the time of the change.
  const AudioController& audio = AudioController::Instance();
  Node& block = Body().AddAt<Image>({-kBlockX, kBlockY}, "ui/inset", kBlock);
  AddSwitch(block, -104, "music", Tr("settings_music"), audio.Music(), &AudioController::SetMusic);
  AddSwitch(block, 0, "sound", Tr("settings_sound"), audio.SFX(), &AudioController::SetSFX);
  AddSwitch(block, 104, "vibration", Tr("settings_vibration"), audio.Vibration(), &AudioController::SetVibration);
}

void SettingPanelController::AddLinks() {
  std::size_t added = 0;
  const auto add = [&](std::string name, std::string_view icon, Text caption,
                       std::function<void()> action) -> RoundButton& {
    // The row is laid out for kLinkCount places, so that constant has to equal the number of add
    // calls below, now seven. Change both together, or the row no longer fits its places.
    const float x = RowPlace(added++, kLinkCount, 182);
    Body().AddAt<Label>({x, 250}, std::move(caption), theme::kBody.Sized(28), Vec2{174, 72});
    auto& button = Body().AddAt<RoundButton>({x, 158}, std::move(name), icon, theme::kNeutral, std::move(action));
    // The counter has already gone up here, so the value passed runs from 0.04 for the first
    // button to 0.28 for the seventh.
    PopIn(button, 0.04f * static_cast<float>(added));
    return button;
  };

  RoundButton& language = add("language", "", Tr("settings_language"), [this] { OnClickLanguageBtn(); });
  // These pointers let UpdateLanguage change the button in place after a choice, without building
  // the row again.
  flag = &language.icon;
  textLanguage = &language.Face().AddAt<Label>({34, 34}, Text(), theme::kCaption.Sized(30), Vec2{70, 44});
  // Gift codes take the place of this panel, while the language and subscribe pop-ups open with it
  // still there.
  add("gift_code", "icons/gift", Tr("settings_gift_code"), [this] { GiveWayTo<GiftCodePanelController>(); });
  add("rate", "icons/star", Tr("settings_rate"), [] { RateUsController::Spawn(true); });
  add("contact", "icons/mail", Tr("settings_contact"), OnClickContactUs);
  add("subscribe", "settings/bell", Tr("settings_subscribe"), [] { ShowPopup<SubcribePanelController>(); });
  add("privacy", "icons/shield", Tr("settings_privacy"), OpenPrivacyPage);
  RoundButton& update = add("new_version", "icons/refresh", Tr("settings_update"), OpenStorePage);
  // The same CheckVersion test lights the settings dot in the menu's tray, so that dot leads the
  // player to this button.
  if (DataController::Instance().CheckVersion()) Throb(update.AddAt<Image>({42, -42}, "ui/alert"), 0.1f);
}

void SettingPanelController::AddTestGroup() {
  AddButton("cheat_ruby", "+200", theme::kGo, [] { DataController::Instance().CheatRuby(); }).SetIcon("icons/ruby");
  AddButton("remove_ruby", "-200", theme::kNeutral, [] {
    DataController::Instance().RemoveRuby();
  }).SetIcon("icons/ruby");
  AddButton("clear_data", Tr("settings_start_over"), theme::kStop, [] { DataController::Instance().ResetAllData(); });
}

void SettingPanelController::ShowAccount() {
  // Emptying the block first is what makes a second call possible, as after an Apple sign-out;
  // otherwise the new widgets would lie on top of the old ones.
  account.DestroyChildren();
  const bool signedIn = HasAccountLogin();
  const auto openLogin = [this] { GiveWayTo<LoginPanelController>(); };
  account.AddAt<ProfilePicController>({-200, -62}, 170.f);
  account.AddAt<Label>({95, -112}, signedIn ? Tr("settings_signed_in") : Tr("settings_guest"),
                       theme::kBody.Aligned(Align::Left), Vec2{380, 56});
  account.AddAt<Label>({95, -34}, signedIn ? Tr("settings_saved_in_cloud") : Tr("settings_saved_here"),
                       theme::kNote.Aligned(Align::Left), Vec2{380, 100});
  if (!signedIn) {
    // A guest gets one wide button and the method ends there. Its icon is the gift as long as
    // hasClaimLoginReward is 0, and the account picture after that.
    account.AddAt<TextButton>({0, 98}, "sign_in", Tr("login_sign_in"), theme::kGo, openLogin, Vec2{400, 104})
        .SetIcon(DataController::Instance().GetGameData().hasClaimLoginReward == 0 ? "icons/gift" : "icons/account");
    return;
  }
  // The stored login type chooses the sign-out route. It is read when the block is built and
  // copied into the button's action, so a changed type takes effect only when ShowAccount runs
  // again.
  const bool isSocial = Settings::Instance().GetInt(stored::kLoginType) == kSocialLogin;
  account.AddAt<TextButton>(
      {-146, 98}, "sign_out", Tr("login_sign_out"), theme::kNeutral,
      [this, isSocial] { isSocial ? OnClickLogOut() : OnLogoutApple(); }, kAccountButton);
  account.AddAt<TextButton>({146, 98}, "delete", Tr("settings_delete"), theme::kStop, OnClickDelete, kAccountButton)
      .SetIcon("icons/trash");
  // Only signed-in players get this far. The gift opens the same login panel as the guest's
  // button.
  if (LoginPanelController::IsRewardWaiting()) {
    Throb(account.AddAt<PictureButton>({-258, -4}, "login_gift", "icons/gift", Vec2(92), openLogin), 0.1f);
  }
}

void SettingPanelController::UpdateLanguage() {
  flag->SetPicture(LanguagesPanel::FlagOf(Localization::Instance().Current()));
  textLanguage->SetText(LanguagesPanel::ChosenCode());
}

void SettingPanelController::OnClickLanguageBtn() {
  // This panel stays open under the picker, so its flag and code have to follow the choice through
  // the signal.
  ShowPopup<LanguagesPanel>().languageChosen.Connect(*this, [this] { UpdateLanguage(); });
}

// This route closes the panel and loads the main menu again, so the account block needs no
// refresh. OnLogoutApple stays in the panel and redraws the block instead.
void SettingPanelController::OnClickLogOut() {
  if (!CheckOnline()) return;
  DatabaseController::Instance().LogOutFacebook();
  Close();
  SceneController::Instance().LoadScene(scene::kMainMenu, false);
}

void SettingPanelController::OnLogoutApple() {
  if (!CheckOnline()) return;
  Settings::Instance().SetInt(kAccountStatusChangedKey, -1);
  DatabaseController::Instance().LogoutAppleId();
  // Has to follow the logout, because ShowAccount asks HasAccountLogin again to choose between the
  // guest and signed-in layouts.
  ShowAccount();
}

void SettingPanelController::OnClickDelete() {
  // Nothing is deleted here; the pop-up takes over from this point.
  if (CheckOnline()) ShowPopup<ClearAllDataController>();
}

void SettingPanelController::OnClickContactUs() {
  // The device details and user type are collected at the tap, not when the panel is built.
  const Device& device = Device::Instance();
  OpenSupportMail({device.UniqueId(), device.Model(), device.AppVersion(), FirebaseTrackings::TypeUser()});
}

}  // namespace dravola
