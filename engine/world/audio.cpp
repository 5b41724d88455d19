/*
 * Starts voices on the installed backend and decides from the unscaled clock whether they still
 * play. StartVoice freezes the clip's length, pitch and loop flag into a Voice, so later setter
 * calls leave running sounds alone. Play replaces the one main voice, PlayOneShot adds voices
 * beside it, and Stop, which disabling also runs, ends them all. Nothing here updates per frame:
 * finished one-shots are dropped when PlayOneShot or IsPlaying next looks.
 */
#include "engine/world/audio.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/scene/world.h"

namespace engine {
namespace {

// Built on first use, so a caller never meets a null backend; the reference lets Set replace the
// pointer in place.
std::shared_ptr<IAudioBackend>& Installed() {
  static std::shared_ptr<IAudioBackend> backend = std::make_shared<NullAudioBackend>();
  return backend;
}

double Now() { return engine::Time::UnscaledTime(); }

}  // namespace

int NullAudioBackend::StartVoice(const std::string& /*clip*/, float /*volume*/, float /*pitch*/, bool /*loop*/) {
  return NewVoiceId();
}

float NullAudioBackend::ClipLength(const std::string& clip) const {
  auto it = lengths_.find(clip);
  return it != lengths_.end() ? it->second : defaultLength_;
}

int RecordingAudioBackend::StartVoice(const std::string& clip, float volume, float pitch, bool loop) {
  int id = NewVoiceId();
  calls_.push_back({Call::Kind::Start, id, clip, volume, pitch, loop});
  active_[id] = clip;
  return id;
}

void RecordingAudioBackend::StopVoice(int voice) {
  auto it = active_.find(voice);
  // A stop for a voice that is not active is still recorded, with an empty clip name.
  calls_.push_back({Call::Kind::Stop, voice, it != active_.end() ? it->second : std::string(), 0, 0, false});
  if (it != active_.end()) active_.erase(it);
}

bool RecordingAudioBackend::IsVoicePlaying(int voice) const { return active_.count(voice) > 0; }

std::vector<std::string> RecordingAudioBackend::StartedClips() const {
  std::vector<std::string> out;
  for (const Call& c : calls_)
    if (c.kind == Call::Kind::Start) out.push_back(c.clip);
  return out;
}

IAudioBackend& AudioBackend::Get() { return *Installed(); }
std::shared_ptr<IAudioBackend> AudioBackend::Shared() { return Installed(); }

void AudioBackend::Set(std::shared_ptr<IAudioBackend> backend) {
  Installed() = backend ? std::move(backend) : std::make_shared<NullAudioBackend>();
}

bool AudioSource::Voice::Playing(double now) const {
  if (loop) return true;
  // A known length decides by time alone; the backend is asked only when the length is unknown,
  // and a backend that is gone counts as not playing.
  if (length > 0) return now - startedAt < double(length);
  auto b = backend.lock();
  return b && id != 0 && b->IsVoicePlaying(id);
}

void AudioSource::SetVolume(float volume) { volume_ = Mathf::Clamp01(volume); }
void AudioSource::SetPitch(float pitch) { pitch_ = std::clamp(pitch, -3.0f, 3.0f); }

AudioSource::Voice AudioSource::StartVoice(const std::string& clip, float volume, bool loop) const {
  Voice v;
  std::shared_ptr<IAudioBackend> backend = AudioBackend::Shared();
  // Held weakly, so a voice neither keeps a replaced backend alive nor sends its stop to the new
  // one.
  v.backend = backend;
  v.loop = loop;
  v.startedAt = Now();
  float length = backend->ClipLength(clip);
  float speed = std::fabs(pitch_);
  // A 3 s clip at pitch -1.5 lasts 2 s, since only the speed counts. At pitch 0 it never runs out,
  // hence infinity instead of a division by zero.
  if (length > 0) v.length = speed > 1e-6f ? length / speed : std::numeric_limits<float>::infinity();
  v.id = backend->StartVoice(clip, volume, pitch_, loop);
  return v;
}

void AudioSource::StopVoice(Voice& voice) {
  if (voice.id != 0)
    if (auto b = voice.backend.lock()) b->StopVoice(voice.id);
  // Clearing the id makes a second stop of the same voice do nothing.
  voice = Voice{};
}

void AudioSource::Play() {
  if (mainStarted_) StopVoice(main_);
  // Cleared before the empty check, so playing with no clip leaves the source stopped.
  mainStarted_ = false;
  if (clip_.empty()) return;
  main_ = StartVoice(clip_, volume_, loop_);
  mainStarted_ = true;
}

void AudioSource::Stop() {
  if (mainStarted_) StopVoice(main_);
  mainStarted_ = false;
  for (Voice& v : oneShots_) StopVoice(v);
  oneShots_.clear();
}

void AudioSource::PlayOneShot(const std::string& clip, float volumeScale) {
  if (clip.empty()) return;
  double now = Now();
  std::erase_if(oneShots_, [now](const Voice& v) { return !v.Playing(now); });
  oneShots_.push_back(StartVoice(clip, Mathf::Clamp01(volume_ * volumeScale), false));
}

bool AudioSource::IsPlaying() const {
  double now = Now();
  if (mainStarted_ && main_.Playing(now)) return true;
  std::erase_if(oneShots_, [now](const Voice& v) { return !v.Playing(now); });
  return !oneShots_.empty();
}

float AudioSource::Time() const {
  double now = Now();
  if (!mainStarted_ || !main_.Playing(now)) return 0;
  double t = now - main_.startedAt;
  // Wraps a loop's elapsed time into one pass: 5 s into a 2 s clip reads 1.
  if (main_.loop && main_.length > 0 && std::isfinite(main_.length)) t = std::fmod(t, double(main_.length));
  return float(t);
}

void AudioSource::OnEnable() {
  if (playOnAwake_ && !clip_.empty()) Play();
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace engine
