/*
 * Plays clips on three tracks and draws the posed parts. Update advances the running tracks and
 * raises their signals. Draw starts from the rest poses, applies each track's channels, places the
 * parts inside their parents and paints them. Picture names may hold words in braces, which
 * PictureAt fills in; SetWord clears its cached answers.
 */
#include "engine/draw/rig.h"

#include "engine/core/assets.h"
#include "engine/draw/draw_list.h"
#include "engine/text/text.h"

namespace dravola {

Rig::Rig(const RigData& data) : data(data), pictures(data.pictures.size()) {
  if (!data.skins.empty()) SetSkin(data.skins.front());
}

Rig::Rig(const std::string& rig, std::string_view clip, Pace pace) : Rig(Rigs::Instance().Get(rig)) {
  this->pace = pace;
  if (!clip.empty()) Play(clip);
}

void Rig::SetWord(const std::string& word, std::string value) {
  words["{" + word + "}"] = std::move(value);
  pictures.assign(pictures.size(), std::nullopt);
}

void Rig::Play(std::string_view clip, Repeat repeat, std::size_t track, float clipSpeed) {
  const auto found = data.clips.find(clip);
  if (found == data.clips.end()) return Assets::Instance().ReportMissing("clip", clip);
  // Keeps the map's own key as the name, as the caller's text may not last.
  tracks.at(track) = {&found->second, found->first, repeat, clipSpeed};
  clipStarted.Raise(found->first);
}

void Rig::Update() {
  for (Track& track : tracks) {
    if (track.clip != nullptr && !track.ended) Advance(track, Time::Delta(pace) * speed * track.speed);
  }
}

void Rig::Advance(Track& track, float seconds) {
  // A listener may start another clip, so the track is settled before anything is raised.
  const Track before = track;
  const float length = before.clip->length;
  const float reached = before.time + seconds;
  const bool completed = reached >= length;
  const bool loops = before.repeat == Repeat::Loop;
  // A loop 2 seconds long that stands at 1.9 and gains 0.3 wraps to 0.2; a clip played once stops
  // at its length.
  track.time = loops ? std::fmod(reached, length) : std::min(reached, length);
  track.ended = completed && !loops;

  for (const auto& [time, name] : before.clip->events) {
    // On a completing step, everything from the old time onwards is due, including an event at the
    // very end, which `time < reached` misses when the step lands exactly on the length.
    const bool passed = time >= before.time && (time < reached || completed);
    // The second test catches events just past the wrap. With a length of 2 and 2.2 reached, an
    // event at 0.1 gives 2.1 < 2.2 and is raised now, as the next step starts from 0.2.
    if (passed || (loops && time + length < reached)) event.Raise(name);
  }
  if (completed) clipCompleted.Raise(before.name);
}

const Picture* Rig::PictureAt(int index) const {
  if (index == RigData::kNone) return nullptr;
  auto& picture = pictures[static_cast<std::size_t>(index)];
  // An unset optional means not looked up yet; one that holds null means looked up and not found,
  // so a missing picture is not searched for on every frame.
  if (!picture) {
    std::string name = data.pictures[static_cast<std::size_t>(index)];
    for (const auto& [word, value] : words) name = Replaced(std::move(name), word, value);
    picture = Pictures::Instance().Get(name);
  }
  return *picture;
}

void Rig::Draw(const Pen& pen) const {
  std::vector<RigData::Pose> poses;
  poses.reserve(data.parts.size());
  for (const RigData::Part& part : data.parts) poses.push_back(part.rest);
  for (const Track& track : tracks) {
    // Ended tracks are still applied, which is how a finished clip keeps its last pose.
    if (track.clip == nullptr) continue;
    for (const auto& channel : track.clip->channels) {
      channel.Apply(track.time, data.parts[channel.part].rest, poses[channel.part]);
    }
  }

  std::vector<Transform> places(poses.size());
  // In this order a parent's place and alpha are final before a child multiplies its own by them.
  for (const std::size_t i : data.parentsFirst) {
    places[i] = Transform::Of(poses[i].position, poses[i].rotation, poses[i].scale);
    if (data.parts[i].parent == RigData::kNone) continue;
    const auto parent = static_cast<std::size_t>(data.parts[i].parent);
    places[i] = places[parent] * places[i];
    poses[i].alpha *= poses[parent].alpha;
  }

  // Painting follows the order of data.parts, so that order, not the parentage, decides which part
  // covers which.
  for (std::size_t i = 0; i < poses.size(); ++i) {
    const Picture* picture = poses[i].alpha > 0 ? PictureAt(poses[i].picture) : nullptr;
    if (picture != nullptr) pen.Moved(places[i], kWhite.WithAlpha(poses[i].alpha)).Paint(*picture);
  }
}

}  // namespace dravola
