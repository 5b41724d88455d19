#include "engine/world/audio.h"

#include <gtest/gtest.h>

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

using Kind = RecordingAudioBackend::Call::Kind;

class AudioSourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    backend = std::make_shared<RecordingAudioBackend>(std::map<std::string, float>{{"cargo_place", 0.5f}});
    AudioBackend::Set(backend);
    kit = GameObject::Create("AudioKit");
    kit->AddComponent<AudioListener>();
  }
  void TearDown() override { AudioBackend::Set(nullptr); }

  AudioSource* NewSource() {
    auto* s = kit->AddComponent<AudioSource>();
    s->SetPlayOnAwake(false);
    return s;
  }
  void Run(float seconds) {
    for (float t = 0; t < seconds - 1e-6f; t += 0.125f) world.Step(0.125f);
  }

  World world;
  std::shared_ptr<RecordingAudioBackend> backend;
  GameObject* kit = nullptr;
};

TEST_F(AudioSourceTest, PlaysForTheClipLengthInRealTime) {
  AudioSource* s = NewSource();
  s->SetClip("cargo_place");
  s->SetVolume(0.5f);
  s->Play();
  ASSERT_EQ(backend->Calls().size(), 1u);
  const auto& start = backend->Calls()[0];
  EXPECT_EQ(start.kind, Kind::Start);
  EXPECT_EQ(start.clip, "cargo_place");
  EXPECT_FLOAT_EQ(start.volume, 0.5f);
  EXPECT_FALSE(start.loop);
  EXPECT_TRUE(s->IsPlaying());
  Time::SetTimeScale(0);  // paused game time does not hold the sound
  Run(0.375f);
  EXPECT_TRUE(s->IsPlaying());
  EXPECT_NEAR(s->Time(), 0.375f, 1e-4f);
  Run(0.25f);
  EXPECT_FALSE(s->IsPlaying());
  EXPECT_FLOAT_EQ(s->Time(), 0);
  Time::SetTimeScale(1);

  // Unknown clips take the default second; a higher pitch ends sooner.
  s->SetClip("combo");
  s->SetPitch(2);
  s->Play();
  EXPECT_FLOAT_EQ(backend->Calls().back().pitch, 2);
  Run(0.375f);
  EXPECT_TRUE(s->IsPlaying());
  Run(0.25f);
  EXPECT_FALSE(s->IsPlaying());
}

TEST_F(AudioSourceTest, LoopPlaysUntilStoppedAndPlayRestarts) {
  AudioSource* bgm = NewSource();
  bgm->SetClip("bgm");
  bgm->SetLoop(true);
  bgm->Play();
  Run(5);
  EXPECT_TRUE(bgm->IsPlaying());
  EXPECT_TRUE(backend->Calls()[0].loop);
  bgm->Play();  // from the start again: the old voice stops first
  ASSERT_EQ(backend->Calls().size(), 3u);
  EXPECT_EQ(backend->Calls()[1].kind, Kind::Stop);
  EXPECT_EQ(backend->Calls()[1].voice, backend->Calls()[0].voice);
  EXPECT_EQ(backend->Calls()[2].kind, Kind::Start);
  bgm->Stop();
  EXPECT_FALSE(bgm->IsPlaying());
  EXPECT_EQ(backend->ActiveVoiceCount(), 0);
  bgm->Stop();  // stopping twice sends nothing more
  EXPECT_EQ(backend->Calls().size(), 4u);
}

TEST_F(AudioSourceTest, OneShotsPlayBesideTheClipAndStopWithIt) {
  AudioSource* s = NewSource();
  s->SetVolume(0.5f);
  s->PlayOneShot("praise_good", 0.5f);
  EXPECT_TRUE(s->IsPlaying());
  EXPECT_FLOAT_EQ(backend->Calls()[0].volume, 0.25f);
  EXPECT_EQ(s->Clip(), "");  // the source's own clip is untouched
  s->PlayOneShot("cargo_place");
  Run(0.75f);  // the half-second one ended, the one-second one goes on
  EXPECT_TRUE(s->IsPlaying());
  s->Stop();
  EXPECT_FALSE(s->IsPlaying());
  EXPECT_EQ(backend->ActiveVoiceCount(), 1);  // the ended one was never stopped: it ran out
  s->PlayOneShot("");
  EXPECT_FALSE(s->IsPlaying());
}

TEST_F(AudioSourceTest, PlayOnAwakeAndDeactivationStop) {
  kit->SetActive(false);
  auto* s = kit->AddComponent<AudioSource>();
  s->SetClip("bgm");
  s->SetLoop(true);
  EXPECT_FALSE(s->IsPlaying());
  kit->SetActive(true);  // plays on becoming active
  EXPECT_TRUE(s->IsPlaying());
  kit->SetActive(false);
  EXPECT_FALSE(s->IsPlaying());
  EXPECT_EQ(backend->ActiveVoiceCount(), 0);

  // No clip: nothing starts.
  AudioSource* silent = NewSource();
  silent->Play();
  EXPECT_FALSE(silent->IsPlaying());
  EXPECT_EQ(backend->StartedClips(), (std::vector<std::string>{"bgm"}));
}

TEST_F(AudioSourceTest, UnknownLengthFollowsTheBackend) {
  backend->SetDefaultLength(0);
  AudioSource* s = NewSource();
  s->SetClip("streamed");
  s->Play();
  Run(30);
  EXPECT_TRUE(s->IsPlaying());  // the recording backend keeps it until stopped
  backend->StopVoice(backend->Calls()[0].voice);
  EXPECT_FALSE(s->IsPlaying());
}

TEST(AudioBackend, DefaultsToSilenceAndSourcesOutliveASwap) {
  World world;
  AudioBackend::Set(nullptr);
  EXPECT_GT(AudioBackend::Get().StartVoice("x", 1, 1, false), 0);
  EXPECT_FLOAT_EQ(AudioBackend::Get().ClipLength("x"), 1);

  auto recording = std::make_shared<RecordingAudioBackend>();
  AudioBackend::Set(recording);
  auto* s = GameObject::Create("Src")->AddComponent<AudioSource>();
  s->SetClip("bgm");
  s->SetLoop(true);
  s->Play();
  AudioBackend::Set(nullptr);
  recording.reset();  // the old backend is gone: stopping its voice must not touch it
  s->Stop();
  EXPECT_FALSE(s->IsPlaying());
}

}  // namespace
}  // namespace engine
