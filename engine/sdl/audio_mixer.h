#pragma once
// Our own small mixer: any number of sources, each with a clip, volume, pitch and a loop
// flag, summed into float stereo at 48 kHz inside the SDL audio callback. Pitch
// resamples with linear interpolation; a looping source wraps sample-accurately (the
// sample after the last is the first), so music loops without a click. Without an
// audio device everything still works, silently. Control calls come from the main
// thread; mixing runs on SDL's audio thread under a lock.

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/sdl/audio_clip.h"

namespace engine::sdl {

class AudioMixer {
 public:
  using SourceId = int;

  AudioMixer();
  ~AudioMixer();
  AudioMixer(const AudioMixer&) = delete;
  AudioMixer& operator=(const AudioMixer&) = delete;

  // Opens the default output and starts mixing into it. Tried once: if no device opens,
  // logs a warning and stays silent. True when a device is running.
  bool OpenDevice();
  bool HasDevice() const { return device_ != 0; }

  // A new stopped source without a clip, volume 1, pitch 1, not looping.
  SourceId CreateSource();
  int SourceCount() const;

  void SetClip(SourceId source, std::shared_ptr<const AudioClip> clip);
  void SetVolume(SourceId source, float volume);  // clamped to 0..1
  void SetPitch(SourceId source, float pitch);    // playback speed, clamped to kMinPitch..kMaxPitch
  void SetLoop(SourceId source, bool loop);
  // Plays the clip from its start; a source without a clip stays silent and not playing.
  void Play(SourceId source);
  void Stop(SourceId source);
  bool IsPlaying(SourceId source) const;

  void SetMasterVolume(float volume);  // clamped to 0..1
  float MasterVolume() const;

  // Overwrites `frames` stereo frames (2 x frames floats) with the mix of every playing
  // source and advances them. The audio callback calls this; tests call it directly.
  void MixInto(float* out, int frames);

  static constexpr float kMinPitch = 0.01f;
  static constexpr float kMaxPitch = 16.0f;

 private:
  struct Source {
    std::shared_ptr<const AudioClip> clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool playing = false;
    double position = 0.0;  // in clip frames
  };

  Source* Find(SourceId source);
  const Source* Find(SourceId source) const;
  static void Callback(void* self, std::uint8_t* stream, int length);

  mutable std::mutex mutex_;
  std::vector<Source> sources_;
  float master_ = 1.0f;
  std::uint32_t device_ = 0;
  bool deviceTried_ = false;
  bool audioStarted_ = false;
};

}  // namespace engine::sdl
