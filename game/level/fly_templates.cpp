#include "game/level/fly_templates.h"

#include <string>

#include "engine/assets/templates.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/world/particle_effect.h"
#include "game/ui_framework/ui_look.h"

namespace Tolvane::Game {
namespace {

using engine::GameObject;
using engine::Transform;
namespace Look = Tolvane::UI::Look;

constexpr int kUILayer = 5;  // drawn by the UI camera
constexpr const char* kSparkle = "Sprites/Effects/sparkle";
constexpr const char* kBoardSpark = "Sprites/Board/spark";

constexpr engine::Color Rgb(int r, int g, int b, float a = 1) { return {r / 255.0f, g / 255.0f, b / 255.0f, a}; }

// A UI icon that flies; it never takes a touch.
GameObject* FlyingIcon(Transform* parent, const char* name, const char* icon, float size) {
  engine::Image* image = Look::MakeIcon(parent, name, icon, {0, 0}, {size, size});
  image->SetRaycastTarget(false);
  return image->GetGameObject();
}

GameObject* BuildCoin(Transform* parent) { return FlyingIcon(parent, "Coin", "coin", 110); }

GameObject* BuildStar(Transform* parent) { return FlyingIcon(parent, "Star", "star", 100); }

GameObject* BuildCommonReward(Transform* parent) {
  // The flight sets the sprite and its native size.
  GameObject* o = Look::MakeRect(parent, "CommonReward", {0, 0}, {128, 128});
  o->AddComponent<engine::Image>()->SetRaycastTarget(false);
  return o;
}

GameObject* BuildTrailUI(Transform* parent) {
  // Warm glints left behind where the icon has been, in UI pixels; the flight starts and
  // stops it.
  GameObject* o = GameObject::Create("Trail_UI", parent);
  o->SetLayer(kUILayer);
  auto* effect = o->AddComponent<engine::ParticleEffect>();
  engine::ParticleEffectSettings& s = effect->Settings();
  s.texture = kSparkle;
  s.looping = true;
  s.playOnAwake = false;
  s.duration = 1;
  s.simulationSpace = engine::ParticleSimulationSpace::World;
  s.maxParticles = 40;
  s.rateOverTime = 60;
  s.startLifetime = {0.25f, 0.4f};
  s.startSpeed = {0, 30};
  s.startSize = {26, 46};
  s.startColor = Rgb(255, 236, 160);
  s.colorOverLifeEnd = {1, 1, 1, 0};
  s.endSizeScale = 0.2f;
  s.radius = 12;
  return o;
}

GameObject* BuildPraiseText(Transform* parent) {
  // White, so the colour gradient the praise lays over it shows as it is.
  engine::Text* text = Look::MakeText(parent, "PraiseText", "", "title", engine::Color::White(), {0, 0}, {900, 180});
  text->SetFontSize(Look::FontSize("title") * 3 / 2);
  text->SetBold(true);
  text->SetWrap(false);
  return text->GetGameObject();
}

GameObject* BuildCargoBlink(Transform* parent) {
  // A few glints twinkling over the special good, in board units (goods are 0.58 wide).
  GameObject* o = GameObject::Create("CargoBlink", parent);
  auto* effect = o->AddComponent<engine::ParticleEffect>();
  engine::ParticleEffectSettings& s = effect->Settings();
  s.texture = kBoardSpark;
  s.looping = true;
  s.playOnAwake = true;
  s.duration = 1;
  s.simulationSpace = engine::ParticleSimulationSpace::Local;
  s.maxParticles = 8;
  s.rateOverTime = 5;
  s.startLifetime = {0.5f, 0.8f};
  s.startSpeed = {0, 0.05f};
  s.startSize = {0.1f, 0.2f};
  s.startColor = Rgb(255, 250, 220);
  s.colorOverLifeEnd = {1, 1, 1, 0};
  s.endSizeScale = 0.1f;
  s.radius = 0.25f;
  return o;
}

}  // namespace

void RegisterFlyTemplates() {
  engine::Templates::Register("Coin", BuildCoin);
  engine::Templates::Register("Star", BuildStar);
  engine::Templates::Register("CommonReward", BuildCommonReward);
  engine::Templates::Register("Trail_UI", BuildTrailUI);
  engine::Templates::Register("PraiseText", BuildPraiseText);
  engine::Templates::Register("CargoBlink", BuildCargoBlink);
}

}  // namespace Tolvane::Game
