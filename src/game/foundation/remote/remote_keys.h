// The keys of the remote configuration, and where the built-in text of each one is.
#pragma once

#include <string>

#include "game/foundation/catalogue/level_id.h"

namespace dravola {

namespace remote_key {

inline constexpr char kAchievements[] = "achivement_datas";
inline constexpr char kChristmas[] = "christmas_ui_noel";
inline constexpr char kConsentType[] = "Remote_CMP";
inline constexpr char kDailyRewards[] = "daily_reward_data";
inline constexpr char kEventPass[] = "event_pass_data";
inline constexpr char kEventPassTiers[] = "item_event_pass_data";
inline constexpr char kExtraJobs[] = "extrajob_data";
inline constexpr char kFreeBoostLevels[] = "free_boost_level_data";
inline constexpr char kHolidays[] = "event_data";
inline constexpr char kItems[] = "item_config";
inline constexpr char kOrangeHarvest[] = "item_orange_harvest_datas";
inline constexpr char kPacks[] = "iap_packs";
inline constexpr char kPlayerClasses[] = "player_classify_data";
inline constexpr char kPriceList[] = "iap_pack_new";
inline constexpr char kTesters[] = "deviceid_data";
inline constexpr char kUpdatePrompt[] = "new_update";
inline constexpr char kVersions[] = "version_data";

// Plain switches, which have no built-in text.
inline constexpr char kFullShop[] = "showshopfull";
inline constexpr char kRating[] = "rate_config";
inline constexpr char kShowInterstitial[] = "show_interstitial";

std::string Restaurant(int id);
std::string Level(LevelId id);

}  // namespace remote_key

inline constexpr char kLevelsFolder[] = "text/LevelsData";
inline constexpr char kEventLevelsFolder[] = "text/Events/LevelsData";

// The path under the assets folder.
std::string BuiltInPath(const std::string& key);

}  // namespace dravola
