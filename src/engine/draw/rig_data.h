// A cut-out figure as its file describes it (docs/art.md), checked when it is read.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/field.h"
#include "engine/core/singleton.h"

namespace dravola {

struct RigData {
  static constexpr int kNone = -1;

  struct Pose {
    Vec2 position{};
    float rotation = 0;
    Vec2 scale{1, 1};
    float alpha = 1;
    int picture = kNone;  // in `pictures`
  };
  struct Part {
    std::string name;
    int parent = kNone;
    Pose rest;
  };

  enum class Property { X, Y, Rotation, Scale, ScaleX, ScaleY, Alpha, Picture };
  struct Key {
    float time;
    float value;  // for a picture, its index
    bool linear;
  };
  struct Channel {
    std::size_t part;
    Property property;
    std::vector<Key> keys;

    float ValueAt(float time) const;
    void Apply(float time, const Pose& rest, Pose& pose) const;
  };
  struct Clip {
    float length = 0;
    std::vector<Channel> channels;
    std::vector<std::pair<float, std::string>> events;
  };

  static RigData Read(const Field& file);

  std::vector<std::string> skins;
  std::vector<Part> parts;                // in drawing order
  std::vector<std::size_t> parentsFirst;  // the order to pose them in
  std::vector<std::string> pictures;      // names that may hold {words}
  std::map<std::string, Clip, std::less<>> clips;
};

// Reads each of assets/rigs once.
class Rigs : public Singleton<Rigs> {
 public:
  // Throws DataError for a missing or faulty file.
  const RigData& Get(const std::string& name);

 private:
  std::map<std::string, RigData> rigs;
};

}  // namespace dravola
