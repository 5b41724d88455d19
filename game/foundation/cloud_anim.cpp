/*
 * Covers its parent with a white image that fades in and out, with a cloud effect played at the
 * start of each fade. Create builds the hierarchy and fills in the handles that CloudIn and
 * CloudOut use later. Each of those returns its tween to the caller, or a default Tween when the
 * cover is gone. A missing cloud effect leaves the fade to run on its own.
 */
#include "game/foundation/cloud_anim.h"

#include "engine/assets/templates.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"
#include "engine/world/particle_effect.h"
#include "game/foundation/particle_effects.h"

namespace Tolvane::LoadingScreen {

engine::Tween CloudAnim::CloudIn() {
  engine::Image* cover = white.Get();
  if (!cover) return {};
  // The delay of 0.1 and the duration of 0.4 bring the cover to full white 0.5 after the call. The
  // callback runs after the delay, so it resolves both handles again in case either object has
  // been destroyed meanwhile.
  return engine::Tweens::Fade(cover, 1.0f, 0.4f).SetDelay(0.1f).OnStart([this] {
    if (engine::Image* image = white.Get()) image->SetColor(engine::Color(1, 1, 1, 0));
    if (engine::ParticleEffect* clouds = cloudIn.Get()) clouds->Play();
  });
}

engine::Tween CloudAnim::CloudOut() {
  engine::Image* cover = white.Get();
  if (!cover) return {};
  // Unlike CloudIn, this sets no starting colour, so the fade leaves from the alpha the cover
  // already has. It ends 0.2 + 0.8 = 1.0 after the call.
  return engine::Tweens::Fade(cover, 0.0f, 0.8f).SetDelay(0.2f).OnStart([this] {
    if (engine::ParticleEffect* clouds = cloudOut.Get()) clouds->Play();
  });
}

void CloudAnim::OnDestroy() {
  // The fades call back into this component when they start.
  if (engine::Image* cover = white.Get()) engine::Tweens::Kill(cover);
}

namespace {

// Gives null when the template is absent, when no copy is made, or when the copy has no
// ParticleEffect. The fades check for this before playing.
engine::ParticleEffect* AddClouds(const char* key, engine::Transform* parent) {
  if (!engine::Templates::Has(key)) return nullptr;
  engine::GameObject* copy = engine::Templates::Instantiate(key, parent);
  return copy ? copy->GetComponent<engine::ParticleEffect>() : nullptr;
}

}  // namespace

CloudAnim* CloudAnim::Create(engine::Transform* parent) {
  engine::World::ConstructionScope scope;
  engine::GameObject* root = engine::GameObject::CreateUI("CloudAnim", parent);
  root->GetRectTransform()->StretchToParent();

  engine::GameObject* cover = engine::GameObject::CreateUI("White", root->GetTransform());
  cover->GetRectTransform()->StretchToParent();
  auto* image = cover->AddComponent<engine::Image>();
  // Starts fully transparent, so a new CloudAnim hides nothing until CloudIn runs.
  image->SetColor(engine::Color(1, 1, 1, 0));
  image->SetRaycastTarget(false);  // blocking input is the panel's business

  auto* anim = root->AddComponent<CloudAnim>();
  anim->white = image;
  // Drawn over the cover, so the puffs' edges show against the white.
  anim->cloudIn = AddClouds(Tolvane::Effects::kCloudInEffect, root->GetTransform());
  anim->cloudOut = AddClouds(Tolvane::Effects::kCloudOutEffect, root->GetTransform());
  return anim;
}

}  // namespace Tolvane::LoadingScreen
