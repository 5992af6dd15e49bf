/*
 * Keeps the player's three sound switches in the settings and passes sounds to the speaker only
 * when their switch allows it. The last tune asked for is remembered even while music is off, so
 * that StartTune can begin it when the switch is turned on.
 */
#include "game/foundation/audio_controller.h"

#include "platform/device.h"
#include "platform/settings.h"

namespace dravola {
namespace {

constexpr auto kMusicKey = "music_audio";
constexpr auto kSfxKey = "sfx_audio";
constexpr auto kVibrationKey = "vibration";

// A switch that was never stored reads as on.
bool IsOn(const char* key) { return Settings::Instance().GetInt(key, 1) == 1; }
void Switch(const char* key, bool on) { Settings::Instance().SetInt(key, on ? 1 : 0); }

}  // namespace

bool AudioController::Music() const { return IsOn(kMusicKey); }
bool AudioController::SFX() const { return IsOn(kSfxKey); }
bool AudioController::Vibration() const { return IsOn(kVibrationKey); }
void AudioController::SetSFX(bool on) { Switch(kSfxKey, on); }
void AudioController::SetVibration(bool on) { Switch(kVibrationKey, on); }

void AudioController::SetMusic(bool on) {
  Switch(kMusicKey, on);
  StartTune();
}

void AudioController::ResetAudio() {
  // Restarts only if the stored switch no longer agrees with what is playing, so a running tune is
  // not interrupted.
  if (tunePlays != Music()) StartTune();
}

Speaker::Voice AudioController::PlaySfx(const std::string& clip) {
  // Voice 0 stands for no sound played.
  return SFX() && !clip.empty() ? Speaker::Instance().PlayEffect(clip) : 0;
}

void AudioController::StopSfx(Speaker::Voice voice) { Speaker::Instance().StopEffect(voice); }

void AudioController::PlayMusic(const std::string& clip, bool isLoop) {
  tune = clip;
  tuneLoops = isLoop;
  StartTune();
}

// Mutes without touching the switch or the remembered tune.
void AudioController::PauseMusic() { Speaker::Instance().MuteMusic(true); }
void AudioController::UnPauseMusic() { Speaker::Instance().MuteMusic(false); }

void AudioController::Vibrate() {
  if (Vibration()) Device::Instance().Vibrate();
}

void AudioController::StartTune() {
  tunePlays = Music() && !tune.empty();
  if (tunePlays) {
    Speaker::Instance().PlayMusic(tune, tuneLoops);
  } else {
    Speaker::Instance().StopMusic();
  }
}

}  // namespace dravola
