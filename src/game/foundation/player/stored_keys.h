// The stored settings that the foundation shares with the rest of the game.
#pragma once

namespace dravola {

namespace stored {

inline constexpr char kMaxEnergy[] = "MAX_ENERGY";
inline constexpr char kLoginType[] = "LOGIN_TYPE";
inline constexpr char kIapValue[] = "user_iap_value";
// 1 from each launch until the update prompt has shown.
inline constexpr char kFirstPlay[] = "First_Play";
inline constexpr char kLanguageCode[] = "language_code";
// From 1 to 4, a newly won customer is sure to come in the next level, which counts it up.
inline constexpr char kShowOffSkin[] = "showoff_skin";
// The highest restaurant that analytics has been told of; absent until the first tutorial begins.
inline constexpr char kHighestChapter[] = "user_property_level";
// A float: the UTC stamp of the starter pack's first offer. And 1 once the pack is bought.
inline constexpr char kStarterPackStamp[] = "starter_pack";
inline constexpr char kHasBoughtStarterPack[] = "has_buy_starter_pack";

}  // namespace stored

// The values of stored::kLoginType.
inline constexpr int kSocialLogin = 1;
inline constexpr int kGuestLogin = 2;
inline constexpr int kSecondProviderLogin = 3;

}  // namespace dravola
