/*
 * Builds hint steps over the menu's buttons and passes them to Hint::InMenu together with the
 * control that the hint starts from. Press makes a step whose tap presses the button, optionally
 * logging an event, and With adds a picture. Where a tap has to do more than press, the step's
 * onTap is moved into a wrapper or replaced before the step is handed over.
 */
#include "game/guidance/hints/menu_hints.h"

#include "game/foundation/player/data_controller.h"
#include "game/guidance/hints/hint.h"
#include "game/level/level_look.h"
#include "game/shop/stalls/shop_controller.h"
#include "game/ui/button.h"
#include "game/wallet/reward.h"
#include "platform/analytics.h"

namespace dravola {
namespace {

// For a panel to open, or a list to glide into place.
constexpr float kSettleSeconds = 1;
// For the level's first key to fly into its box.
constexpr float kKeyFlightSeconds = 4;

// With an event, the original tap is moved into a wrapper that logs first and presses after, so
// the event is noted before the press can change the screen. `event` is kept as a bare pointer and
// must live as long as the step, as a literal does.
HintStep Press(Button& control, Text sentence, float delay, const char* event = nullptr) {
  HintStep step = HintStep::Press(control, std::move(sentence));
  step.delay = delay;
  if (event == nullptr) return step;
  step.onTap = [event, press = std::move(step.onTap)] {
    Analytics::Instance().LogEvent(event);
    press();
  };
  return step;
}

// The closure owns the name, so a temporary string may be passed.
HintStep With(std::string picture, HintStep step) {
  step.illustrate = [picture = std::move(picture)](Node& place) { place.Add<Image>(picture, Vec2(130)); };
  return step;
}

}  // namespace

void RestaurantTutorial::Spawn(Button& restaurant) {
  Hint::InMenu(restaurant, {Press(restaurant, Tr("tut_first_restaurant"), 0, "tut_res1_click")});
}

void SwitchZoneTutController::Spawn(Button& signpost) {
  Hint::InMenu(signpost, {Press(signpost, Tr("tut_switch_zone"), kSettleSeconds / 2, "tut_switch_zone")});
}

void IceCreamTruckTutorial::Spawn(Button& truck) {
  Hint::InMenu(truck, {Press(truck, Tr("truck_hint"), 0, "tut_icecream_truck")});
}

void PlayBtnTutorialPanel::Spawn(Button& play) {
  HintStep step = Press(play, Tr("tut_play_button"), 0, "tut_playbtn_click");
  // The level's first key flies into its box meanwhile, and a player who taps Play first needs no hint.
  step.runUp = kKeyFlightSeconds;
  Hint::InMenu(play, {std::move(step)});
}

void Level6_2TutorialPanel::Spawn(Button& level, Button& play) {
  // The event sits on the second press, so it is logged only when the player has gone through both
  // steps.
  Hint::InMenu(level, {With("icons/key", Press(level, Tr("tut_replay_level"), kSettleSeconds)),
                       Press(play, Tr("tut_replay_play"), 0, "tutorial_complete")});
}

void MysteryBoxTutorialPanel::Spawn(Button& keyBox) {
  Hint::InMenu(keyBox, {With("icons/key", Press(keyBox, Tr("tut_key_box"), 0, "tut_mystery_key_box"))});
}

void ItemSelectTutorialPanel::Spawn(Button& booster, int itemId, bool isInStock) {
  // Logged when the hint is spawned and not at the tap, which is why Press gets no event below.
  // The key tells the case: item 12 gives "equip" with 12 when in stock, and "buy" with 12 when
  // not.
  Analytics::Instance().LogEvent("tut_boost_level_select", {{isInStock ? "equip" : "buy", itemId}});
  Text sentence = isInStock ? Tr("tut_booster_equip", BoosterName(itemId)) : Tr("tut_booster_buy", BoosterName(itemId));
  HintStep step = With(RewardPicture(itemId), Press(booster, std::move(sentence), kSettleSeconds));
  // With none in stock the tap opens the shop, whose row of boosters is turned to this one.
  if (!isInStock) {
    step.onTap = [itemId, press = std::move(step.onTap)] {
      // The press has to come first, since the search below looks for the popup that it opens. If
      // the shop, its shelf or the card "booster_" plus the id is not found, the tap ends as a
      // plain press.
      press();
      const ShopPanel* shop = FindOpenPopup<ShopPanel>();
      Shelf* shelf = shop != nullptr ? shop->Find<Shelf>() : nullptr;
      const Node* card = shelf != nullptr ? shelf->Find("booster_" + std::to_string(itemId)) : nullptr;
      if (card != nullptr) shelf->ScrollTo(*card);
    };
  }
  Hint::InMenu(booster, {std::move(step)});
}

void FreeItemTutorialPanel::Spawn(Button& offer, int itemId) {
  HintStep step = With(RewardPicture(itemId), Press(offer, Tr("tut_booster_free"), kSettleSeconds / 4));
  // The old tap is moved into the capture before onTap is assigned, so the press is kept and the
  // claim follows it.
  step.onTap = [itemId, press = std::move(step.onTap)] {
    press();
    DataController::Instance().ClaimFree(itemId);
  };
  Hint::InMenu(offer, {step});
}

void ToolPanelTutorial::Spawn(Button& tab) {
  Hint::InMenu(tab, {With("icons/upgrade", Press(tab, Tr("tut_upgrade_tab"), 0.75f))});
}

void MachineUpgradeTutorial::Spawn(int machineId, Button& tile, Button& upgradeBtn, std::function<void()> upgrade) {
  // Any id other than the bread machine's gets the text about plates and waits a second before its
  // tile is lit; the bread machine's hint waits for nothing.
  const bool isBread = machineId == kBreadMachine;
  HintStep give = Press(upgradeBtn, Tr("tut_upgrade_free"), 0);
  // Replaces the button's press instead of wrapping it: the hint lies over the button, but the tap
  // runs the caller's `upgrade`.
  give.onTap = [machineId, upgrade = std::move(upgrade)] {
    Analytics::Instance().LogEvent("tut_tool_upgrade", {{std::to_string(machineId), 1}});
    upgrade();
  };
  const Text sentence = isBread ? Tr("tut_upgrade_toaster") : Tr("tut_upgrade_plates");
  Hint::InMenu(tile, {Press(tile, sentence, isBread ? 0 : kSettleSeconds), give});
}

}  // namespace dravola
