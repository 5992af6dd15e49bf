/*
 * Adds the facilities that stand between the game and the outside, then the online services, and
 * connects those to the signals that set them going. The run's options and the deployment settings
 * choose between kinds of keyring and of cloud store. Most of the work waits for a signal:
 * consent, adverts, uploads and notifications start when the player's data, the remote
 * configuration or the stage calls for them. The handlers capture services by reference, so the
 * services must outlast the last signal.
 */
#include "app/game.h"
#include "app/wiring/wiring.h"
#include "game/foundation/player/data_controller.h"
#include "game/foundation/player/player_classify_controller.h"
#include "game/foundation/remote/firebase_service_controller.h"
#include "game/foundation/scenes/scene_names.h"
#include "game/online/adverts/ads_controller.h"
#include "game/online/adverts/house/zarn_ads_controller.h"
#include "game/online/adverts/max_ads_controller.h"
#include "game/online/adverts/ump_manager.h"
#include "game/online/analytics/app_metrica_tracking.h"
#include "game/online/analytics/firebase_trackings.h"
#include "game/online/backend/api_controller.h"
#include "game/online/cloud/database_controller.h"
#include "game/online/notifications/push_notification.h"
#include "game/startup/login_controller.h"
#include "hosts/desktop/media/desktop_media.h"
#include "hosts/desktop/system/http_cloud_store.h"
#include "hosts/desktop/system/secret_keyring.h"
#include "hosts/standins/file_analytics.h"
#include "hosts/standins/file_notifications.h"
#include "hosts/standins/folder_cloud_store.h"
#include "hosts/standins/local_accounts.h"
#include "hosts/standins/local_consent.h"
#include "hosts/standins/tip_adverts.h"

namespace dravola {
namespace {

void AddFacilities(Game& game, bool isAttended) {
  Node& services = game.stage.Services();
  services.Add<FileAnalytics>();
  services.Add<FileNotifications>();
  services.Add<TipAdverts>();
  services.Add<LocalAccounts>();
  services.Add<DesktopMedia>();

  // An unattended run gets a keyring in memory, so a script does not touch the player's own.
  if (isAttended) {
    services.Add<SecretKeyring>(game.files.Folder());
  } else {
    services.Add<MemoryKeyring>();
  }

  // With no address configured, the cloud is a store in the game's data folder; with one, it is
  // reached over HTTP.
  if (const std::string address = game.deployment.Get("cloud.url"); address.empty()) {
    services.Add<FolderCloudStore>(game.files.Folder());
  } else {
    services.Add<HttpCloudStore>(address);
  }

  // A script is spared the consent form, unless its remote configuration asks for one.
  auto& consent = services.Add<LocalConsent>();
  // Decided when the fetch completes, because the remote values are looked up then. An attended
  // run asks everyone whatever they hold; in a script the mere presence of the key is enough,
  // whatever its value.
  FirebaseServiceController::Instance().fetchCompleted.Connect(consent, [&consent, isAttended] {
    consent.asksEveryone =
        isAttended || FirebaseServiceController::Instance().Values().contains(remote_key::kConsentType);
  });
}

}  // namespace

void WireOnline(Game& game, const Options& options) {
  AddFacilities(game, options.isAttended);

  Node& services = game.stage.Services();
  auto& trackings = services.Add<FirebaseTrackings>();
  services.Add<AppMetricaTracking>();
  auto& backEnd = services.Add<APIController>();
  services.Add<MaxAdsController>();
  auto& adverts = services.Add<AdsController>();
  auto& consentFlow = services.Add<UMPManager>();
  services.Add<ZarnAdsController>();
  auto& cloud = services.Add<DatabaseController>();
  auto& notifications = services.Add<PushNotification>();

  // The remote configuration, the player classifier and the player's data come from
  // WireFoundation, so that has to run first.
  FirebaseServiceController& remote = FirebaseServiceController::Instance();
  remote.fetchCompleted.Connect(backEnd, [&backEnd] { backEnd.SetUserProperty(); });
  remote.consentDue.Connect(consentFlow, [&consentFlow] { consentFlow.RequestAds(); });
  PlayerClassifyController::Instance().advertsDue.Connect(adverts, [&adverts] { adverts.InitAds(); });
  PlayerClassifyController::Instance().payingTypeReportDue.Connect(trackings,
                                                                   [&trackings] { trackings.LogPayingType(); });
  DataController::Instance().uploadDue.Connect(cloud, [&cloud] { cloud.PostData(); });
  // Both signals carry no arguments, so one handler serves them: notifications are set up when the
  // player's data asks and again as the game quits. The handler captures the service and not the
  // loop's pointer, which is gone after the loop.
  for (Signal<>* moment : {&DataController::Instance().notificationsDue, &game.stage.quitting}) {
    moment->Connect(notifications, [&notifications] { notifications.SetUpNotification(); });
  }

  // The same controller as the login scene, under a second name.
  Scenes::Instance().Register(scene::kReLogin, [](Node& root) { root.Add<LoginController>(); });
}

}  // namespace dravola
