/*
 * Hands out voice ids for sounds and maps them to mixer sources, which are reused once their sound
 * has ended. StartVoice fetches the clip, finds or creates a source and records the pairing both
 * ways, in voices_ and owners_, which must change together. The other voice calls look the id up
 * and treat an unknown one as stopped.
 */
#include "engine/sdl/mixer_audio_backend.h"

#include <cmath>

#include "engine/assets/asset_catalogue.h"
#include "engine/base/log.h"

namespace engine::sdl {

MixerAudioBackend::MixerAudioBackend(std::shared_ptr<AudioMixer> mixer) : mixer_(std::move(mixer)) {}

std::shared_ptr<const AudioClip> MixerAudioBackend::Clip(const std::string& key) const {
  auto it = clips_.find(key);
  if (it != clips_.end()) return it->second;
  std::shared_ptr<const AudioClip> clip;
  if (auto path = AssetCatalogue::Resolve(key)) clip = LoadAudioClip(path->string());  // logs a broken file
  else Log::Error("Audio clip not found: " + key);
  // A null clip is stored too, so a failed key is neither looked up nor logged again.
  clips_.emplace(key, clip);
  return clip;
}

float MixerAudioBackend::ClipLength(const std::string& clip) const {
  auto c = Clip(clip);
  return c ? static_cast<float>(c->Seconds()) : 0.0f;
}

int MixerAudioBackend::StartVoice(const std::string& clip, float volume, float pitch, bool loop) {
  auto c = Clip(clip);
  // Ids count up from 1, so 0 can stand for no voice.
  if (!c) return 0;
  AudioMixer::SourceId source = -1;
  for (std::size_t i = 0; i < owners_.size(); ++i) {
    const auto id = static_cast<AudioMixer::SourceId>(i);
    if (owners_[i] == 0 || !mixer_->IsPlaying(id)) {
      source = id;
      break;
    }
  }
  if (source < 0) {
    source = mixer_->CreateSource();
    // Source ids index owners_, so it grows to reach the new one.
    owners_.resize(static_cast<std::size_t>(source) + 1, 0);
  }
  int& owner = owners_[static_cast<std::size_t>(source)];
  if (owner != 0) voices_.erase(owner);  // finished: its id now reads as stopped
  const int voice = nextVoice_++;
  owner = voice;
  voices_[voice] = source;
  mixer_->SetClip(source, std::move(c));
  mixer_->SetVolume(source, volume);
  mixer_->SetPitch(source, std::fabs(pitch));
  mixer_->SetLoop(source, loop);
  mixer_->Play(source);
  return voice;
}

void MixerAudioBackend::StopVoice(int voice) {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  mixer_->Stop(it->second);
  owners_[static_cast<std::size_t>(it->second)] = 0;
  voices_.erase(it);
}

bool MixerAudioBackend::IsVoicePlaying(int voice) const {
  auto it = voices_.find(voice);
  return it != voices_.end() && mixer_->IsPlaying(it->second);
}

}  // namespace engine::sdl
