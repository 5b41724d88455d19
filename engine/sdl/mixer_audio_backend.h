#pragma once
// The desktop sound backend: the world's audio sources play through our AudioMixer.
// Clips are asset keys, decoded once and kept; voices reuse mixer sources that have
// finished, so a game of one-shots does not grow the mixer. Main thread only.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/sdl/audio_clip.h"
#include "engine/sdl/audio_mixer.h"
#include "engine/world/audio.h"

namespace engine::sdl {

class MixerAudioBackend final : public IAudioBackend {
 public:
  explicit MixerAudioBackend(std::shared_ptr<AudioMixer> mixer);

  // Negative pitches play forwards at their speed: the mixer has no reverse.
  int StartVoice(const std::string& clip, float volume, float pitch, bool loop) override;
  void StopVoice(int voice) override;
  bool IsVoicePlaying(int voice) const override;
  float ClipLength(const std::string& clip) const override;

  // The decoded clip under an asset key, or null (logged once) when it is missing or broken.
  std::shared_ptr<const AudioClip> Clip(const std::string& key) const;
  AudioMixer& Mixer() { return *mixer_; }

 private:
  std::shared_ptr<AudioMixer> mixer_;
  mutable std::map<std::string, std::shared_ptr<const AudioClip>> clips_;
  std::map<int, AudioMixer::SourceId> voices_;  // live voice id -> its source
  std::vector<int> owners_;                     // per source: the voice on it, 0 for none
  int nextVoice_ = 1;
};

}  // namespace engine::sdl
