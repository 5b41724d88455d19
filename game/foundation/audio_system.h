#pragma once
// Sound effects and music. The kit part plays clips by asset key on a pool of sources
// that lives on the scene object "AudioKit"; the game's AudioSystem adds the AudioKey
// names, the combo pitch, the music switch, and the pop-up and button-press sounds.
//
//   audio->PlaySfx(AudioKey::cargo_paired);
//   audio->PlaySfx(AudioKey::praise_good, [](engine::AudioSource* s) { s->SetVolume(0.5f); });
//   audio->OnCombo(stars);  // pitch 1 + 0.1 x stars

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/architecture.h"
#include "engine/app/subscription.h"
#include "engine/scene/object.h"
#include "engine/world/audio.h"
#include "game/foundation/addressables_utility.h"
#include "game/foundation/audio_key.h"

namespace Fennix::Audio {

class AbstractAudioKit {
 public:
  using BeforePlay = std::function<void(engine::AudioSource*)>;

  // Creates "AudioKit" (kept across scene loads) with the listener and the music source.
  // Needs a current world. `sfxEnabled` is asked before every effect.
  AbstractAudioKit(Fennix::Interface::IAssetLoader* loader, std::function<bool()> sfxEnabled);
  virtual ~AbstractAudioKit() = default;
  AbstractAudioKit(const AbstractAudioKit&) = delete;
  AbstractAudioKit& operator=(const AbstractAudioKit&) = delete;

  // Plays the clip of `key` on the first idle effect source (a new one when all are
  // busy), at pitch 1 and volume 1 unless `beforePlay` changes them. Nothing when effects
  // are off.
  void PlaySfx(const std::string& key, const BeforePlay& beforePlay = {});
  // The clip under `path`, loaded once; a key without an asset is remembered as nothing.
  std::optional<Fennix::Interface::AudioClip> GetClip(const std::string& path);
  // Starts the looping music from the beginning with the clip of `key`.
  void PlayBgm(const std::string& key, const BeforePlay& beforePlay = {});
  void StopBgm();
  // Stops the first playing effect source that holds this clip.
  void StopSfx(const std::string& clipKey);
  // Destroys every effect source and forgets every clip.
  void Clear();

  engine::GameObject* KitObject() const { return kit_.Get(); }
  engine::AudioSource* BgmSource() const { return bgm_.Get(); }
  int SfxSourceCount() const { return static_cast<int>(sfxSources_.size()); }

 protected:
  Fennix::Interface::IAssetLoader* loader_;
  std::function<bool()> sfxEnabled_;

 private:
  engine::AudioSource* TakeIdleSource();

  engine::Handle<engine::GameObject> kit_;
  engine::Handle<engine::AudioListener> listener_;
  engine::Handle<engine::AudioSource> bgm_;
  std::vector<engine::Handle<engine::AudioSource>> sfxSources_;
  std::map<std::string, std::optional<Fennix::Interface::AudioClip>> clipCache_;
};

}  // namespace Fennix::Audio

namespace Tolvane::Models {
class SettingsModel;
}

namespace Tolvane::Audio {

class AudioSystem : public engine::ISystem, public Fennix::Audio::AbstractAudioKit {
 public:
  // `isSoundOn` is asked at every play, so a change of the setting applies at once.
  AudioSystem(Fennix::Interface::IAssetLoader* loader, std::function<bool()> isSoundOn)
      : AbstractAudioKit(loader, std::move(isSoundOn)) {}

  // Music follows SettingsModel.Music from now on (starting at once when it is on); pop-up
  // panels play "pop_panel" as they show, press-bounce buttons "btn_click" as they go down.
  void Init() override;
  // Removes the pop-up hook again.
  void Deinit() override;

  using AbstractAudioKit::PlaySfx;
  void PlaySfx(AudioKey key, const BeforePlay& beforePlay = {});
  // The combo sound at pitch 1 + 0.1 x `currentCombo`.
  void OnCombo(int currentCombo);

 private:
  Tolvane::Models::SettingsModel* model_ = nullptr;
  engine::Subscription musicToken_;
  engine::Subscription popUpToken_;
  engine::Subscription clickToken_;
};

}  // namespace Tolvane::Audio
