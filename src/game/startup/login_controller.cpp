/*
 * Builds the title screen and takes the player from it into the game. The constructor puts up the
 * pictures, the chef and the Play button; Start writes the first settings and begins the menu
 * music. A press of Play settles the login type, loads the data and then updates the player's
 * classification. The consent question is a coroutine of its own and does not hold up the button.
 */
#include "game/startup/login_controller.h"

#include "engine/draw/particles.h"
#include "engine/draw/rig.h"
#include "engine/text/localization.h"
#include "engine/widgets/pinned.h"
#include "game/foundation/audio_controller.h"
#include "game/foundation/player/data_controller.h"
#include "game/foundation/player/player_classify_controller.h"
#include "game/foundation/remote/christmas_calendar_data_controller.h"
#include "game/startup/gdpr_popup.h"
#include "platform/device.h"
#include "platform/settings.h"

namespace dravola {
namespace {

constexpr Vec2 kLogoPlace{0, -270};
constexpr Vec2 kPlayPlace{0, 410};
constexpr float kPlayScale = 1.4f;
constexpr Vec2 kChefPlace{-640, 0};
constexpr float kConsentDelay = 0.2f;

void AddSnowfall(Node& street) {
  const ParticleStyle flakes{.picture = "fx/snowflake",
                             .life = 7,
                             .area = Viewport::kWidestView,
                             .heading = 100,
                             .spread = 30,
                             .speed = 90,
                             .startScale = 0.7f,
                             .endScale = 0.4f,
                             .spin = 60};
  street.Add<Particles>(flakes, 16.f).Burst(50);
}

}  // namespace

LoginController::LoginController() : Node("title") {
  // The street goes in first: siblings of one depth are drawn in the order they were added, so the
  // logo and the button come out over it.
  AddStreet(ChristmasCalendarDataController::Instance().IsChristmas());

  Node& logo = AddAt(kLogoPlace);
  Bob(logo.Add<Image>("title/logo"), 8, 2.6f);
  PopIn(logo);

  Node& playSpot = AddAt(kPlayPlace);
  // The spot holds the scale and Throb works on the button inside it, so the two multiply: at t =
  // 1 the button shows at 1.4 * 1.06 = 1.484.
  playSpot.SetScale(kPlayScale);
  Throb(playSpot.Add<TextButton>("play", Tr("title_play"), theme::kGo, [this] { OnBtnPlayClick(); }));
}

void LoginController::AddStreet(bool isChristmas) {
  Add<Image>("title/backdrop");
  Add<Image>(isChristmas ? "title/snow" : "title/flowers");
  Rig& chef = Add<Pinned>(edge::kBottom).AddAt<Rig>(kChefPlace, "chef", "wave");
  chef.SetSkin(isChristmas ? "christmas" : "default");
  if (isChristmas) AddSnowfall(*this);
}

void LoginController::Start() {
  Settings& settings = Settings::Instance();
  settings.SetInt(stored::kFirstPlay, 1);
  // Only a system language of ours is kept. With another the game reads English, and the next start tries again.
  const Language& current = Localization::Instance().Current();
  const std::string system = Device::Instance().SystemLanguage();
  // A code already stored is left alone. The system's language may match in either form, but it is
  // the code that is kept.
  if (!settings.HasKey(stored::kLanguageCode) && (current.iso == system || current.code == system)) {
    settings.SetString(stored::kLanguageCode, std::string(current.code));
  }
  AudioController::Instance().PlayMusic("menu", true);
}

void LoginController::OnBtnPlayClick() {
  // The exchange hands back the old value: false for the first press, true from then on. Nothing
  // here resets it, so one title screen loads the data once.
  if (std::exchange(isClicked, true)) return;
  Settings& settings = Settings::Instance();
  if (!settings.HasKey(stored::kLoginType)) settings.SetInt(stored::kLoginType, kGuestLogin);
  AudioController::Instance().ResetAudio();
  DataController::Instance().LoadData();
  PlayerClassifyController::Instance().UpdatePlayerClassifyLevel();
  // Raised after the update, so that a listener finds the new level.
  PlayerClassifyController::Instance().payingTypeReportDue.Raise();
}

Routine LoginController::ShowGDPRPanel() {
  co_await Seconds(kConsentDelay);
  if (GDPRPopup::CanDisplayGDPRPopup()) {
    ShowPopup<GDPRPopup>();
  } else {
    GDPRPopup::StoreAnswer(true);
  }
}

}  // namespace dravola
