/*
 * Queues loads and unloads until CarryOutRequests runs them in the order they were asked for. Each
 * loaded scene becomes a child of the holder. The caller's SceneOperation shares its flag with the
 * queued copy, so it reads as done once that request has run.
 */
#include "engine/scene/scenes.h"

#include <stdexcept>

namespace dravola {

void Scenes::Register(const std::string& name, Builder builder, int depth) {
  recipes[name] = {std::move(builder), depth};
}

SceneOperation Scenes::Load(const std::string& name, LoadMode mode) {
  if (!IsRegistered(name)) throw std::out_of_range("There is no scene called " + name);
  // A std::map never moves its elements, so this pointer outlasts later registrations.
  requests.push_back({name, &recipes[name], mode, {}});
  return requests.back().operation;
}

SceneOperation Scenes::Unload(const std::string& name) {
  requests.push_back({name, nullptr, LoadMode::Additive, {}});
  return requests.back().operation;
}

Node* Scenes::Loaded(const std::string& name) const {
  for (const auto& scene : holder.Children()) {
    if (scene->name == name) return scene.get();
  }
  return nullptr;
}

Node& Scenes::Active() const {
  if (active) return *active;
  return holder.Children().empty() ? holder : *holder.Children().front();
}

void Scenes::CarryOutRequests(const std::function<void()>& bury) {
  // The queue is emptied first, so a load asked for by a builder waits for the next call and does
  // not disturb this loop.
  for (const Request& request : std::exchange(requests, {})) {
    if (request.mode == LoadMode::Single) holder.DestroyChildren();
    if (Node* old = Loaded(request.name); old && !request.recipe) old->Destroy();
    bury();
    if (request.recipe != nullptr) {
      Node& root = holder.Add(request.name);
      root.SetDepth(request.recipe->depth);
      if (!active) active = root;
      request.recipe->builder(root);
    }
    *request.operation.done = true;
  }
}

}  // namespace dravola
