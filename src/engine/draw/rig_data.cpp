/*
 * Turns a rig file into a RigData and samples its clips. Read fills the parts first, because each
 * clip's channels look them up by name and then refer to parts and pictures by index. Faulty input
 * fails during reading, which lets ValueAt and Apply rely on keys that are present and sorted.
 */
#include "engine/draw/rig_data.h"

#include <array>

#include "engine/core/assets.h"
#include "engine/motion/ease.h"

namespace dravola {
namespace {

using Property = RigData::Property;

// The order must match Property, since a name's position is cast to the enum: "alpha" at 6 becomes
// Property::Alpha.
constexpr std::array<std::string_view, 8> kPropertyNames{"x",      "y",      "rotation", "scale",
                                                         "scaleX", "scaleY", "alpha",    "picture"};

// Stores each name once. With pictures {a, b}, "b" returns 1, while "c" is appended and returns 2,
// the size before it was added.
int AddPicture(RigData& rig, const std::string& name) {
  if (name.empty()) return RigData::kNone;
  const auto index = std::ranges::find(rig.pictures, name) - rig.pictures.begin();
  if (index == std::ssize(rig.pictures)) rig.pictures.push_back(name);
  return static_cast<int>(index);
}

std::size_t PartIndex(const RigData& rig, const std::string& name, const Field& where) {
  const auto found = std::ranges::find(rig.parts, name, &RigData::Part::name);
  if (found == rig.parts.end()) where.Fail("no part is called " + name);
  return static_cast<std::size_t>(found - rig.parts.begin());
}

void ReadParts(RigData& rig, const Field& parts) {
  for (const Field& part : parts.Items()) {
    const Field scale = part["scale"];
    const RigData::Pose rest{part["at"].Or(Vec2{}), part["rotation"].Or(0.f),
                             scale.IsList() ? scale.As<Vec2>() : Vec2(scale.Or(1.f)), part["alpha"].Or(1.f),
                             AddPicture(rig, part["picture"].Or(""))};
    rig.parts.push_back({part["name"].As<std::string>(), RigData::kNone, rest});
  }
  // A second pass, so that a part may be listed before its parent, as the drawing order can
  // demand.
  for (std::size_t i = 0; i < rig.parts.size(); ++i) {
    const Field parent = parts[i]["parent"];
    if (parent.Exists()) rig.parts[i].parent = static_cast<int>(PartIndex(rig, parent.As<std::string>(), parent));
  }

  const auto addChildrenOf = [&rig](int parent) {
    for (std::size_t i = 0; i < rig.parts.size(); ++i) {
      if (rig.parts[i].parent == parent) rig.parentsFirst.push_back(i);
    }
  };
  addChildrenOf(RigData::kNone);
  // The list grows while it is walked. If part 0 is a child of part 1, it becomes {1, 0}. Parts in
  // a cycle are never reached from a root, which leaves the list short.
  for (std::size_t i = 0; i < rig.parentsFirst.size(); ++i) addChildrenOf(static_cast<int>(rig.parentsFirst[i]));
  if (rig.parentsFirst.size() != rig.parts.size()) parts.Fail("a part is its own ancestor");
}

RigData::Channel ReadChannel(RigData& rig, const std::string& name, const Field& keys) {
  const std::size_t dot = name.rfind('.');
  const auto* property = std::ranges::find(kPropertyNames, name.substr(dot + 1));
  if (property == kPropertyNames.end()) keys.Fail("unknown property");
  RigData::Channel channel{
      PartIndex(rig, name.substr(0, dot), keys), static_cast<Property>(property - kPropertyNames.begin()), {}};
  for (const Field& key : keys.Items()) {
    const float value = channel.property == Property::Picture
                            ? static_cast<float>(AddPicture(rig, key[1].As<std::string>()))
                            : key[1].As<float>();
    channel.keys.push_back({key[0].As<float>(), value, key[2].Or("") == "linear"});
  }
  // Keys of equal time pass and make a jump. ValueAt needs at least one key, and this order for
  // its binary search.
  if (channel.keys.empty() || !std::ranges::is_sorted(channel.keys, {}, &RigData::Key::time)) {
    keys.Fail("expected keys in the order of their times");
  }
  return channel;
}

}  // namespace

float RigData::Channel::ValueAt(float time) const {
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return next->value;
  const Key& last = *std::prev(next);
  if (next == keys.end() || property == Property::Picture) return last.value;
  // upper_bound makes next strictly later than last, even among equal times, so the divisor is
  // above zero.
  const float t = (time - last.time) / (next->time - last.time);
  return Lerp(last.value, next->value, next->linear ? t : ease::Smooth(t));
}

void RigData::Channel::Apply(float time, const Pose& rest, Pose& pose) const {
  const float value = ValueAt(time);
  // Position and rotation add to the rest pose, scale multiplies it and alpha replaces it: a rest
  // scale of 0.5 with a value of 2 gives 1.
  if (property == Property::X) pose.position.x = rest.position.x + value;
  if (property == Property::Y) pose.position.y = rest.position.y + value;
  if (property == Property::Rotation) pose.rotation = rest.rotation + value;
  if (property == Property::Scale || property == Property::ScaleX) pose.scale.x = rest.scale.x * value;
  if (property == Property::Scale || property == Property::ScaleY) pose.scale.y = rest.scale.y * value;
  if (property == Property::Alpha) pose.alpha = value;
  // Before its first key a picture channel leaves the pose's picture alone, whereas other
  // properties already take the first key's value.
  if (property == Property::Picture && time >= keys.front().time) pose.picture = static_cast<int>(value);
}

RigData RigData::Read(const Field& file) {
  RigData rig;
  rig.skins = file["skins"].ListOf<std::string>();
  ReadParts(rig, file["parts"]);
  for (const auto& [name, source] : file["clips"].Members()) {
    Clip& clip = rig.clips[name];
    clip.length = source["length"].As<float>();
    if (clip.length <= 0) source["length"].Fail("expected more than 0");
    for (const auto& [channel, keys] : source["keys"].Members())
      clip.channels.push_back(ReadChannel(rig, channel, keys));
    for (const Field& event : source["events"].Items()) {
      clip.events.emplace_back(event[0].As<float>(), event[1].As<std::string>());
    }
  }
  return rig;
}

const RigData& Rigs::Get(const std::string& name) {
  // The right side is evaluated first, so a Read that throws leaves no empty entry behind. Map
  // entries stay put, so references handed out earlier survive later reads.
  if (!rigs.contains(name)) rigs[name] = RigData::Read(Assets::Instance().ReadData("rigs/" + name + ".json"));
  return rigs[name];
}

}  // namespace dravola
