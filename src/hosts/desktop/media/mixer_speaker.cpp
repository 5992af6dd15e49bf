/*
 * Plays effects on mixer channels and one tune at a time, loading files as they are asked for.
 * Each effect started gets a new voice number, noted against its channel, so that a later stop
 * finds it only while no other effect has taken that channel.
 */
#include "hosts/desktop/media/mixer_speaker.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/core/log.h"

namespace dravola {

MixerSpeaker::MixerSpeaker(const DiskAssets& assets)
    : assets(assets), isOpen(Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0) {
  if (isOpen) {
    Mix_AllocateChannels(static_cast<int>(voiceOfChannel.size()));
  } else {
    log::Warning("There is no sound device, so the game is silent: {}", Mix_GetError());
  }
}

MixerSpeaker::~MixerSpeaker() {
  // Sounds must be freed before the mixer closes.
  music.reset();
  effects.clear();
  if (isOpen) Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Speaker::Voice MixerSpeaker::PlayEffect(const std::string& clip) {
  if (!isOpen) return 0;
  const auto [effect, isNew] = effects.try_emplace(clip);
  if (isNew) {
    effect->second.reset(Mix_LoadWAV(assets.PathOf("audio/effects/" + clip + ".wav").c_str()), Mix_FreeChunk);
    // The empty entry stays in the map, so a missing clip is reported only once.
    if (!effect->second) Assets::Instance().ReportMissing("sound", clip);
  }
  const int channel = effect->second ? Mix_PlayChannel(-1, effect->second.get(), 0) : -1;
  // With every channel busy nothing plays, and the voice is 0.
  return channel < 0 ? 0 : voiceOfChannel.at(static_cast<std::size_t>(channel)) = ++lastVoice;
}

void MixerSpeaker::StopEffect(Voice voice) {
  constexpr int kFadeMilliseconds = 80;
  const auto* found = std::ranges::find(voiceOfChannel, voice);
  // Channels not used yet hold 0, so a voice of 0 would match one of them.
  if (voice == 0 || found == voiceOfChannel.end()) return;
  Mix_FadeOutChannel(static_cast<int>(found - voiceOfChannel.begin()), kFadeMilliseconds);
}

void MixerSpeaker::PlayMusic(const std::string& clip, bool loop) {
  if (!isOpen) return;
  StopMusic();
  Mix_Music* tune = Mix_LoadMUS(assets.PathOf("audio/music/" + clip + ".ogg").c_str());
  if (tune == nullptr) return Assets::Instance().ReportMissing("tune", clip);
  music.reset(tune, Mix_FreeMusic);
  Mix_PlayMusic(tune, loop ? -1 : 1);
}

// Freeing a tune also halts it.
void MixerSpeaker::StopMusic() { music.reset(); }

void MixerSpeaker::MuteMusic(bool muted) {
  if (isOpen) Mix_VolumeMusic(muted ? 0 : MIX_MAX_VOLUME);
}

}  // namespace dravola
