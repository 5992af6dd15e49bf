// The remote configuration: the one object of keys and texts, as it is fetched or kept, and each record that the
// game reads from it. A record that a reader turns down gives way to the built-in text, which must then be read.
#include <nlohmann/json.hpp>

#include <functional>

#include "game/foundation/catalogue/items_data.h"
#include "game/foundation/catalogue/level_data.h"
#include "game/foundation/catalogue/restaurant_data.h"
#include "game/foundation/remote/christmas_calendar_data_controller.h"
#include "game/foundation/remote/firebase_service_controller.h"
#include "game/foundation/remote/live_event_data.h"
#include "game/foundation/remote/player_classify_data.h"
#include "game/foundation/remote/small_records.h"
#include "game/goals/achivement_controller.h"
#include "game/menu/daily/daily_calendar.h"
#include "game/shop/store/packs.h"
#include "platform/deployment.h"
#include "support.h"

using namespace dravola;

namespace {

// The parsed value is dropped: a reader only shows whether Parse returns or throws. The common
// signature lets different record types stand in one table.
template <class Record>
std::function<void(const Field&)> Reads() {
  return [](const Field& json) { Record::Parse(json); };
}

// Built once, before the first input, and reused by every run. One level and one restaurant stand
// for their numbered keys.
const std::vector<std::pair<std::string, std::function<void(const Field&)>>> kReaders{
    {remote_key::kAchievements, Reads<AchivementDataDefaults>()},
    {remote_key::kChristmas, Reads<ChristmasCalendarData>()},
    {remote_key::kDailyRewards, Reads<DailyRewardObjects>()},
    {remote_key::kExtraJobs, Reads<ExtraJobData>()},
    {remote_key::kFreeBoostLevels, Reads<FreeBoostLevelData>()},
    {remote_key::kHolidays, Reads<EventData>()},
    {remote_key::kItems, Reads<ItemsData>()},
    {remote_key::kPacks, Reads<Packs>()},
    {remote_key::kPlayerClasses, Reads<PlayerClassifyData>()},
    {remote_key::kPriceList, Reads<IAPPackNewData>()},
    {remote_key::kTesters, Reads<DeviceIdData>()},
    {remote_key::kUpdatePrompt, Reads<NewUpdateData>()},
    {remote_key::kVersions, Reads<VersionApp>()},
    {remote_key::Level({1, 1}), Reads<LevelData>()},
    {remote_key::Restaurant(1), Reads<RestaurantData>()},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Silence();
  // The source named here must match the name the input is stored under below, or the fetch would
  // miss it.
  const Deployment deployment({{"remote_config.source", "fetched.json"}});
  fuzz::MemoryFiles files;
  const fuzz::SourceAssets assets;
  const std::string fetched(fuzz::TextOf(data, size));
  files.files["fetched.json"] = fetched;

  // Stays empty until the callback runs, which tells a fetch that never answered from one that
  // answered with no values. The check follows at once, so the callback has to run before
  // FetchRemoteValues returns.
  std::optional<RemoteValues> values;
  FetchRemoteValues([&](RemoteValues given) { values = std::move(given); });
  if (!values) fuzz::Fail("the fetch never called back");
  // Only a readable text is kept for a start without a network.
  if (files.Has("remote_config.json")) {
    // ParseJson throws on text it cannot read, so [1] parses and fails as no object, while {"a":
    // goes to the catch.
    try {
      if (!ParseJson(fetched, "kept").is_object()) fuzz::Fail("a text that is no object was kept");
    } catch (const DataError&) {
      fuzz::Fail("an unreadable text was kept");
    }
  }

  FirebaseServiceController firebase;
  firebase.Activate(std::move(*values));
  // Whether a record was accepted is not checked, since an input may hold anything. Only a crash
  // or an escaping exception ends the run.
  for (const auto& [key, read] : kReaders) firebase.TryRemoteRecord(key, read);
  // No catch surrounds these loaders, so an exception out of one ends the run as well.
  EventPassDataController().LoadDefaultEventPassData();
  ItemEventPassDataController().LoadDefaultItemEventPassData();
  OrangeHarvestDataController().LoadDefaultItemOrangeData();
  ConfigCMPDataController().LoadDefaultConfigCMPData();
  return 0;
}
