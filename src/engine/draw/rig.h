// A cut-out figure from assets/rigs that plays named clips on tracks. A negative x scale mirrors it.
#pragma once

#include <array>

#include "engine/core/signal.h"
#include "engine/draw/pictures.h"
#include "engine/draw/rig_data.h"
#include "engine/scene/node.h"

namespace dravola {

class Rig : public Node {
 public:
  enum class Repeat { Once, Loop };

  // Loops `clip` when one is given.
  explicit Rig(const std::string& rig, std::string_view clip = {}, Pace pace = Pace::Scaled);
  explicit Rig(const RigData& data);

  void SetSkin(std::string skin) { SetWord("skin", std::move(skin)); }
  // Fills in `{word}` in the parts' picture names.
  void SetWord(const std::string& word, std::string value);

  // Takes the place of what played on the track. A clip played once holds its last pose.
  void Play(std::string_view clip, Repeat repeat = Repeat::Loop, std::size_t track = 0, float clipSpeed = 1);
  // Back to the rest pose.
  void ClearTracks() { tracks = {}; }
  std::string_view CurrentClip(std::size_t track = 0) const { return tracks.at(track).name; }

  void Draw(const Pen& pen) const override;

  float speed = 1;
  Pace pace = Pace::Scaled;

  // With the clip's name; `clipCompleted` is raised at the end of every cycle.
  Signal<std::string_view> clipStarted;
  Signal<std::string_view> clipCompleted;
  // With the name of an event in a clip.
  Signal<std::string_view> event;

 private:
  struct Track {
    const RigData::Clip* clip = nullptr;
    std::string_view name;
    Repeat repeat = Repeat::Once;
    float speed = 1;
    float time = 0;
    bool ended = false;
  };

  void Update() override;
  void Advance(Track& track, float seconds);
  const Picture* PictureAt(int index) const;

  const RigData& data;
  std::array<Track, 3> tracks;
  std::map<std::string, std::string> words;
  // Looked up when first drawn, so that the words can be set one by one.
  mutable std::vector<std::optional<const Picture*>> pictures;
};

}  // namespace dravola
