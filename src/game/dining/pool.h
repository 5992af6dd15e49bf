// Keeps the nodes that have left the stage, inactive, for the next one of their kind.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/scene/node.h"

namespace dravola {

template <class T>
class Pool {
 public:
  // Pooled nodes are children of `keeper`, so they outlast whatever they were last shown on.
  explicit Pool(Node& keeper) : keeper(keeper) {}

  // The node of this kind that was put last, active again at the origin of `parent`; null when there is none.
  T* Take(int kind, Node& parent) {
    const auto found = std::find_if(idle.rbegin(), idle.rend(), [kind](const Entry& e) { return e.kind == kind; });
    if (found == idle.rend()) return nullptr;
    T* taken = found->node;
    idle.erase(std::next(found).base());
    Node& node = *taken;
    node.SetParent(parent);
    node.position = {};
    node.rotation = 0;
    node.alpha = 1;
    node.tint = kWhite;
    node.SetScale(1);
    node.SetActive(true);
    return taken;
  }

  // A node that is already in the pool stays there once.
  void Put(int kind, T& pooled) {
    if (std::ranges::count(idle, &pooled, &Entry::node) > 0) return;
    Node& node = pooled;
    node.StopTweens();
    node.SetActive(false);
    node.SetParent(keeper);
    idle.push_back({kind, &pooled});
  }

 private:
  struct Entry {
    int kind;
    T* node;
  };

  Node& keeper;
  std::vector<Entry> idle;
};

}  // namespace dravola
