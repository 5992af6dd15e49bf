// Sound output: effects that mix, and one tune at a time. Clips are named by their files in assets/audio.
#pragma once

#include <string>

#include "engine/core/singleton.h"

namespace dravola {

class Speaker : public Singleton<Speaker> {
 public:
  // One playing of an effect; 0 is none.
  using Voice = int;

  virtual ~Speaker() = default;

  virtual Voice PlayEffect(const std::string& clip) = 0;
  // Does nothing when that playing has already ended.
  virtual void StopEffect(Voice voice) = 0;

  virtual void PlayMusic(const std::string& clip, bool loop) = 0;
  virtual void StopMusic() = 0;
  // A muted tune keeps running.
  virtual void MuteMusic(bool muted) = 0;
};

}  // namespace dravola
