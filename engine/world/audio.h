#pragma once
// Sound: audio sources on scene objects play clips (by asset key) through a backend
// seam. The desktop backend mixes real voices; the default one is silent; tests record.
// A source's playing state follows the clip's length in real (unscaled) time, so it
// reads the same with or without a sound device.

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

class IAudioBackend {
 public:
  virtual ~IAudioBackend() = default;
  // Starts a voice; returns its id (above 0), or 0 when nothing could start.
  virtual int StartVoice(const std::string& clip, float volume, float pitch, bool loop) = 0;
  virtual void StopVoice(int voice) = 0;
  virtual bool IsVoicePlaying(int voice) const = 0;
  // The clip's length in seconds at pitch 1; 0 or less when unknown.
  virtual float ClipLength(const std::string& clip) const = 0;
};

// Plays nothing. Clip lengths come from a table, else a default (1 s unless told).
class NullAudioBackend : public IAudioBackend {
 public:
  explicit NullAudioBackend(std::map<std::string, float> lengths = {}, float defaultLength = 1)
      : lengths_(std::move(lengths)), defaultLength_(defaultLength) {}

  void SetClipLength(const std::string& clip, float seconds) { lengths_[clip] = seconds; }
  // 0 or less: lengths of clips not in the table are unknown.
  void SetDefaultLength(float seconds) { defaultLength_ = seconds; }

  int StartVoice(const std::string& clip, float volume, float pitch, bool loop) override;
  void StopVoice(int /*voice*/) override {}
  bool IsVoicePlaying(int /*voice*/) const override { return false; }
  float ClipLength(const std::string& clip) const override;

 protected:
  int NewVoiceId() { return nextVoice_++; }

 private:
  std::map<std::string, float> lengths_;
  float defaultLength_;
  int nextVoice_ = 1;
};

// Remembers every start and stop, for tests. A voice counts as playing until stopped.
class RecordingAudioBackend final : public NullAudioBackend {
 public:
  struct Call {
    enum class Kind { Start, Stop } kind;
    int voice = 0;
    std::string clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
  };

  using NullAudioBackend::NullAudioBackend;

  int StartVoice(const std::string& clip, float volume, float pitch, bool loop) override;
  void StopVoice(int voice) override;
  bool IsVoicePlaying(int voice) const override;

  const std::vector<Call>& Calls() const { return calls_; }
  // The clips started, in order.
  std::vector<std::string> StartedClips() const;
  int ActiveVoiceCount() const { return int(active_.size()); }
  void ClearCalls() { calls_.clear(); }

 private:
  std::vector<Call> calls_;
  std::map<int, std::string> active_;
};

// The backend in use. Never null: a silent NullAudioBackend until one is installed.
class AudioBackend {
 public:
  static IAudioBackend& Get();
  static std::shared_ptr<IAudioBackend> Shared();
  // Null restores the silent default. Voices of the old backend are forgotten.
  static void Set(std::shared_ptr<IAudioBackend> backend);
};

// The scene's ear. The mixer hears everything, so it only marks where it lives.
class AudioListener final : public Component {
 public:
  bool WantsUpdate() const override { return false; }
};

class AudioSource final : public Component {
 public:
  // Asset key of the clip; empty for none (playing it is silent and ends at once).
  const std::string& Clip() const { return clip_; }
  void SetClip(std::string clip) { clip_ = std::move(clip); }
  // 0..1; applies from the next Play.
  float Volume() const { return volume_; }
  void SetVolume(float volume);
  // Playback speed, -3..3; a higher pitch also ends the clip sooner. Applies from the next Play.
  float Pitch() const { return pitch_; }
  void SetPitch(float pitch);
  bool Loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }
  // Plays the clip each time the object becomes active (default true).
  bool PlayOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool play) { playOnAwake_ = play; }

  // Plays the clip from the start, stopping what it played before.
  void Play();
  // Stops the clip and every one-shot of this source.
  void Stop();
  // Plays `clip` once beside the main clip, at Volume() x volumeScale.
  void PlayOneShot(const std::string& clip, float volumeScale = 1);

  // True while the clip or a one-shot plays: until its length (at this pitch) ran out in
  // real time, for ever when looping, or as the backend says when the length is unknown.
  bool IsPlaying() const;
  // Seconds of real time since Play, while the clip plays; 0 otherwise.
  float Time() const;

  bool WantsUpdate() const override { return false; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Voice {
    int id = 0;
    double startedAt = 0;
    float length = 0;  // real seconds; 0 or less: unknown
    bool loop = false;
    std::weak_ptr<IAudioBackend> backend;
    bool Playing(double now) const;
  };
  Voice StartVoice(const std::string& clip, float volume, bool loop) const;
  static void StopVoice(Voice& voice);

  std::string clip_;
  float volume_ = 1;
  float pitch_ = 1;
  bool loop_ = false;
  bool playOnAwake_ = true;
  Voice main_;
  bool mainStarted_ = false;
  mutable std::vector<Voice> oneShots_;
};

}  // namespace engine
