/*
 * Gives the name of a panel type by using the enum value as an index into a fixed table.
 */
#include "game/foundation/ui_type.h"

#include <array>

namespace dravola {

// The names stand in the order of the enum, so value 1 gives "ShopPanel". The assert compares only
// the count, so a type added in the middle needs its name at the same place, or the types after it
// take their neighbours' names. The views point to string literals and stay valid throughout.
std::string_view NameOf(UIType type) {
  // clang-format off
  static constexpr std::array kNames{
      "none", "ShopPanel", "SelectLevelPanel", "UpgradeWithRubyPanel", "ZoneUnlockPanel", "EnergyPanel",
      "FreeCoinPanel", "ItemMessagePanel", "SettingPanel", "RewardPanel", "FeedBackPanel", "DailyRewardPanel",
      "LoginPanel", "LoginRewardPanel", "StarterPackPanel", "RatePanel", "LanguagePanel", "SalePackPanel",
      "KeyUnlockPanel", "IceCreamPanel0", "IceCreamPanel1", "RestaurantUnlockPanel", "NoInternetPanel", "NoAds",
      "AchivementPanel", "EventDetailPanel", "QuestPanel", "LogoutPanel", "LevelUpPanel", "EventRewardPanel",
      "ChrismateEventPanel", "EventWinPanel", "EventLosePanel", "PiggybankPanel", "PauseGamePanel", "WinGamePanel",
      "LoseGamePanel", "QuitGamePanel", "WatchOrBuyItemPanel", "BuyItemPanel", "UseItemPanel", "FreeItemPanel",
      "BuyRubyPanel", "ForceQuit", "UpdatePanel", "WomenDayPackPanel", "EasterDayPackPanel", "EarthDayPackPanel",
      "FatherDayPackPanel", "MotherDayPackPanel", "UsDayPackPanel", "LammasDayPackPanel", "BlackFriDayPackPanel",
      "CheeseburgerDayPackPanel", "HalloweenDayPackPanel", "InternationalChefsDayPackPanel", "SingleDayPackPanel",
      "ThanksGivingDayPackPanel", "ValentineDayPackPanel", "OrangeHarvestPanel", "EventPassPanel"};
  // clang-format on
  static_assert(kNames.size() == static_cast<std::size_t>(UIType::EventPassPanel) + 1);
  // at() throws std::out_of_range for a value beyond the table, where [] would read past its end.
  return kNames.at(static_cast<std::size_t>(type));
}

}  // namespace dravola
