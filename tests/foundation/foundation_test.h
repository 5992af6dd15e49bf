// A game with its services and no screen, whose menu and first level are empty scenes.
#pragma once

#include <fmt/core.h>

#include "driver/progress.h"
#include "engine/scene/scenes.h"
#include "game/foundation/player/data_controller.h"
#include "game/foundation/remote/firebase_service_controller.h"
#include "game/foundation/scenes/scene_controller.h"
#include "support/game_test.h"

namespace dravola {

class FoundationTest : public GameTest {
 protected:
  // Stops short of loading the player, as the title screen does.
  void Boot(RemoteValues remote = {}) {
    LaunchEmpty();
    for (const char* name : {scene::kMainMenu, scene::kFirstLevel}) Scenes::Instance().Register(name, [](Node&) {});
    FirebaseServiceController::Instance().Activate(std::move(remote));
    FirebaseServiceController::Instance().hasCompleteInitFirebase = true;
  }

  void Load(RemoteValues remote = {}) {
    Boot(std::move(remote));
    LoadPlayer();
  }

  // The built-in text of `key`, with one piece of it changed.
  static std::string Edited(const std::string& key, std::string_view from, std::string_view to) {
    const std::string text = Assets::Instance().Read(BuiltInPath(key)).value();
    EXPECT_NE(text.find(from), std::string::npos) << key << " lacks " << from;
    return Replaced(text, from, to);
  }

  static DataController& Data() { return DataController::Instance(); }
};

}  // namespace dravola
