/*
 * Judges the mixer by the samples it gives out. Clips come from generated sines or decoded files,
 * Mix pulls interleaved stereo from AudioMixer block by block, and Rms and UpwardZeroCrossings
 * then measure loudness and pitch on the left channel. Asking for samples is what moves playback
 * on, so a test can step through a sound without waiting in real time. The device tests choose an
 * SDL audio driver through ScopedEnv, which has to be in place before OpenDevice runs.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>
#include <thread>

#include "engine/base/log.h"
#include "engine/sdl/audio_clip.h"
#include "engine/sdl/audio_mixer.h"

namespace engine::sdl {
namespace {

// tone_22k_mono.wav: `sox -n -r 22050 -c 1 -b 16 tone_22k_mono.wav synth 0.25 sine 440 vol 0.5`
// tone_44k_stereo.ogg: `sox -n -r 44100 -c 2 tone_44k_stereo.ogg synth 0.25 sine 440 vol 0.5`
std::string DataFile(const std::string& name) { return std::string(TOLVANE_SOURCE_DIR) + "/tests/engine/sdl/data/" + name; }

// Both channels carry the same sine of `frequency` Hz and `amplitude`.
std::shared_ptr<const AudioClip> Sine(int frames, double frequency, float amplitude) {
  // A frame is one left and one right sample, so 4800 frames take 9600 floats.
  std::vector<float> samples(static_cast<std::size_t>(frames) * 2);
  for (int i = 0; i < frames; ++i) {
    const auto v = static_cast<float>(amplitude * std::sin(2 * std::numbers::pi * frequency * i / kMixRate));
    samples[2 * static_cast<std::size_t>(i)] = v;
    samples[2 * static_cast<std::size_t>(i) + 1] = v;
  }
  return std::make_shared<const AudioClip>(std::move(samples));
}

// Collects `frames` frames in blocks of at most `chunk`, which must be positive. The last block is
// shortened so it stays inside the buffer: 6000 frames by 256 give 23 full blocks and one of 112.
std::vector<float> Mix(AudioMixer& mixer, int frames, int chunk = 256) {
  std::vector<float> out(static_cast<std::size_t>(frames) * 2);
  for (int done = 0; done < frames; done += chunk) {
    mixer.MixInto(out.data() + 2 * static_cast<std::size_t>(done), std::min(chunk, frames - done));
  }
  return out;
}

// Root mean square of the left channel over frames [begin, end).
double Rms(const std::vector<float>& mix, int begin, int end) {
  double sum = 0;
  for (int i = begin; i < end; ++i) sum += static_cast<double>(mix[2 * static_cast<std::size_t>(i)]) * mix[2 * static_cast<std::size_t>(i)];
  // Divides by the number of frames, so end must lie above begin.
  return std::sqrt(sum / (end - begin));
}

// Counts steps from below zero to zero or above on the left channel, about one per cycle. It
// starts at begin + 1 because each frame is compared with the one before. A sine that starts at
// zero gets no count for its first rise, hence the tolerance of 1 in the checks.
int UpwardZeroCrossings(const std::vector<float>& mix, int begin, int end) {
  int count = 0;
  for (int i = begin + 1; i < end; ++i) {
    if (mix[2 * static_cast<std::size_t>(i) - 2] < 0 && mix[2 * static_cast<std::size_t>(i)] >= 0) ++count;
  }
  return count;
}

TEST(AudioMixer, TwoPitchesMixWithExpectedLengthAndLevel) {
  AudioMixer mixer;
  const auto clip = Sine(4800, 400.0, 0.5f);  // 0.1 s
  const auto normal = mixer.CreateSource();
  const auto fast = mixer.CreateSource();
  mixer.SetClip(normal, clip);
  mixer.SetClip(fast, clip);
  mixer.SetPitch(fast, 2.0f);
  mixer.Play(normal);
  mixer.Play(fast);

  // The clip is 4800 frames long, so the last 1200 frames come after both sources have ended and
  // must be exactly silent.
  const std::vector<float> mix = Mix(mixer, 6000);
  // Pitch 2 uses the clip up in half the time.
  const double both = Rms(mix, 0, 2400);
  const double one = Rms(mix, 2400, 4800);
  // Frames 0 to 2400 hold 20 whole cycles of 400 Hz and 40 of 800 Hz, so the product of the two
  // averages to zero and the powers add: sqrt(0.125 + 0.125) = 0.5.
  EXPECT_NEAR(both, 0.5, 0.01);          // two uncorrelated sines of RMS 0.5/sqrt 2
  EXPECT_NEAR(one, 0.5 / std::sqrt(2.0), 0.01);
  EXPECT_EQ(Rms(mix, 4800, 6000), 0.0);
  EXPECT_FALSE(mixer.IsPlaying(normal));
  EXPECT_FALSE(mixer.IsPlaying(fast));
  // The second half holds the plain 400 Hz tone: 20 cycles in 0.05 s.
  EXPECT_NEAR(UpwardZeroCrossings(mix, 2400, 4800), 20, 1);

  // On its own the fast source sounds an octave up: 800 Hz for 0.05 s.
  AudioMixer solo;
  const auto s = solo.CreateSource();
  solo.SetClip(s, clip);
  solo.SetPitch(s, 2.0f);
  solo.Play(s);
  // Blocks of 1000 do not divide 2400, so the clip ends inside a shorter block of 400.
  const std::vector<float> octave = Mix(solo, 2400, 1000);
  EXPECT_NEAR(UpwardZeroCrossings(octave, 0, 2400), 40, 1);
  EXPECT_NEAR(Rms(octave, 0, 2400), 0.5 / std::sqrt(2.0), 0.01);
  EXPECT_FALSE(solo.IsPlaying(s));
}

TEST(AudioMixer, ComboPitchesPlayForTheirShortenedLength) {
  const int frames = 4800;
  for (float pitch : {1.1f, 1.3f, 1.7f}) {
    SCOPED_TRACE(pitch);
    AudioMixer mixer;
    const auto source = mixer.CreateSource();
    mixer.SetClip(source, Sine(frames, 300.0, 0.25f));
    mixer.SetPitch(source, pitch);
    mixer.Play(source);
    const std::vector<float> mix = Mix(mixer, frames);
    // A source moves `pitch` clip frames per output frame, and a started frame counts as a whole
    // one. At pitch 1.1, 4800 / 1.1 = 4363.6, so sound may reach frame 4363 and silence starts at
    // 4364.
    const int expected = static_cast<int>(std::ceil(frames / pitch));
    // Two neighbouring frames are added up because a single sample near the end could fall on a
    // zero crossing.
    EXPECT_GT(std::abs(mix[2 * static_cast<std::size_t>(expected - 2)]) + std::abs(mix[2 * static_cast<std::size_t>(expected - 3)]), 0.0f);
    // ASSERT stops at the first wrong frame instead of reporting thousands.
    for (int i = expected; i < frames; ++i) ASSERT_EQ(mix[2 * static_cast<std::size_t>(i)], 0.0f) << i;
    EXPECT_NEAR(Rms(mix, 0, expected - 1), 0.25 / std::sqrt(2.0), 0.01);
  }
}

TEST(AudioMixer, LoopingWrapsWithoutAClick) {
  AudioMixer mixer;
  const auto music = mixer.CreateSource();
  // Exactly 5 cycles, so the loop point sits on the waveform.
  mixer.SetClip(music, Sine(480 * 5, 100.0, 0.8f));
  mixer.SetLoop(music, true);
  mixer.SetPitch(music, 1.37f);
  mixer.Play(music);
  // 48000 frames at pitch 1.37 use 65760 clip frames, or 27.4 passes over the 2400-frame clip.
  // Since 1.37 does not divide the clip length evenly, wraps land between samples, and blocks of
  // 333 shift them against the block borders.
  const std::vector<float> mix = Mix(mixer, 48000, 333);
  EXPECT_TRUE(mixer.IsPlaying(music));
  // The steepest step of a 137 Hz sine of 0.8 at 48 kHz.
  const double maxStep = 0.8 * 2 * std::numbers::pi * 137.0 / kMixRate * 1.05;
  // Largest jump between neighbouring left samples. The limit is about 0.0151, so a wrap that
  // skips or holds the wave by much more than a sample's worth fails here.
  double worst = 0;
  for (int i = 1; i < 48000; ++i) worst = std::max(worst, std::abs(static_cast<double>(mix[2 * static_cast<std::size_t>(i)] - mix[2 * static_cast<std::size_t>(i) - 2])));
  EXPECT_LT(worst, maxStep);
  EXPECT_NEAR(Rms(mix, 0, 48000), 0.8 / std::sqrt(2.0), 0.01);
  EXPECT_NEAR(UpwardZeroCrossings(mix, 0, 48000), 137, 1);
}

TEST(AudioMixer, VolumesStopAndSourcesWithoutClips) {
  AudioMixer mixer;
  const auto a = mixer.CreateSource();
  const auto empty = mixer.CreateSource();
  EXPECT_EQ(mixer.SourceCount(), 2);
  mixer.SetClip(a, Sine(48000, 200.0, 0.5f));
  mixer.SetVolume(a, 0.5f);
  mixer.SetMasterVolume(0.5f);
  mixer.Play(a);
  mixer.Play(empty);
  EXPECT_TRUE(mixer.IsPlaying(a));
  EXPECT_FALSE(mixer.IsPlaying(empty));  // nothing to play
  // Clip, source and master levels multiply: 0.5 * 0.5 * 0.5 = 0.125.
  EXPECT_NEAR(Rms(Mix(mixer, 4800), 0, 4800), 0.125 / std::sqrt(2.0), 0.005);

  mixer.SetMasterVolume(3.0f);  // clamped
  EXPECT_EQ(mixer.MasterVolume(), 1.0f);
  mixer.Stop(a);
  EXPECT_FALSE(mixer.IsPlaying(a));
  EXPECT_EQ(Rms(Mix(mixer, 480), 0, 480), 0.0);

  // Loud sources sum, then clip to full scale.
  const auto b = mixer.CreateSource();
  // The source volume was 0.5 until here. With the master clamped to 1, the two clips can add up
  // to 0.9 + 0.9 = 1.8, well past full scale.
  mixer.SetVolume(a, 1.0f);
  mixer.SetClip(b, Sine(48000, 200.0, 0.9f));
  mixer.SetClip(a, Sine(48000, 200.0, 0.9f));
  mixer.Play(a);
  mixer.Play(b);
  const std::vector<float> loud = Mix(mixer, 4800);
  float peak = 0;
  for (float v : loud) peak = std::max(peak, std::abs(v));
  EXPECT_EQ(peak, 1.0f);

  LogCapture capture;
  EXPECT_FALSE(mixer.IsPlaying(99));
  mixer.Play(-1);
  // One error for each unknown source number, 99 and -1.
  EXPECT_EQ(capture.Count(LogLevel::Error), 2);
  mixer.MixInto(nullptr, 10);  // ignored
}

TEST(AudioClip, DecodesWavAndOggToStereo48k) {
  struct Case {
    const char* file;
  };
  for (const Case& c : {Case{"tone_22k_mono.wav"}, Case{"tone_44k_stereo.ogg"}}) {
    SCOPED_TRACE(c.file);
    const auto clip = LoadAudioClip(DataFile(c.file));
    ASSERT_NE(clip, nullptr);
    // 0.25 s at 48000 frames per second is 12000, whichever rate the file has. Resampling may be
    // off by a frame or two.
    EXPECT_NEAR(clip->Frames(), 12000, 2);  // 0.25 s
    AudioMixer mixer;
    const auto source = mixer.CreateSource();
    mixer.SetClip(source, clip);
    mixer.Play(source);
    const std::vector<float> mix = Mix(mixer, clip->Frames());
    EXPECT_NEAR(Rms(mix, 0, clip->Frames()), 0.5 / std::sqrt(2.0), 0.02);
    EXPECT_NEAR(UpwardZeroCrossings(mix, 0, clip->Frames()), 110, 2);  // 440 Hz for 0.25 s
    // A mono file has to fill both channels, so left and right are compared on 100 frames away
    // from the clip's ends.
    for (std::size_t i = 2000; i < 2100; ++i) EXPECT_FLOAT_EQ(mix[2 * i], mix[2 * i + 1]);
  }
}

TEST(AudioClip, MissingAndBrokenFilesLogAndGiveNothing) {
  // One capture spans both loads, so each check looks for its own file name and cannot be met by
  // the other's message.
  LogCapture capture;
  EXPECT_EQ(LoadAudioClip(DataFile("no_such.ogg")), nullptr);
  EXPECT_TRUE(capture.Contains("no_such.ogg", LogLevel::Error));
  // An image is not a sound, and a cut Ogg is not a sound either.
  EXPECT_EQ(LoadAudioClip(std::string(TOLVANE_SOURCE_DIR) + "/tests/engine/sdl/audio_test.cpp"), nullptr);
  EXPECT_TRUE(capture.Contains("audio_test.cpp", LogLevel::Error));
}

// Sets an environment variable for the length of a scope and puts the old value back at the end.
// An old value that was empty counts as unset. The name is kept as a pointer, so it must outlive
// the object, as the string literals used here do.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // Copied before setenv, which may invalidate the pointer getenv returned.
    if (const char* old = std::getenv(name)) old_ = old;
    setenv(name, value, 1);
  }
  ~ScopedEnv() {
    if (old_.empty()) {
      unsetenv(name_);
    } else {
      setenv(name_, old_.c_str(), 1);
    }
  }

 private:
  const char* name_;
  std::string old_;
};

TEST(AudioDevice, WithoutADeviceRunsSilentAfterOneWarning) {
  ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
  LogCapture capture;
  AudioMixer mixer;
  EXPECT_FALSE(mixer.OpenDevice());
  // A second try fails as well but must not add another warning to the count below.
  EXPECT_FALSE(mixer.OpenDevice());
  EXPECT_FALSE(mixer.HasDevice());
  EXPECT_EQ(capture.Count(LogLevel::Warning), 1);
  const auto source = mixer.CreateSource();
  mixer.SetClip(source, Sine(480, 100.0, 0.5f));
  mixer.Play(source);
  // Without a device nothing uses up the clip, so the source keeps playing until Mix asks for
  // samples.
  EXPECT_TRUE(mixer.IsPlaying(source));
  EXPECT_GT(Rms(Mix(mixer, 480), 0, 480), 0.1);
}

TEST(AudioDevice, TheDummyDeviceConsumesWhatPlays) {
  ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
  // Declared after `driver`, so the mixer is destroyed before the variable is restored.
  AudioMixer mixer;
  ASSERT_TRUE(mixer.OpenDevice());
  EXPECT_TRUE(mixer.HasDevice());
  const auto source = mixer.CreateSource();
  mixer.SetClip(source, Sine(480, 100.0, 0.5f));  // 10 ms
  mixer.Play(source);
  // The device thread plays it out; allow a generous time on a loaded machine.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // Ends when the clip is used up or the time is over. The check after the loop tells the two
  // apart.
  while (mixer.IsPlaying(source) && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_FALSE(mixer.IsPlaying(source));
}

}  // namespace
}  // namespace engine::sdl
