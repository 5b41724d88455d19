/*
 * Sums the playing sources into one stereo stream, for SDL's audio callback or for a direct caller
 * of MixInto. Sources sit in a vector that only grows and are addressed by index, so an id stays
 * valid as long as the mixer. The control methods change a source under the mutex, and MixInto
 * holds the same mutex while it reads the sources, moves them forward and stops single shots that
 * ran out. OpenDevice only connects the callback, so sources can be set up before it or without
 * it.
 */
#include "engine/sdl/audio_mixer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/base/log.h"

namespace engine::sdl {

AudioMixer::AudioMixer() = default;

// The device must close before the members go, because the callback uses the mutex and the
// sources.
AudioMixer::~AudioMixer() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);  // waits for a running callback
  if (audioStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool AudioMixer::OpenDevice() {
  if (device_ != 0) return true;
  if (deviceTried_) return false;
  // Set before the attempt, so that a failure at either step below also counts as the one try.
  deviceTried_ = true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning(std::string("No audio: ") + SDL_GetError() + "; running silent");
    return false;
  }
  audioStarted_ = true;
  SDL_AudioSpec want{};
  want.freq = kMixRate;
  want.format = AUDIO_F32SYS;
  want.channels = kMixChannels;
  want.samples = 1024;
  want.callback = &AudioMixer::Callback;
  want.userdata = this;
  SDL_AudioSpec have{};
  // No allowed changes: SDL converts to whatever the hardware wants.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device_ == 0) {
    Log::Warning(std::string("No audio device: ") + SDL_GetError() + "; running silent");
    // Balances the init above at once; clearing the flag keeps the destructor from doing it a
    // second time.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    audioStarted_ = false;
    return false;
  }
  // SDL opens a device paused; the callback starts running only from here.
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

// `length` is in bytes and a stereo float frame takes 8, so 8192 bytes are 1024 frames.
void AudioMixer::Callback(void* self, std::uint8_t* stream, int length) {
  static_cast<AudioMixer*>(self)->MixInto(reinterpret_cast<float*>(stream),
                                          length / static_cast<int>(sizeof(float) * kMixChannels));
}

AudioMixer::SourceId AudioMixer::CreateSource() {
  std::lock_guard lock(mutex_);
  sources_.emplace_back();
  return static_cast<SourceId>(sources_.size() - 1);
}

int AudioMixer::SourceCount() const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(sources_.size());
}

// Call with mutex_ held, and drop the pointer before unlocking: CreateSource may reallocate the
// vector. It must not lock by itself, since the mutex is not recursive.
AudioMixer::Source* AudioMixer::Find(SourceId source) {
  if (source < 0 || static_cast<std::size_t>(source) >= sources_.size()) {
    Log::Error("Unknown audio source " + std::to_string(source));
    return nullptr;
  }
  return &sources_[static_cast<std::size_t>(source)];
}

const AudioMixer::Source* AudioMixer::Find(SourceId source) const {
  return const_cast<AudioMixer*>(this)->Find(source);
}

void AudioMixer::SetClip(SourceId source, std::shared_ptr<const AudioClip> clip) {
  std::unique_lock lock(mutex_);
  if (Source* s = Find(source)) {
    std::swap(s->clip, clip);
    // The position counts frames of the old clip and could lie past the end of a shorter new one,
    // so playback stops and rewinds.
    s->playing = false;
    s->position = 0.0;
  }
  lock.unlock();  // the old clip is freed here, not on the audio thread
}

void AudioMixer::SetVolume(SourceId source, float volume) {
  std::lock_guard lock(mutex_);
  if (Source* s = Find(source)) s->volume = std::clamp(volume, 0.0f, 1.0f);
}

void AudioMixer::SetPitch(SourceId source, float pitch) {
  std::lock_guard lock(mutex_);
  if (Source* s = Find(source)) s->pitch = std::clamp(pitch, kMinPitch, kMaxPitch);
}

void AudioMixer::SetLoop(SourceId source, bool loop) {
  std::lock_guard lock(mutex_);
  if (Source* s = Find(source)) s->loop = loop;
}

void AudioMixer::Play(SourceId source) {
  std::lock_guard lock(mutex_);
  if (Source* s = Find(source)) {
    s->position = 0.0;
    // An empty clip must not count as playing: MixInto reads a frame before it checks the length,
    // and wraps by dividing by that length.
    s->playing = s->clip != nullptr && s->clip->Frames() > 0;
  }
}

void AudioMixer::Stop(SourceId source) {
  std::lock_guard lock(mutex_);
  if (Source* s = Find(source)) {
    s->playing = false;
    s->position = 0.0;
  }
}

bool AudioMixer::IsPlaying(SourceId source) const {
  std::lock_guard lock(mutex_);
  const Source* s = Find(source);
  return s != nullptr && s->playing;
}

void AudioMixer::SetMasterVolume(float volume) {
  std::lock_guard lock(mutex_);
  master_ = std::clamp(volume, 0.0f, 1.0f);
}

float AudioMixer::MasterVolume() const {
  std::lock_guard lock(mutex_);
  return master_;
}

void AudioMixer::MixInto(float* out, int frames) {
  if (out == nullptr || frames <= 0) return;
  const std::size_t count = static_cast<std::size_t>(frames) * kMixChannels;
  std::fill(out, out + count, 0.0f);
  std::lock_guard lock(mutex_);
  for (Source& s : sources_) {
    if (!s.playing || !s.clip) continue;
    const float* data = s.clip->Samples().data();
    const int length = s.clip->Frames();
    const float gain = s.volume * master_;
    const double step = s.pitch;
    double pos = s.position;
    for (int f = 0; f < frames; ++f) {
      // The whole part picks the frame and the fraction blends towards the next: position 2.25
      // gives frame 2 plus a quarter of the way to frame 3. The position is below `length` here,
      // so frame i exists.
      const int i = static_cast<int>(pos);
      const float t = static_cast<float>(pos - i);
      // Past the end a looping clip goes on with its first frame, a single shot with silence.
      const int j = i + 1 < length ? i + 1 : (s.loop ? 0 : -1);
      const float l0 = data[2 * i];
      const float r0 = data[2 * i + 1];
      const float l1 = j >= 0 ? data[2 * j] : 0.0f;
      const float r1 = j >= 0 ? data[2 * j + 1] : 0.0f;
      out[2 * f] += (l0 + (l1 - l0) * t) * gain;
      out[2 * f + 1] += (r0 + (r1 - r0) * t) * gain;
      pos += step;
      if (pos >= length) {
        if (!s.loop) {
          s.playing = false;
          break;
        }
        // fmod rather than one subtraction, because a step can exceed a short clip: with 5 frames
        // and pitch 16, position 4 goes to 20 and wraps to 0. The fraction survives, which keeps
        // the loop in time.
        pos = std::fmod(pos, static_cast<double>(length));
      }
    }
    s.position = s.playing ? pos : 0.0;
  }
  // Clamped only after all sources are summed, so 0.8 + 0.7 - 0.6 comes out as 0.9 and not 0.4.
  for (std::size_t k = 0; k < count; ++k) out[k] = std::clamp(out[k], -1.0f, 1.0f);
}

}  // namespace engine::sdl
