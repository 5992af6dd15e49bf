// Makes a scene of every file in assets/kitchens: the dining room, the stations and the level driver, for the level
// catalogue's current level.
#pragma once

#include "engine/core/signal.h"
#include "engine/scene/service.h"

namespace dravola {

class Kitchen;

class RestaurantScenes : public Service<RestaurantScenes> {
 public:
  void RegisterAll();

  // A tutorial scene stands ready, and its driver waits for whoever adds the tutorial to its root.
  Signal<Node& /*root*/, Kitchen&> tutorialDue;

 private:
  void Build(Node& root, const std::string& sceneName) const;
};

}  // namespace dravola
