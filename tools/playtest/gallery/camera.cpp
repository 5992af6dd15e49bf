/*
 * Photographs a running game and brings it to the states the pictures need. A walk prepares a
 * player from the title screen, enters the menu, and then calls Shoot for each picture.
 * Overflowing texts are noted at each shot, while missing assets are gathered once, in Answer. A
 * title screen that does not come, or a refused command, ends the walk with a DriverError.
 */
#include "playtest/gallery/camera.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "driver/commands.h"
#include "driver/progress.h"
#include "engine/core/assets.h"
#include "engine/scene/scenes.h"
#include "engine/scene/stage.h"
#include "game/foundation/scenes/scene_names.h"
#include "game/foundation/ui_controller.h"
#include "game/menu/event_restaurants/event_restaurant.h"
#include "game/menu/main_menu_controller.h"
#include "game/menu/menu_arrival.h"
#include "platform/settings.h"

namespace dravola::gallery {
namespace {

constexpr double kHour = 3600;

}  // namespace

// The wait comes first, so that opening animations have run out before the picture is taken. Texts
// are read right after it, so they match what it shows.
void Camera::Shoot(const std::string& name, double settleSeconds) {
  game.Wait(settleSeconds);
  game.Shot(fmt::format("{}/{}.png", folder, name));
  ++shots;
  for (const Driver::ShownText& text : game.Texts()) {
    if (text.overflow) overflows.push_back(fmt::format("{}: {}", name, text.text));
  }
}

std::string Camera::Answer() const {
  Json missing = Json::array();
  // The list is kept by Assets and not by picture, so its entries carry no picture's name.
  for (const std::string& thing : Assets::Instance().Missing()) {
    // Sounds are heard, not seen; the sound check has them.
    if (!thing.starts_with("sound ") && !thing.starts_with("tune ")) missing.push_back(thing);
  }
  return DumpJson({{"shots", shots}, {"overflows", overflows}, {"missing", missing}});
}

void Do(Driver& game, const std::string& command) {
  // A reply without an ok counts as a refusal.
  const Json reply = ParseJson(RunCommand(game, command), "the driver");
  if (!reply.value("ok", false)) throw DriverError(command + ": " + reply.value("error", std::string()));
}

void WaitForTitle(Driver& game) {
  if (!game.WaitUntil([&game] { return game.CanTap("play"); }, 20)) throw DriverError("no title screen");
}

void PreparePlayer(Driver& game, LevelId reached) {
  WaitForTitle(game);
  LoadPlayer();
  WinUpTo(reached);
  SeeMenuHints();
}

void EnterMenu(Driver& game) {
  Scenes::Instance().Load(scene::kMainMenu);
  game.Step();
  if (auto* arrival = FindOnStage<MenuArrival>()) arrival->Destroy();
  MainMenuController::Instance().isRewarding = false;
  game.Wait(1);
}

void CloseByBackKey(Driver& game) {
  while (UIController::Instance().GetCurrentUi() != UIType::none && UIController::Instance().CanBack()) {
    const UIType top = UIController::Instance().GetCurrentUi();
    game.Back();
    game.Wait(0.6);
    // The same type on top after the wait means that the key did nothing. Without this the loop
    // would never end.
    if (UIController::Instance().GetCurrentUi() == top) break;
  }
}

void EnterEventWindows(Driver& game) {
  const auto restaurants = EventRestaurant::All();
  const auto isOpened = [](const EventRestaurant& restaurant) {
    return Settings::Instance().HasKey(restaurant.stampKey);
  };
  // Once both have their stamp, a second exhibit leaves the clock alone.
  if (std::ranges::all_of(restaurants, isOpened)) return;
  NoteFirstRun();
  // One second past the longest wait: waits of 100 and 300 seconds give a jump of 301, which
  // covers both.
  game.JumpClock(std::ranges::max(restaurants, {}, &EventRestaurant::waitSeconds).waitSeconds + 1);
  for (const EventRestaurant& restaurant : restaurants) restaurant.OpenFirstWindow();
  game.JumpClock(kHour);
}

}  // namespace dravola::gallery
