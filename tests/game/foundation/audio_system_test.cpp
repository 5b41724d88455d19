/*
 * Runs the audio system in a small container under a headless app and reads what it played from a
 * recording backend. A scratch folder supplies the sounds, and the first use of Audio or Settings
 * boots the container, which starts the music if its switch is on. Tests then look through the
 * recorded starts, where looping ones are music and the others effects. The container and the
 * installed backend are static, so TearDown resets both after each test. The key table and the
 * shipped sounds are checked without this fixture.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/architecture.h"
#include "engine/assets/asset_catalogue.h"
#include "engine/headless/headless_app.h"
#include "engine/prefs/preference_store.h"
#include "engine/scene/game_object.h"
#include "engine/ui/selectable.h"
#include "engine/world/audio.h"
#include "game/foundation/addressables_utility.h"
#include "game/foundation/audio_key.h"
#include "game/foundation/audio_system.h"
#include "game/foundation/player_pref_prefs_utility.h"
#include "game/models/settings_model.h"
#include "game/ui_framework/fade_ui_panel.h"
#include "game/ui_framework/pop_ui_panel.h"
#include "game/ui_framework/sexy_btn.h"

using engine::RecordingAudioBackend;
using Tolvane::Audio::AudioKey;
using Tolvane::Audio::AudioKeyName;
using Tolvane::Audio::AudioSystem;
using Tolvane::Models::SettingsModel;
namespace fs = std::filesystem;

namespace {

class AudioArch : public engine::Architecture<AudioArch> {
 protected:
  // Goes from utilities to the model to the system, so that whatever a later part looks up is
  // already registered.
  void Init() override {
    RegisterUtility<Tolvane::Utility::IPrefsUtility>(std::make_unique<Tolvane::Utility::PlayerPrefPrefsUtility>());
    auto loader = std::make_unique<Tolvane::Utility::AddressablesUtility>();
    // Taken before the move, since the container owns the loader afterwards; the audio system only
    // borrows it.
    auto* assets = loader.get();
    RegisterUtility(std::move(loader));
    RegisterModel(std::make_unique<SettingsModel>());
    // The sound switch is passed as a function that asks the model at each call, so a changed
    // setting counts from the next effect on and no copy can go stale.
    RegisterSystem(std::make_unique<AudioSystem>(
        assets, [] { return AudioArch::Interface().GetModel<SettingsModel>()->Sound.Value(); }));
  }
};

// A scratch asset folder holding (empty) sound files; only their presence matters here.
struct SoundFolder {
  // The process id keeps test processes running side by side out of each other's folder. The
  // constructor wipes the folder first, in case an earlier run with the same id left files behind.
  fs::path root = fs::temp_directory_path() / ("tolvane_audio_" + std::to_string(::getpid()));
  explicit SoundFolder(const std::vector<std::string>& keys) {
    fs::remove_all(root);
    fs::create_directories(root);
    for (const auto& key : keys) Add(key);
  }
  ~SoundFolder() { fs::remove_all(root); }
  void Add(const std::string& key) const { std::ofstream(root / (key + ".ogg")) << "OggS"; }
  void Remove(const std::string& key) const { fs::remove(root / (key + ".ogg")); }
  // Needed after Add or Remove: with the catalogue up to date, an old answer can only come from
  // the audio system's own cache.
  void Reindex() const { engine::AssetCatalogue::Init(root); }
};

engine::RuntimeOptions OptionsFor(const SoundFolder& folder) {
  engine::RuntimeOptions o = engine::HeadlessApp::DefaultOptions();
  o.assetsDir = folder.root;
  return o;
}

// Panels the way a template builds them; the review prompt is known by its class name.
class UIReview : public Fennix::UI::Panels::PopUIPanel {};
class UIGetProp : public Fennix::UI::Panels::PopUIPanel {};
class UIWin : public Fennix::UI::Panels::FadeUIPanel {
 public:
  void OnESCClick() override {}
};

template <class T>
T* MakePanel(const char* name) {
  engine::GameObject* object = engine::GameObject::CreateUI(name);
  // Hidden before the panel is added, so that OnShowAsync is its first showing.
  object->SetActive(false);
  return object->AddComponent<T>();
}

class AudioSystemTest : public ::testing::Test {
 protected:
  // Must come before the container boots, as the music starts there and its first call would
  // otherwise go unrecorded.
  void SetUp() override { engine::AudioBackend::Set(backend); }
  void TearDown() override {
    // The container goes while the recording backend is still installed, so that anything it stops
    // on the way out still has a backend to go to.
    AudioArch::ResetForTests();
    engine::AudioBackend::Set(nullptr);
  }

  // Boots the container, so the music handler and the hooks attach.
  AudioSystem& Audio() {
    AudioArch::Interface();
    return *AudioArch::Interface().GetSystem<AudioSystem>();
  }
  SettingsModel& Settings() { return *AudioArch::Interface().GetModel<SettingsModel>(); }
  // Returns copies in the order of the calls, so a result stays usable after ClearCalls.
  std::vector<RecordingAudioBackend::Call> Starts() const {
    std::vector<RecordingAudioBackend::Call> out;
    for (const auto& c : backend->Calls())
      if (c.kind == RecordingAudioBackend::Call::Kind::Start) out.push_back(c);
    return out;
  }
  // Leaves out looping starts, so the music begun at boot does not show up among the effects.
  std::vector<std::string> EffectClips() const {
    std::vector<std::string> out;
    for (const auto& c : Starts())
      if (!c.loop) out.push_back(c.clip);
    return out;
  }

  // Members are built in this order and destroyed in reverse: the folder must be there before the
  // app takes it as its asset root, and it outlives the app. The list has no "cheer", which the
  // cache test relies on as a miss.
  SoundFolder sounds{{"cargo_click", "cargo_place", "combo", "bgm", "pop_panel", "btn_click"}};
  engine::HeadlessApp app{OptionsFor(sounds)};
  std::shared_ptr<RecordingAudioBackend> backend = std::make_shared<RecordingAudioBackend>();
};

}  // namespace

TEST(AudioKeyTest, NamesFollowTheListAndTheTestVoicesSit28AboveTheirTwins) {
  struct Case {
    int value;
    const char* name;
  };
  for (const Case& c : {Case{0, "cargo_click"}, Case{9, "bgm"}, Case{18, "fly_box"}, Case{19, "praise_good"},
                        Case{46, "praise_wow"}, Case{47, "praise_spanish_0"}, Case{74, "praise_spanish_27"},
                        Case{75, "lucky_wheel"}, Case{76, "lucky_wheel_end"}}) {
    EXPECT_EQ(AudioKeyName(static_cast<AudioKey>(c.value)), c.name) << c.value;
  }
  // Values 19 to 46 are the 28 voices and 47 to 74 their twins: 19 + 28 = 47 is praise_spanish_0
  // and 46 + 28 = 74 is praise_spanish_27. Moving one block without the other breaks the offset.
  for (int english = static_cast<int>(AudioKey::praise_good); english <= static_cast<int>(AudioKey::praise_wow);
       ++english) {
    const std::string twin(AudioKeyName(static_cast<AudioKey>(english + 28)));
    EXPECT_EQ(twin, "praise_spanish_" + std::to_string(english - 19));
  }
  // One step outside 0 to 76 on either side gives an empty name, not a neighbour's.
  EXPECT_TRUE(AudioKeyName(static_cast<AudioKey>(77)).empty());
  EXPECT_TRUE(AudioKeyName(static_cast<AudioKey>(-1)).empty());
}

TEST(AudioKeyTest, EveryKeyHasItsSoundAmongTheShippedAssets) {
  // Uses the real asset root, not the scratch folder, so a key counted in kAudioKeyCount without a
  // sound file fails here.
  ASSERT_TRUE(engine::AssetCatalogue::Init(engine::AssetCatalogue::DefaultRoot()));
  for (int i = 0; i < Tolvane::Audio::kAudioKeyCount; ++i) {
    const std::string key(AudioKeyName(static_cast<AudioKey>(i)));
    auto path = engine::AssetCatalogue::Resolve(key);
    ASSERT_TRUE(path.has_value()) << key;
    const std::string ext = path->extension().string();
    EXPECT_TRUE(ext == ".ogg" || ext == ".wav") << key << ext;
  }
}

TEST_F(AudioSystemTest, EffectsAskTheSoundSwitchAtEveryPlayAndMusicIgnoresIt) {
  AudioSystem& audio = Audio();
  Settings().Sound.SetValue(false);
  audio.PlaySfx(AudioKey::cargo_click);
  // A combo is an effect as well and asks the same switch.
  audio.OnCombo(2);
  EXPECT_TRUE(EffectClips().empty());
  EXPECT_EQ(audio.SfxSourceCount(), 0);  // returns before choosing a source
  ASSERT_NE(audio.BgmSource(), nullptr);
  EXPECT_TRUE(audio.BgmSource()->IsPlaying());  // music has its own switch

  Settings().Sound.SetValue(true);
  audio.PlaySfx(AudioKey::cargo_click);
  // A single entry: the plays refused while the switch was off were dropped, not held back for
  // later.
  EXPECT_EQ(EffectClips(), std::vector<std::string>{"cargo_click"});
}

TEST_F(AudioSystemTest, SourcesGrowToTheMostEffectsPlayingAtOnceAndStartFresh) {
  AudioSystem& audio = Audio();
  // The callback gets the chosen source and may change it for this play. Volume 0.5 and pitch 2
  // must not carry over to the next clip on that source.
  audio.PlaySfx(AudioKey::cargo_click, [](engine::AudioSource* s) {
    s->SetVolume(0.5f);
    s->SetPitch(2);
  });
  audio.PlaySfx(AudioKey::cargo_place);
  EXPECT_EQ(audio.SfxSourceCount(), 2);  // same frame: two sources

  app.RunSeconds(1.1f);  // clips last a second here
  audio.PlaySfx(AudioKey::combo);
  EXPECT_EQ(audio.SfxSourceCount(), 2);  // an idle one is reused
  const auto starts = Starts();
  ASSERT_FALSE(starts.empty());
  EXPECT_EQ(starts.back().clip, "combo");
  EXPECT_FLOAT_EQ(starts.back().volume, 1);  // reset, whatever the source played before
  EXPECT_FLOAT_EQ(starts.back().pitch, 1);

  // The combo still sounds on one of the two sources, so this clip takes the idle one and the next
  // needs a third.
  audio.PlaySfx(AudioKey::cargo_click);
  audio.PlaySfx(AudioKey::cargo_place);
  EXPECT_EQ(audio.SfxSourceCount(), 3);  // three at once now
  EXPECT_EQ(EffectClips(),
            (std::vector<std::string>{"cargo_click", "cargo_place", "combo", "cargo_click", "cargo_place"}));
}

TEST_F(AudioSystemTest, EachClipKeyIsLoadedOnceAMissIncluded) {
  AudioSystem& audio = Audio();
  audio.PlaySfx(AudioKey::cheer);  // no such asset: a silent play
  audio.PlaySfx(AudioKey::combo);
  EXPECT_EQ(EffectClips(), std::vector<std::string>{"combo"});
  EXPECT_FALSE(audio.GetClip("cheer").has_value());

  // The folder changes under the cache: neither key is looked up again.
  sounds.Add("cheer");
  sounds.Remove("combo");
  sounds.Reindex();
  app.RunSeconds(1.1f);
  audio.PlaySfx(AudioKey::cheer);
  audio.PlaySfx(AudioKey::combo);
  // The combo plays although its file is gone, because the clip was kept; cheer stays silent
  // although its file now exists, because the miss was kept too.
  EXPECT_EQ(EffectClips(), (std::vector<std::string>{"combo", "combo"}));
  EXPECT_FALSE(audio.GetClip("cheer").has_value());
  ASSERT_TRUE(audio.GetClip("combo").has_value());

  // Clear forgets them; the next play looks again.
  audio.Clear();
  EXPECT_EQ(audio.SfxSourceCount(), 0);
  // The two answers have now swapped and match the folder as it was last indexed.
  EXPECT_TRUE(audio.GetClip("cheer").has_value());
  EXPECT_FALSE(audio.GetClip("combo").has_value());
}

TEST_F(AudioSystemTest, ComboPitchRisesATenthPerStep) {
  AudioSystem& audio = Audio();
  struct Case {
    int stars;
    float pitch;
  };
  for (const Case& c : {Case{1, 1.1f}, Case{3, 1.3f}, Case{7, 1.7f}}) {
    // Drops the music start and the previous round, so that exactly one start is left. The pitch
    // is 1 + stars / 10: 3 stars give 1.3.
    backend->ClearCalls();
    audio.OnCombo(c.stars);
    const auto starts = Starts();
    ASSERT_EQ(starts.size(), 1u) << c.stars;
    EXPECT_EQ(starts[0].clip, "combo");
    EXPECT_NEAR(starts[0].pitch, c.pitch, 1e-5) << c.stars;
  }
}

TEST_F(AudioSystemTest, MusicFollowsTheMusicSwitchFromTheStart) {
  AudioSystem& audio = Audio();
  auto starts = Starts();
  ASSERT_EQ(starts.size(), 1u);  // on at boot: it starts at once
  EXPECT_EQ(starts[0].clip, "bgm");
  EXPECT_TRUE(starts[0].loop);

  Settings().Music.SetValue(false);
  EXPECT_FALSE(audio.BgmSource()->IsPlaying());
  // The voice is given up, not just muted or paused, which is why switching on again records a
  // second start.
  EXPECT_EQ(backend->ActiveVoiceCount(), 0);

  Settings().Music.SetValue(true);
  starts = Starts();
  ASSERT_EQ(starts.size(), 2u);  // a new voice: from the beginning
  EXPECT_EQ(starts[1].clip, "bgm");
  EXPECT_EQ(audio.BgmSource()->Time(), 0.0f);
}

TEST_F(AudioSystemTest, MusicStaysOffWhenTheSwitchIsOffAtBoot) {
  // Stored before the first Audio call, because the setting has to be there when the container
  // boots.
  engine::PreferenceStore::Instance().SetInt(SettingsModel::MusicKey, 0);
  AudioSystem& audio = Audio();
  EXPECT_TRUE(Starts().empty());
  EXPECT_FALSE(audio.BgmSource()->IsPlaying());
}

TEST_F(AudioSystemTest, PopUpsPlayThePopUpSoundButNotTheReviewPromptOrFullScreenPanels) {
  AudioSystem& audio = Audio();
  backend->ClearCalls();
  struct Case {
    Fennix::UI::Panels::AbstractUIPanel* panel;
    std::vector<std::string> sounds;
  };
  const Case cases[] = {
      {MakePanel<UIGetProp>("UIGetProp"), {"pop_panel"}},
      {MakePanel<UIReview>("UIReview"), {}},
      {MakePanel<UIWin>("UIWin"), {}},
  };
  for (const Case& c : cases) {
    backend->ClearCalls();
    // The task is let go and the log is read at once with no frame in between, so the sound has to
    // start in the part of OnShowAsync that runs straight away.
    c.panel->OnShowAsync().Forget();
    EXPECT_EQ(EffectClips(), c.sounds) << c.panel->GetGameObject()->GetName();
  }

  audio.Deinit();  // takes the pop-up hook away again
  backend->ClearCalls();
  // The same class that did sound above, so the silence comes from the missing hook and not from
  // the kind of panel.
  MakePanel<UIGetProp>("UIGetProp2")->OnShowAsync().Forget();
  EXPECT_TRUE(EffectClips().empty());
}

TEST_F(AudioSystemTest, PressBounceButtonsClickWhenTheyGoDown) {
  // Called only to boot the container, which attaches the click hook; the returned system is not
  // needed.
  Audio();
  backend->ClearCalls();
  engine::GameObject* object = engine::GameObject::CreateUI("Btn");
  auto* button = object->AddComponent<engine::Button>();
  auto* sexy = object->AddComponent<SexyBtn>();
  engine::PointerEventData e;
  sexy->OnPointerDown(e);
  EXPECT_EQ(EffectClips(), std::vector<std::string>{"btn_click"});

  button->SetInteractable(false);
  sexy->OnPointerDown(e);
  // The log was not cleared, so a click from the disabled button would show as a second entry.
  EXPECT_EQ(EffectClips(), std::vector<std::string>{"btn_click"});
}
