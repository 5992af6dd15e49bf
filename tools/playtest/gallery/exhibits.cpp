/*
 * Lists the menu's pop-ups as exhibits and photographs them one at a time. Each exhibit pairs a
 * name with a function that opens its pop-up, and some add a preparation that moves the clock into
 * the right season. ShowExhibit opens the pop-up, takes its picture through the Camera and then
 * clears the stage, because all exhibits work on the same running game and what one leaves open
 * would show in the next. Changes to the player, such as joining an event or filling quests, are
 * not undone, so the order of the list matters.
 */
#include "playtest/gallery/exhibits.h"

#include <fmt/format.h>

#include "driver/commands.h"
#include "driver/progress.h"
#include "engine/core/assets.h"
#include "engine/scene/scenes.h"
#include "game/events/christmas/christmas_event_controller.h"
#include "game/events/event_guide.h"
#include "game/events/harvest/harvest_run.h"
#include "game/events/harvest/orange_harvest_panel_controller.h"
#include "game/events/pass/event_pass_panel_controller.h"
#include "game/events/pass/gold_pass_panel_controller.h"
#include "game/events/pass/pass_season.h"
#include "game/foundation/catalogue/item_type.h"
#include "game/foundation/catalogue/level_data_controller.h"
#include "game/foundation/player/data_controller.h"
#include "game/foundation/scenes/scene_names.h"
#include "game/foundation/ui_controller.h"
#include "game/goals/quest_controller.h"
#include "game/level/panels/quit_panel_controller.h"
#include "game/menu/account/log_out_controller.h"
#include "game/menu/account/login_panel_controller.h"
#include "game/menu/daily/daily_reward_controller.h"
#include "game/menu/event_restaurants/event_level_selector_controller.h"
#include "game/menu/event_restaurants/event_restaurant.h"
#include "game/menu/event_restaurants/event_reward_intro_controller.h"
#include "game/menu/extras/gift_code_panel_controller.h"
#include "game/menu/extras/no_ads_panel_controller.h"
#include "game/menu/extras/subcribe_panel_controller.h"
#include "game/menu/feedback/feedback_controller.h"
#include "game/menu/feedback/rate_us_controller.h"
#include "game/menu/feedback/update_version_panel.h"
#include "game/menu/goals/achivement_panel.h"
#include "game/menu/goals/quest_panel_controller.h"
#include "game/menu/level_up_panel_controller.h"
#include "game/menu/levels/detail/free_boost_panel_controller.h"
#include "game/menu/levels/detail/level_select_helper.h"
#include "game/menu/levels/level_map.h"
#include "game/menu/levels/map/key_panel_controller.h"
#include "game/menu/main_menu_controller.h"
#include "game/menu/map/restaurant_unlock_panel.h"
#include "game/menu/menu_arrival.h"
#include "game/menu/restaurant/detail_panel_controller.h"
#include "game/menu/settings/languages_panel.h"
#include "game/menu/settings/setting_panel_controller.h"
#include "game/menu/truck/ice_cream_panel_controller.h"
#include "game/menu/truck/ice_cream_upgrade_panel.h"
#include "game/menu/zones/zone_introduction.h"
#include "game/menu/zones/zone_unlock_panel_controller.h"
#include "game/menu/zones/zones.h"
#include "game/online/adverts/ads_controller.h"
#include "game/online/adverts/house/campaigns.h"
#include "game/online/adverts/house/house_advert_views.h"
#include "game/online/cloud/account_alert.h"
#include "game/online/cloud/clear_all_data_controller.h"
#include "game/online/no_internet_panel.h"
#include "game/shop/gifts/free_coin_panel_controller.h"
#include "game/shop/piggy/piggy_bank_panel_controller.h"
#include "game/shop/sales/packs_logic_controller.h"
#include "game/shop/sales/starter_pack_controller.h"
#include "game/shop/stalls/shop_controller.h"
#include "game/shop/stalls/shop_stock.h"
#include "game/shop/upgrade_with_ruby_panel.h"
#include "game/startup/gdpr_popup.h"
#include "game/ui/item_message_panel.h"
#include "game/wallet/energy_panel_controller.h"
#include "game/wallet/reward_panel_controller.h"
#include "hosts/standins/sign_in_sheet.h"
#include "hosts/standins/stand_in_sheet.h"
#include "hosts/standins/tip_card.h"
#include "platform/consent.h"
#include "platform/device_clock.h"
#include "platform/files.h"
#include "platform/store.h"

namespace dravola::gallery {
namespace {

// Makes an opener for a pop-up that needs no more than its arguments. They are worked out and
// copied when the list is built, but the pop-up is made when the opener is called. Where a value
// has to be read at the moment of opening, as with the player's record, the list uses a lambda
// instead.
template <class Panel, class... Args>
std::function<Popup&(Driver&)> Opens(Args... args) {
  return [=](Driver&) -> Popup& { return ShowPopup<Panel>(args...); };
}

// A panel that stands over the level map of the restaurant's panel, as the map's Play opens it.
template <class Panel>
std::function<Popup&(Driver&)> OverLevelMap() {
  return [](Driver& game) -> Popup& {
    // The restaurant's panel has to come first and get a second to settle, because the map is
    // looked up on the stage and used without a test. That panel stays open beneath the one
    // returned, and ShowExhibit's clearing takes it away.
    ShowPopup<DetailPanelController>(DetailTab::Levels);
    game.Wait(1);
    return ShowPopup<Panel>(*FindOnStage<LevelMap>());
  };
}

// For pop-ups that the game opens by itself in answer to an action, so that there is no ShowPopup
// to hand one back. One step gives it the chance to appear. If it has not, the exception names the
// trouble here, as the callers need a reference and could not be given null.
template <class Panel>
Popup& Opened(Driver& game) {
  game.Step();
  if (Panel* panel = FindOpenPopup<Panel>()) return *panel;
  throw DriverError("the pop-up did not open");
}

// An event's panel explains its rules behind its info button.
Popup& PressInfo(Driver& game, Popup& eventPanel) {
  game.Wait(1);
  for (Button* button : eventPanel.FindAll<Button>()) {
    // The button's action is called directly, with no tap on the screen. If the panel has no info
    // button, nothing opens and Opened throws below.
    if (button->name == "info") button->action();
  }
  return Opened<EventRulesPanel>(game);
}

// Each event's panel, for a player who has joined it. The built-in windows of the pass and the harvest last for years,
// so the walk's own day is within them.
Popup& PassPanel() {
  // The season is started before the player joins it, and both are done before the panel is made,
  // so that it opens on a joined player. The rules exhibit comes through here as well, and so
  // joins too.
  event_pass::StartSeason();
  event_pass::Join();
  return ShowPopup<EventPassPanelController>();
}

// The same order as for the pass: start the run, join it, then show the panel.
Popup& HarvestPanel() {
  harvest::StartRun();
  harvest::Join();
  return ShowPopup<OrangeHarvestPanelController>();
}

// A December morning, within the year-end offer, which runs from late November to 5 January by the UTC clock.
void IntoChristmas(Driver& game) {
  const DateTime now = DeviceClock::Instance().UtcNow();
  // JumpClock takes the distance in seconds, not a date. At 10:00 on 18 December the jump is two
  // days, 172800 seconds. The year is that of the device clock, so an earlier jump into another
  // year is taken into account.
  game.JumpClock(DateTime::FromDate(now.Year(), 12, 20)->AddHours(10).SecondsSince(now));
}

// The menu opens it by itself on the first visit of the season.
Popup& ChristmasOfferPanel(Driver& game) {
  // Time for the menu to open the panel on its own. If it has, that one is used, since showing
  // another would put two on the stage. Otherwise it is opened here, so the exhibit does not
  // depend on the menu's choice.
  game.Wait(1.5);
  if (auto* panel = FindOpenPopup<ChristmasPanel>()) return *panel;
  return ShowPopup<ChristmasPanel>();
}

// The creative of a house advert: a picture of one of our own kitchens, kept where a downloaded one would be.
AdsElement HouseCreative() {
  const std::string name = "gallery_creative.png";
  // The file has to be written before the advert is shown, as the creative refers to it by name
  // alone. If the picture cannot be read, an empty file is written and the walk goes on.
  Files::Instance().Write(name, Assets::Instance().Read("art/loading/picture_5.png").value_or(""));
  AdsElement creative;
  // The creative carries its type as the enum's number in decimal text, not as the enum itself.
  creative.type = std::to_string(static_cast<int>(CreativeType::LandscapeImage));
  creative.name = name;
  return creative;
}

// Another device's record of the same player, further on, for the choice between the two.
GameData CloudRecord() {
  // A copy, so that the additions leave the player's own record as it was. With 500 gold here, the
  // other device shows 12500, and the two sides of the choice differ in experience, gold and
  // rubies.
  GameData remote = DataController::Instance().GetGameData();
  remote.xp += 4000;
  remote.gold += 12000;
  remote.ruby += 85;
  return remote;
}

}  // namespace

// Builds the list anew at each call. A name becomes part of a picture's file name, so it has to be
// unique within the list. The third entry, where there is one, is a preparation that ShowExhibit
// neither receives nor runs: whoever goes through the list has to call it before the opener.
std::vector<Exhibit> MenuExhibits() {
  std::vector<Exhibit> exhibits{
      {"levels", Opens<DetailPanelController>(DetailTab::Levels)},
      {"level_helper_upgrade", OverLevelMap<UpgradeHelperController>()},
      {"level_helper_booster", OverLevelMap<ItemHelperController>()},
      {"free_booster", Opens<FreeBoostPanelController>(std::function<void()>{})},
      {"machines", Opens<DetailPanelController>(DetailTab::Machines)},
      {"ingredients", Opens<DetailPanelController>(DetailTab::Ingredients)},
      {"settings", Opens<SettingPanelController>()},
      {"languages", Opens<LanguagesPanel>()},
      {"shop_packages", [](Driver&) -> Popup& { return ShopController::OpenShopPanel(ShopTab::Packages); }},
      {"shop_boosters", [](Driver&) -> Popup& { return ShopController::OpenShopPanel(ShopTab::Boosters); }},
      {"shop_rubies", [](Driver&) -> Popup& { return ShopController::OpenShopPanel(ShopTab::Rubies); }},
      {"energy", Opens<EnergyPanelController>(std::function<void()>{})},
      {"daily_reward", Opens<DailyRewardController>()},
      {"quests", Opens<QuestPanelController>()},
      {"quests_chest",
       [](Driver& game) -> Popup& {
         // Every active quest is filled to its threshold and marked as claimed before the panel is
         // made, so that the panel finds them all done and its chest can be tapped. The change
         // stays with the player, which is why the plain quests exhibit stands earlier in the
         // list.
         for (Quest* quest : QuestController::Instance().ActiveQuests()) {
           quest->count = quest->rewardThreshold;
           quest->isClaimed = true;
         }
         ShowPopup<QuestPanelController>();
         game.Wait(1);
         // This is a tap by name on the open panel, so it needs the second's wait above. The
         // picture is of the reward that the chest brings up, which is used below without a test
         // and therefore has to be open after the short wait.
         game.Tap("chest");
         game.Wait(0.2);
         return *FindOpenPopup<RewardPanelController>();
       }},
      {"achievements", Opens<AchivementPanel>()},
      {"ice_cream", Opens<IceCreamPanelController>()},
      {"ice_cream_upgrade", Opens<IceCreamUpgradePanel>()},
      {"reward", Opens<RewardPanelController>(0, Reward{.gold = 250, .rubies = 10, .energyMinutes = 30}, std::string(),
                                              RewardPanelController::Callback{})},
      {"level_up", Opens<LevelUpPanelController>(12, 20)},
      {"keys", Opens<KeyPanelController>(17, 30, std::function<void()>{})},
      {"locked_restaurant", Opens<RestaurantUnlockPanel>(12)},
      {"next_zone", Opens<ZoneUnlockPanelController>(0)},
      {"login", Opens<LoginPanelController>()},
      {"signed_in", Opens<LogOutController>(true)},
      {"signed_out", Opens<LogOutController>(false)},
      {"delete_account", Opens<ClearAllDataController>()},
      {"gift_code", Opens<GiftCodePanelController>()},
      {"newsletter", Opens<SubcribePanelController>()},
      {"no_ads", Opens<NoAdsPanelController>()},
      {"rate", Opens<RateUsController>()},
      {"feedback", Opens<FeedbackController>()},
      {"update", Opens<UpdateVersionPanel>(false)},
      {"update_required", Opens<UpdateVersionPanel>(true)},
      {"quit", Opens<QuitPanelController>()},
      {"free_gold", Opens<FreeCoinPanelController>(Gift::Gold, 300)},
      {"free_rubies", Opens<FreeCoinPanelController>(Gift::Rubies, 5)},
      {"account_choice",
       [](Driver&) -> Popup& { return AccountAlert::Spawn(DataController::Instance().GetGameData(), CloudRecord()); }},
      {"house_advert", [](Driver&) -> Popup& { return ShowPopup<ZarnInterstitialAds>(HouseCreative(), [] {}); }},
      {"stand_in_advert", [](Driver&) -> Popup& { return StandInSheet::Show<TipCard>(0, true); }},
      {"stand_in_sign_in", [](Driver&) -> Popup& { return StandInSheet::Show<SignInSheet>(); }},
      {"stand_in_purchase",
       [](Driver& game) -> Popup& {
         // Buys the first ruby pack on sale, so there has to be at least one. The sheet is put up
         // in answer to the purchase, and Opened fetches it.
         Store::Instance().Buy(RubyPacksOnSale().front().ProductOnSale());
         return Opened<StandInSheet>(game);
       }},
      {"consent", Opens<GDPRPopup>()},
      {"stand_in_consent",
       [](Driver& game) -> Popup& {
         // As on a device in the European Economic Area, where the form is due.
         Consent::Instance().UpdateInformation({.debugEeaGeography = true}, [](const auto&) {});
         // The update has to be through before the form is asked for, because the form depends on
         // what it found. Both callbacks ignore their results, so a form that does not come is
         // noticed by Opened.
         game.Wait(0.2);
         Consent::Instance().ShowFormIfRequired([](const auto&) {});
         return Opened<StandInSheet>(game);
       }},
      {"no_internet", Opens<NoInternetPanel>()},
      {"message", [](Driver&) -> Popup& { return ItemMessagePanel::Show(Tr("no_internet_title")); }},
      {"top_up", Opens<UpgradeWithRubyPanel>(900, std::function<void()>{}, std::string())},
      {"piggy_bank", Opens<PiggyBankPanelController>(true)},
      {"starter_pack", Opens<StarterPackPanelController>()},
      {"sale_pack", Opens<PackPanelController>(SalePack::FirstOf(1))},
      {"pass", [](Driver&) -> Popup& { return PassPanel(); }},
      {"gold_pass",
       [](Driver&) -> Popup& {
         // The season is started but not joined here, unlike in PassPanel. A player who joined in
         // the pass exhibit just before is still joined.
         event_pass::StartSeason();
         return ShowPopup<GoldPassPanelController>();
       }},
      {"harvest", [](Driver&) -> Popup& { return HarvestPanel(); }},
      {"harvest_rules", [](Driver& game) -> Popup& { return PressInfo(game, HarvestPanel()); }},
      {"pass_rules", [](Driver& game) -> Popup& { return PressInfo(game, PassPanel()); }},
      {"zone_welcome", Opens<ZoneIntroduction>(1)},
      // The seasons', in the order of their dates.
      {"event_restaurant_51", Opens<EventLevelSelectorController>(EventRestaurant::Of(51)), EnterEventWindows},
      {"event_restaurant_52", Opens<EventLevelSelectorController>(EventRestaurant::Of(52)), EnterEventWindows},
      {"event_box_51", Opens<EventRewardIntroController>(EventRestaurant::Of(51), EventBoxReward(5)),
       EnterEventWindows},
      {"event_box_52", Opens<EventRewardIntroController>(EventRestaurant::Of(52), EventBoxReward(15)),
       EnterEventWindows},
      {"christmas", ChristmasOfferPanel, IntoChristmas},
  };
  return exhibits;
}

// Opens one exhibit, takes its picture and clears the stage in stages: first the panel itself,
// then what the back key closes, then whatever is left. An exception from the opener passes
// through, and no picture is taken.
void ShowExhibit(Camera& camera, const std::string& name, const std::function<Popup&(Driver&)>& open) {
  Driver& game = camera.game;
  // Held by a Handle and not a plain reference, because the game runs on during the shot and the
  // panel may be gone afterwards. The test before Close relies on this.
  Handle<Popup> panel = open(game);
  game.Step();
  // The exhibit levels becomes menu_levels.png in the camera's folder, and its overflowing texts
  // are listed under menu_levels.
  camera.Shoot("menu_" + name);
  if (panel) panel->Close();
  // Closing takes time. The wait lets the panel leave before the back key is tried on what
  // remains.
  game.Wait(1);
  // Whatever it opened in turn goes too.
  CloseByBackKey(game);
  // What the back key cannot close, such as an event's first tour, goes as well, so that the next picture is clean.
  for (EventTutorial* tour : FindAllOnStage<EventTutorial>()) tour->Destroy();
  // This reaches pop-ups at any depth, such as the restaurant's panel under a helper. Those
  // already on their way out are passed over, so none is closed twice.
  for (Popup* left : FindAllOnStage<Popup>()) {
    if (!left->IsClosing()) left->Close();
  }
  // The pop-ups closed just now need this time to leave the stage, or they would still be seen in
  // the next picture.
  game.Wait(0.6);
}

}  // namespace dravola::gallery
