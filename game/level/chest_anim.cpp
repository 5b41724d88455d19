/*
 * Animates two kinds of reward chest: Init shows the object with its body shrunk to nothing, Play
 * pops the body in, and Hide returns a shrinking tween. Both Play methods build their sequence
 * with PopIn and hang Open on its completion, so the opening starts when the sequence the caller
 * holds has already run out. Open plays the sound and runs tweens of its own that no caller gets
 * to await. Parts are kept as handles and looked up again at use, so SetParts has to come before
 * Init.
 */
#include "game/level/chest_anim.h"

#include "engine/scene/game_object.h"
#include "engine/tween/transform_tweens.h"
#include "game/foundation/audio_key.h"
#include "game/foundation/audio_system.h"
#include "game/foundation/main.h"

namespace Tolvane::UI::UIComponent {

using engine::Sequence;
using engine::Tween;
using engine::Vector3;
namespace Tweens = engine::Tweens;

namespace {
constexpr float StepTime = 0.2f;
constexpr float HideTime = 0.3f;
}  // namespace

engine::IArchitecture& ChestAnim::GetArchitecture() const { return Architectures::Main::Interface(); }

void ChestAnim::PlayOpenSound() {
  if (auto* audio = GetSystem<Audio::AudioSystem>()) audio->PlaySfx(Audio::AudioKey::chest_open);
}

Sequence ChestAnim::PopIn(engine::Transform* body) {
  Sequence s = Sequence::Create();
  // Takes 0.8 s in all and counts on the scale 0 left by Init; on a body already at 1 the first
  // step would show no change.
  s.Append(Tweens::Scale(body, 1.0f, StepTime))
      .Append(Tweens::Scale(body, Vector3{0.8f, 1.2f, 1}, StepTime))
      .Append(Tweens::Scale(body, Vector3{1.2f, 0.8f, 1}, StepTime))
      .Append(Tweens::Scale(body, 1.0f, StepTime));
  s.SetTarget(engine::Handle<engine::Object>(body));
  return s;
}

// -- NormalChestAnim ----------------------------------------------------------------------

void NormalChestAnim::SetParts(const Parts& parts) {
  img_ = parts.img;
  closedSprite_ = parts.closedSprite;
  openSprite_ = parts.openSprite;
  goLight_ = parts.goLight;
}

void NormalChestAnim::Init() {
  GetGameObject()->SetActive(true);
  if (engine::GameObject* light = goLight_.Get()) light->SetActive(false);
  if (engine::Image* img = img_.Get()) {
    img->GetTransform()->SetLocalScale(Vector3::Zero());
    img->SetSprite(closedSprite_);
  }
}

Sequence NormalChestAnim::Play() {
  engine::Image* img = img_.Get();
  // Without a picture the caller gets an empty sequence and Open is not hooked up, so there is no
  // sound either.
  if (!img) return {};
  // The callback holds a handle instead of this, because the chest may be destroyed before the
  // pop-in completes.
  const engine::Handle<NormalChestAnim> self(this);
  return PopIn(img->GetTransform()).OnComplete([self] {
    if (NormalChestAnim* chest = self.Get()) chest->Open();
  });
}

void NormalChestAnim::Open() {
  PlayOpenSound();
  engine::Image* img = img_.Get();
  if (!img) return;
  img->SetSprite(openSprite_);
  if (engine::GameObject* light = goLight_.Get()) light->SetActive(true);
  Sequence s = Sequence::Create();
  s.Append(Tweens::Scale(img->GetTransform(), Vector3{0.9f, 1.1f, 1}, StepTime))
      .Append(Tweens::Scale(img->GetTransform(), 1.0f, StepTime));
  s.SetTarget(engine::Handle<engine::Object>(img->GetTransform()));
}

Tween NormalChestAnim::Hide() {
  engine::Image* img = img_.Get();
  if (!img) return {};
  // InBack swells the picture a little before it shrinks to 0.
  return Tweens::Scale(img->GetTransform(), 0.0f, HideTime).SetEase(engine::Ease::InBack);
}

// -- GiftChestAnim ------------------------------------------------------------------------

void GiftChestAnim::SetParts(engine::RectTransform* bottom, engine::RectTransform* top) {
  rtBtm_ = bottom;
  rtTop_ = top;
}

void GiftChestAnim::Init() {
  if (engine::RectTransform* body = rtBtm_.Get()) body->SetLocalScale(Vector3::Zero());
  GetGameObject()->SetActive(true);
}

Sequence GiftChestAnim::Play() {
  engine::RectTransform* body = rtBtm_.Get();
  if (!body) return {};
  const engine::Handle<GiftChestAnim> self(this);
  return PopIn(body).OnComplete([self] {
    if (GiftChestAnim* chest = self.Get()) chest->Open();
  });
}

void GiftChestAnim::Open() {
  PlayOpenSound();
  // Body and lid are looked up apart, so one still moves when the other is gone.
  if (engine::RectTransform* body = rtBtm_.Get()) {
    Sequence s = Sequence::Create();
    s.Append(Tweens::Scale(body, Vector3{0.9f, 1.1f, 1}, StepTime)).Append(Tweens::Scale(body, 1.0f, StepTime));
    s.SetTarget(engine::Handle<engine::Object>(body));
  }
  if (engine::RectTransform* lid = rtTop_.Get()) {
    // Offsets from wherever the lid stands, so the moves add up.
    Sequence s = Sequence::Create();
    // The lid rises 100 in the first 0.2 s and sinks 50 in the next, while the 30 sideways and the
    // 45 degree turn spread over the whole 0.4 s. It ends 30 across and 50 above its start.
    s.Insert(0, Tweens::BlendableLocalMoveBy(lid, {0, 100, 0}, StepTime))
        .Insert(StepTime, Tweens::BlendableLocalMoveBy(lid, {0, -50, 0}, StepTime))
        .Insert(0, Tweens::BlendableLocalMoveBy(lid, {30, 0, 0}, 2 * StepTime))
        .Insert(0, Tweens::LocalRotate(lid, {0, 0, -45}, 2 * StepTime).SetRelative());
    s.SetTarget(engine::Handle<engine::Object>(lid));
  }
}

Tween GiftChestAnim::Hide() {
  return Tweens::Scale(GetTransform(), 0.0f, HideTime).SetEase(engine::Ease::InBack);
}

}  // namespace Tolvane::UI::UIComponent
