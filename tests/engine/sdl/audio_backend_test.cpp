/*
 * Plays generated sine waves through MixerAudioBackend and judges the result by voice state and by
 * the loudness of the mixed samples. The fixture has no sound device: time passes only when a test
 * calls Mix, which makes voice endings exact. The last test runs a whole SdlApp instead, where
 * AudioSource reaches the same backend through AudioBackend and stepping the app moves the sound
 * on.
 */
#include "engine/sdl/mixer_audio_backend.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

#include "engine/assets/asset_catalogue.h"
#include "engine/base/log.h"
#include "engine/scene/game_object.h"
#include "engine/sdl/sdl_app.h"
#include "tests/engine/sdl/render_support.h"

namespace engine::sdl {
namespace {

using testing::TempDir;

// A 16-bit mono WAV at 48 kHz holding a sine.
void WriteSineWav(const std::string& path, double seconds, double frequency, double amplitude) {
  const int frames = static_cast<int>(seconds * kMixRate);
  std::vector<std::int16_t> samples(static_cast<std::size_t>(frames));
  for (int i = 0; i < frames; ++i)
    samples[static_cast<std::size_t>(i)] =
        static_cast<std::int16_t>(std::lround(32767 * amplitude * std::sin(2 * std::numbers::pi * frequency * i / kMixRate)));
  std::ofstream out(path, std::ios::binary);
  auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  const auto bytes = static_cast<std::uint32_t>(samples.size() * 2);
  out.write("RIFF", 4);
  // The RIFF size counts everything after the first 8 bytes: 4 for "WAVE", 24 for the format chunk
  // and 8 for the data header make 36, plus the samples. The 0.1 s tone has 4800 frames, so 9600
  // bytes of samples.
  u32(36 + bytes);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(kMixRate);
  // Bytes per second: one channel of two bytes per frame.
  u32(kMixRate * 2);
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(bytes);
  out.write(reinterpret_cast<const char*>(samples.data()), bytes);
}

// Measures the left channel over frames begin to end, end excluded. The mix is interleaved stereo,
// so frame i starts at index 2 * i. The range must not be empty.
double Rms(const std::vector<float>& mix, int begin, int end) {
  double sum = 0;
  for (int i = begin; i < end; ++i) sum += double(mix[2 * std::size_t(i)]) * mix[2 * std::size_t(i)];
  return std::sqrt(sum / (end - begin));
}

class MixerBackend : public ::testing::Test {
 protected:
  MixerBackend() {
    WriteSineWav(assets.File("tone.wav"), 0.1, 400, 0.5);
    AssetCatalogue::Init(assets.Path());
  }
  // The catalogue is shared by the process, so it is cleared before the folder it points to
  // disappears.
  ~MixerBackend() override { AssetCatalogue::Clear(); }

  // Asks for at most 480 frames at a time, and fewer in the last block if the total is no multiple
  // of that.
  std::vector<float> Mix(int frames) {
    std::vector<float> out(std::size_t(frames) * 2);
    for (int done = 0; done < frames; done += 480) mixer->MixInto(out.data() + 2 * std::size_t(done), std::min(480, frames - done));
    return out;
  }

  TempDir assets;
  std::shared_ptr<AudioMixer> mixer = std::make_shared<AudioMixer>();  // no device: mixed by hand
  MixerAudioBackend backend{mixer};
};

TEST_F(MixerBackend, TwoVoicesAtTwoPitchesLastTheirLengthAtTheirLevel) {
  EXPECT_NEAR(backend.ClipLength("tone.wav"), 0.1f, 1e-4f);
  const int normal = backend.StartVoice("tone.wav", 1.0f, 1.0f, false);
  // At pitch 2 the 4800 frames last 2400, so this voice ends halfway through the normal one.
  const int fast = backend.StartVoice("tone", 0.5f, 2.0f, false);  // the stem names the file too
  ASSERT_GT(normal, 0);
  ASSERT_GT(fast, 0);
  EXPECT_NE(normal, fast);
  EXPECT_TRUE(backend.IsVoicePlaying(normal));
  EXPECT_TRUE(backend.IsVoicePlaying(fast));

  const std::vector<float> first = Mix(2400);  // 0.05 s: the fast voice has run out
  EXPECT_FALSE(backend.IsVoicePlaying(fast));
  EXPECT_TRUE(backend.IsVoicePlaying(normal));
  const std::vector<float> second = Mix(2400);
  EXPECT_FALSE(backend.IsVoicePlaying(normal));
  const std::vector<float> after = Mix(480);

  // Sines of 0.5 and 0.25 (the second at volume 0.5), uncorrelated: RMS sqrt((0.25 + 0.0625) / 2).
  EXPECT_NEAR(Rms(first, 0, 2400), std::sqrt((0.25 + 0.0625) / 2), 0.01);
  // One sine of amplitude 0.5 is left, and the RMS of a sine is its amplitude divided by the
  // square root of 2, here about 0.354.
  EXPECT_NEAR(Rms(second, 0, 2400), 0.5 / std::sqrt(2.0), 0.01);
  EXPECT_EQ(Rms(after, 0, 480), 0.0);
}

TEST_F(MixerBackend, FinishedSourcesAreReusedAndOldVoicesStayStopped) {
  const int a = backend.StartVoice("tone.wav", 1, 1, false);
  const int music = backend.StartVoice("tone.wav", 1, 1, true);
  // 480 frames more than the clip holds, so the plain voice has ended while the looping one has
  // started over.
  Mix(4800 + 480);
  EXPECT_FALSE(backend.IsVoicePlaying(a));
  EXPECT_TRUE(backend.IsVoicePlaying(music)) << "a loop plays on";
  EXPECT_EQ(mixer->SourceCount(), 2);

  const int b = backend.StartVoice("tone.wav", 1, -1, false);  // backwards is not offered: forwards
  EXPECT_EQ(mixer->SourceCount(), 2) << "took the finished source";
  EXPECT_TRUE(backend.IsVoicePlaying(b));
  // Voice ids are not tied to a source for good: a and b used the same source in turn, yet
  // stopping a has no effect on b.
  backend.StopVoice(a);  // the old id must not stop the new voice on its source
  EXPECT_TRUE(backend.IsVoicePlaying(b));
  backend.StopVoice(music);
  EXPECT_FALSE(backend.IsVoicePlaying(music));
  backend.StopVoice(b);
  EXPECT_FALSE(backend.IsVoicePlaying(b));
  EXPECT_EQ(Rms(Mix(480), 0, 480), 0.0);
}

TEST_F(MixerBackend, MissingClipsStartNothingAndAreReportedOnce) {
  LogCapture logs;
  // 0 means that no voice was started. Real ids are positive, so 0 can be passed to the other
  // calls and matches nothing.
  EXPECT_EQ(backend.StartVoice("no_such_sound", 1, 1, false), 0);
  EXPECT_EQ(backend.StartVoice("no_such_sound", 1, 1, false), 0);
  EXPECT_LE(backend.ClipLength("no_such_sound"), 0.0f);
  EXPECT_FALSE(backend.IsVoicePlaying(0));
  // Two failed starts and a length query for the same name share one error, so a sound requested
  // every frame cannot flood the log.
  EXPECT_EQ(logs.Count(LogLevel::Error), 1);
  EXPECT_TRUE(logs.Contains("no_such_sound", LogLevel::Error));
  backend.StopVoice(0);  // harmless
}

TEST(SdlAppAudio, AudioSourcesPlayThroughTheMixerWhileTheAppRuns) {
  TempDir assets;
  WriteSineWav(assets.File("click.wav"), 0.2, 300, 0.3);
  {
    SdlApp app(testing::OffscreenOptions(assets, 64, 64));  // offscreen: SDL's dummy sound driver
    ASSERT_EQ(&AudioBackend::Get(), static_cast<IAudioBackend*>(&app.GetAudio()));
    GameObject* go = GameObject::Create("Speaker");
    auto* source = go->AddComponent<AudioSource>();
    // Leaves the explicit Play as the one thing that starts a voice, so the source count of 1 is
    // exact.
    source->SetPlayOnAwake(false);
    source->SetClip("click.wav");
    source->SetPitch(2);
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(app.GetAudio().Mixer().SourceCount(), 1);
    // At pitch 2 this uses up 0.1 s of the 0.2 s clip. The next step brings the total to 0.22 s,
    // past the end.
    app.Step(0.05f);
    EXPECT_TRUE(source->IsPlaying());
    app.Step(0.06f);  // 0.11 s of real time: past 0.2 s at double speed
    EXPECT_FALSE(source->IsPlaying());
  }
  // The app has been destroyed by now, and Get must still return a backend, just no longer the one
  // the app owned.
  EXPECT_EQ(dynamic_cast<MixerAudioBackend*>(&AudioBackend::Get()), nullptr) << "uninstalled with the app";
}

}  // namespace
}  // namespace engine::sdl
