// Plays the game's sounds and vibrations, as far as the player's three settings allow.
#pragma once

#include "engine/scene/service.h"
#include "platform/speaker.h"

namespace dravola {

class AudioController : public Service<AudioController> {
 public:
  bool Music() const;
  // Switching music on plays the last tune from its start.
  void SetMusic(bool on);
  bool SFX() const;
  void SetSFX(bool on);
  bool Vibration() const;
  void SetVibration(bool on);

  // Brings what is heard in line with the stored settings, should they have been changed from outside.
  void ResetAudio();

  // The voice lets a long effect be cut short.
  Speaker::Voice PlaySfx(const std::string& clip);
  void StopSfx(Speaker::Voice voice);
  void PlayMusic(const std::string& clip, bool isLoop);
  // The tune runs on, unheard, until it is unpaused.
  void PauseMusic();
  void UnPauseMusic();
  void Vibrate();

 private:
  void StartTune();

  std::string tune;
  bool tuneLoops = false;
  bool tunePlays = false;
};

inline void PlaySfx(const std::string& clip) { AudioController::Instance().PlaySfx(clip); }

}  // namespace dravola
