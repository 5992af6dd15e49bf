// Sound through SDL_mixer. With no sound device, it stays silent.
#pragma once

#include <array>
#include <map>
#include <memory>

#include "hosts/desktop/system/disk_assets.h"
#include "platform/speaker.h"

struct Mix_Chunk;

namespace dravola {

class MixerSpeaker : public Speaker {
 public:
  explicit MixerSpeaker(const DiskAssets& assets);
  ~MixerSpeaker() override;

  Voice PlayEffect(const std::string& clip) override;
  void StopEffect(Voice voice) override;
  void PlayMusic(const std::string& clip, bool loop) override;
  void StopMusic() override;
  void MuteMusic(bool muted) override;

 private:
  // Must outlive the speaker.
  const DiskAssets& assets;
  bool isOpen;
  // Kept until the speaker goes; null for a clip that could not be loaded.
  std::map<std::string, std::shared_ptr<Mix_Chunk>> effects;
  // The deleter is given along with the tune, so its type is not needed here.
  std::shared_ptr<void> music;
  // For each channel the voice last started on it, or 0.
  std::array<Voice, 24> voiceOfChannel{};
  Voice lastVoice = 0;
};

}  // namespace dravola
