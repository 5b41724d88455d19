/*
 * Plays effects and music by asset key through audio sources attached to one scene object that
 * outlives scene loads. An effect passes the on/off check, takes an idle source, gets its clip
 * from the cache or the loader, and lets the caller's hook adjust the source before it starts;
 * music does the same on a single looping source without the on/off check. AudioSystem::Init
 * subscribes to the music setting, shown panels and button presses, and those callbacks lead back
 * into the same play methods. Objects are held by handle and resolved before use, since the world
 * can destroy them first.
 */
#include "game/foundation/audio_system.h"

#include <typeinfo>

#include "engine/base/log.h"
#include "engine/scene/game_object.h"
#include "game/models/settings_model.h"
#include "game/ui_framework/class_name.h"
#include "game/ui_framework/pop_ui_panel.h"
#include "game/ui_framework/sexy_btn.h"
#include "game/ui_framework/ui_manager.h"

namespace Fennix::Audio {

AbstractAudioKit::AbstractAudioKit(Fennix::Interface::IAssetLoader* loader, std::function<bool()> sfxEnabled)
    : loader_(loader), sfxEnabled_(std::move(sfxEnabled)) {
  engine::GameObject* kit = engine::GameObject::Create("AudioKit");
  kit->SetDontDestroyOnLoad(true);
  kit_ = kit;
  listener_ = kit->AddComponent<engine::AudioListener>();
  engine::AudioSource* bgm = kit->AddComponent<engine::AudioSource>();
  bgm->SetLoop(true);
  bgm->SetPlayOnAwake(false);
  bgm_ = bgm;
}

engine::AudioSource* AbstractAudioKit::TakeIdleSource() {
  // The pool grows to the largest number of effects that overlapped: with three sources all
  // playing, a fourth request adds a fourth, and later requests reuse whichever idle one comes
  // first. Handles whose source was destroyed are passed over.
  for (auto& handle : sfxSources_) {
    engine::AudioSource* source = handle.Get();
    if (source && !source->IsPlaying()) return source;
  }
  engine::GameObject* kit = kit_.Get();
  if (!kit) return nullptr;  // the kit's object is gone with its world
  engine::AudioSource* source = kit->AddComponent<engine::AudioSource>();
  source->SetPlayOnAwake(false);
  sfxSources_.emplace_back(source);
  return source;
}

void AbstractAudioKit::PlaySfx(const std::string& key, const BeforePlay& beforePlay) {
  // An empty sfxEnabled_ counts as on. Testing it first also matters because calling an empty
  // std::function throws.
  if (sfxEnabled_ && !sfxEnabled_()) return;
  engine::AudioSource* source = TakeIdleSource();
  if (!source) return;
  // A reused source still carries the settings of its last effect, such as a raised combo pitch.
  // The reset comes before the hook so that the hook's changes win.
  source->SetPitch(1);
  source->SetVolume(1);
  auto clip = GetClip(key);
  source->SetClip(clip ? clip->key : std::string());  // no clip: plays silence
  if (beforePlay) beforePlay(source);
  source->Play();
}

std::optional<Fennix::Interface::AudioClip> AbstractAudioKit::GetClip(const std::string& path) {
  // The cached value is itself optional, so a hit may hold nothing. That answer stands, without
  // asking the loader again, until Clear() empties the cache.
  if (auto it = clipCache_.find(path); it != clipCache_.end()) return it->second;
  std::optional<Fennix::Interface::AudioClip> clip;
  if (loader_) clip = loader_->Load<Fennix::Interface::AudioClip>(path);
  clipCache_.emplace(path, clip);
  return clip;
}

void AbstractAudioKit::PlayBgm(const std::string& key, const BeforePlay& beforePlay) {
  engine::AudioSource* bgm = bgm_.Get();
  if (!bgm) return;
  auto clip = GetClip(key);
  bgm->SetClip(clip ? clip->key : std::string());
  // Pitch and volume are not reset here as they are for effects, so what a hook sets on the music
  // source carries over to later tracks.
  if (beforePlay) beforePlay(bgm);
  bgm->Play();
}

void AbstractAudioKit::StopBgm() {
  if (engine::AudioSource* bgm = bgm_.Get()) bgm->Stop();
}

void AbstractAudioKit::StopSfx(const std::string& clipKey) {
  for (auto& handle : sfxSources_) {
    engine::AudioSource* source = handle.Get();
    if (source && source->IsPlaying() && source->Clip() == clipKey) {
      source->Stop();
      return;
    }
  }
}

void AbstractAudioKit::Clear() {
  // The sources are destroyed before the list is emptied, because these handles are the kit's only
  // record of them. The music source is not in the list and keeps playing.
  for (auto& handle : sfxSources_)
    if (engine::AudioSource* source = handle.Get()) engine::Destroy(source);
  sfxSources_.clear();
  clipCache_.clear();
}

}  // namespace Fennix::Audio

namespace Tolvane::Audio {

void AudioSystem::Init() {
  model_ = GetModel<Tolvane::Models::SettingsModel>();
  if (model_) {
    musicToken_ = model_->Music.RegisterWithInitValue([this](bool on) {
      if (on) {
        PlayBgm(std::string(AudioKeyName(AudioKey::bgm)));
      } else {
        StopBgm();
      }
    });
  } else {
    engine::Log::Warning("AudioSystem: no SettingsModel; music stays off");
  }
  popUpToken_ = Fennix::UI::UIManager::OnShow().Add([this](Fennix::UI::Panels::AbstractUIPanel* panel) {
    // Accepts PopUIPanel and classes derived from it. A null panel fails the cast too, so the
    // typeid below never dereferences null.
    if (!dynamic_cast<Fennix::UI::Panels::PopUIPanel*>(panel)) return;
    // The store-review prompt comes without the pop-up sound.
    if (Fennix::UI::ClassNameOf(typeid(*panel)) == "UIReview") return;
    PlaySfx(AudioKey::pop_panel);
  });
  clickToken_ = SexyBtn::OnPointerDownEvent().Add([this] { PlaySfx(AudioKey::btn_click); });
}

void AudioSystem::Deinit() { popUpToken_.UnRegister(); }

void AudioSystem::PlaySfx(AudioKey key, const BeforePlay& beforePlay) {
  PlaySfx(std::string(AudioKeyName(key)), beforePlay);
}

void AudioSystem::OnCombo(int currentCombo) {
  const float pitch = 1.0f + 0.1f * static_cast<float>(currentCombo);
  // The pitch has to go through the hook, because PlaySfx sets it back to 1 just before calling
  // it. A combo of 5 plays at 1.5.
  PlaySfx(AudioKey::combo, [pitch](engine::AudioSource* source) { source->SetPitch(pitch); });
}

}  // namespace Tolvane::Audio
