// The scenes, by name. Loading and unloading are asked for during a frame and happen at its end.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/singleton.h"
#include "engine/scene/node.h"

namespace dravola {

// Single replaces all loaded scenes. Additive joins them, and becomes the active scene only if there is none.
enum class LoadMode { Single, Additive };

class SceneOperation {
 public:
  bool IsDone() const { return *done; }
  float Progress() const { return *done ? 1 : 0; }

 private:
  friend class Scenes;
  std::shared_ptr<bool> done = std::make_shared<bool>(false);
};

class Scenes : public Singleton<Scenes> {
 public:
  // Fills a scene's root node, which bears the scene's name.
  using Builder = std::function<void(Node& root)>;

  explicit Scenes(Node& holder) : holder(holder) {}

  // Scenes of greater depth are drawn on top.
  void Register(const std::string& name, Builder builder, int depth = 0);
  bool IsRegistered(const std::string& name) const { return recipes.contains(name); }

  // Throws std::out_of_range for a name that is not registered.
  SceneOperation Load(const std::string& name, LoadMode mode = LoadMode::Single);
  SceneOperation Unload(const std::string& name);

  // The root of a loaded scene, or null.
  Node* Loaded(const std::string& name) const;
  // The scene that new pop-ups and effects go into; between two scenes, whatever is left on the stage.
  Node& Active() const;
  void SetActive(const std::string& name) { active = Loaded(name); }

 private:
  friend class Stage;

  struct Recipe {
    Builder builder;
    int depth;
  };
  struct Request {
    std::string name;
    const Recipe* recipe;  // null to unload
    LoadMode mode;
    SceneOperation operation;
  };

  // `bury` frees the destroyed scenes, so that a new scene never meets the old one's objects.
  void CarryOutRequests(const std::function<void()>& bury);

  Node& holder;
  Handle<Node> active;
  std::map<std::string, Recipe> recipes;
  std::vector<Request> requests;
};

}  // namespace dravola
