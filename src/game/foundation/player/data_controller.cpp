// Loading, saving and starting over.
#include "game/foundation/player/data_controller.h"

#include "engine/core/log.h"
#include "game/foundation/catalogue/level_data_controller.h"
#include "game/foundation/player/event_data_controller.h"
#include "game/foundation/player/player_classify_controller.h"
#include "game/foundation/remote/firebase_service_controller.h"
#include "game/foundation/remote/live_event_data.h"
#include "game/foundation/scenes/scene_controller.h"
#include "platform/deployment.h"
#include "platform/device.h"
#include "platform/settings.h"

namespace dravola {
namespace {

// The remote side ends the list of restaurants with a stub: before it, or after it if it is a little longer.
constexpr std::size_t kShortestRestaurantText = 11;
constexpr std::size_t kShortestTextWithSuccessor = 14;

}  // namespace

DataController::DataController()
    : ProgressStore("data.dat"), isTester(Deployment::Instance().Get("backend.tester") == "1") {}

void DataController::LoadData() {
  LoadLocalData();
  PrepareGameData();
}

void DataController::LoadLocalData() {
  LoadDeviceIdData();
  LoadVersiondata();
  LoadExtraJobData();
  LoadFreeBoostLevelData();
  LoadABTestShop();
  achievementsDue.Raise();
  EventPassDataController::Instance().LoadDefaultEventPassData();
  ItemEventPassDataController::Instance().LoadDefaultItemEventPassData();
  OrangeHarvestDataController::Instance().LoadDefaultItemOrangeData();
  itemsData = ReadRemote<ItemsData>(remote_key::kItems);
  LoadRestaurants();
  if (!LoadRecord(MainCatalogues())) ResetData();
}

void DataController::LoadDeviceIdData() {
  log::Info("Devicedata:{}", FirebaseServiceController::Instance().RemoteText(remote_key::kTesters));
  deviceIdData = ReadRemote<DeviceIdData>(remote_key::kTesters);
}
void DataController::LoadVersiondata() { version = ReadRemote<VersionApp>(remote_key::kVersions); }
void DataController::LoadExtraJobData() { ExtraJobData = ReadRemote<dravola::ExtraJobData>(remote_key::kExtraJobs); }

void DataController::LoadFreeBoostLevelData() {
  freeBoostLevelData = ReadRemote<FreeBoostLevelData>(remote_key::kFreeBoostLevels);
}

void DataController::LoadABTestShop() {
  if (FirebaseServiceController::Instance().GetABTestShop() == "1") isShopGamePlay = 1;
}

void DataController::LoadRestaurants() {
  restaurantDatas.clear();
  for (int id = 1;; ++id) {
    const std::string key = remote_key::Restaurant(id);
    const std::size_t length = FirebaseServiceController::Instance().GetText(key).value_or("").size();
    // There is no game without the first restaurant, so a stub in its place is just a malformed text.
    const bool mayEndList = id > 1;
    if (mayEndList && length < kShortestRestaurantText) return;
    auto restaurant = RestaurantData::Load(id, key);
    if (!restaurant) return;
    restaurantDatas.push_back(std::move(*restaurant));
    if (mayEndList && length < kShortestTextWithSuccessor) return;
  }
}

Catalogues DataController::MainCatalogues() const {
  return {itemsData, restaurantDatas, LevelDataController::Instance().LoadAllLevels(), defaultAchievements()};
}

void DataController::PrepareGameData() {
  EventDataController::Instance().LoadData();
  PlayerClassifyController::Instance().LoadData();
  tutorialsDue.Raise();
  questsDue.Raise();
  pendingPurchasesDue.Raise();
  unclaimedRewardsDue.Raise();
  LevelDataController::Instance().LoadLevel(1, 1);
  LevelDataController& levels = LevelDataController::Instance();
  // A win that a stopped game had not collected: the menu collects it, as if the player had just come back.
  if (const auto& win = gameData.pendingWin) {
    levels.lastestPassedLevel = levels.GetLevelData(win->chapterId, win->id);
    levels.collectedGold = win->gold;
    currentChapter = win->chapterId;
  } else if (const auto& chain = gameData.chainWin) {
    // Or one whose visit it had not seen to the end: the menu goes on with it, with nothing more to collect. The
    // level-up pop-up comes again while its rubies are owed, and the chain's pop-ups that were shown do not.
    levels.lastestPassedLevel = levels.GetLevelData(chain->chapterId, chain->id);
    levels.collectedGold = 0;
    currentChapter = chain->chapterId;
  }
  if (GetLevelState(1, 1) > 0 || gameData.pendingWin) {
    SceneController::Instance().LoadScene(scene::kMainMenu, false);
  } else {
    currentChapter = 1;
    SceneController::Instance().LoadScene(scene::kFirstLevel, true);
    SetMaxEnergy(kUsualEnergyCap);
  }
  notificationsDue.Raise();
}

void DataController::SaveData(bool postData) {
  if (!IsLoaded()) return;
  gameData.SaveTime = DeviceClock::Instance().LocalNow().ticks;
  WriteRecord();
  saved.Raise();
  if (postData) uploadDue.Raise();
}

void DataController::SaveData(GameData record) {
  ReplaceRecord(std::move(record));
  WriteRecord();
  saved.Raise();
}

void DataController::ResetData() {
  ReplaceRecord(GameData(MainCatalogues()));
  isFirstOpenPB = true;
  SaveData(false);
}

void DataController::ResetAllData() {
  const bool isGuest = Settings::Instance().GetInt(stored::kLoginType, kGuestLogin) == kGuestLogin;
  GameData fresh(MainCatalogues());
  if (!isGuest) fresh.userID = gameData.userID;
  ReplaceRecord(std::move(fresh));
  SaveData(!isGuest);
  if (!isGuest) LoadData();
}

bool DataController::CheckVersion() const { return version.IsNewerThan(Device::Instance().AppVersion()); }

bool DataController::IsTestUser() const {
  return deviceIdData.CheckDeviceId(gameData.userID) || deviceIdData.CheckDeviceId(Device::Instance().UniqueId());
}

}  // namespace dravola
