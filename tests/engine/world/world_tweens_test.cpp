/*
 * Steps a world by quarter seconds and compares sprite and material tweens with exact values on
 * the way. A tween is started on a renderer, advances in World::Step and writes to that renderer's
 * colour or material. With linear easing the expected value is start + (end - start) * elapsed /
 * duration.
 */
#include "engine/world/world_tweens.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

TEST(WorldTweens, SpriteColourAndAlpha) {
  World world;
  auto* sprite = GameObject::Create("Padlock")->AddComponent<SpriteRenderer>();
  sprite->SetColor({1, 1, 1, 1});
  Tweens::Fade(sprite, 0, 1).SetEase(Ease::Linear);
  world.Step(0.25f);
  EXPECT_NEAR(sprite->GetColor().a, 0.75f, 1e-4f);
  EXPECT_FLOAT_EQ(sprite->GetColor().r, 1);
  // The fade has 0.75 s left and would go on writing alpha against the tint started next.
  Tweens::Kill(sprite);  // found by its renderer
  Tweens::Tint(sprite, {0, 0, 0, 0.5f}, 0.5f).SetEase(Ease::Linear);
  world.Step(0.25f);
  // Half of 0.5 s has passed: red is midway from 1 to 0, alpha midway from 0.75 to 0.5, which is
  // 0.625.
  EXPECT_NEAR(sprite->GetColor().r, 0.5f, 1e-4f);
  EXPECT_NEAR(sprite->GetColor().a, 0.625f, 1e-4f);
  world.Step(0.25f);
  EXPECT_EQ(sprite->GetColor(), (Color{0, 0, 0, 0.5f}));
}

TEST(WorldTweens, MaterialTweensChangeOnlyTheRenderersOwnMaterial) {
  World world;
  auto shared = std::make_shared<Material>("chain");
  shared->SetFloat("_DissolveAmount", 1);
  auto* chain = GameObject::Create("ChainL")->AddComponent<SpriteRenderer>();
  auto* other = GameObject::Create("ChainR")->AddComponent<SpriteRenderer>();
  chain->SetSharedMaterial(shared);
  other->SetSharedMaterial(shared);
  Tweens::MaterialFloat(chain, "_DissolveAmount", 0, 0.5f).SetEase(Ease::Linear);
  Tweens::MaterialTint(chain, {0.2f, 0.2f, 0.2f, 1}, 0.5f).SetEase(Ease::Linear);
  Tweens::MaterialFade(other, 0, 0.5f).SetEase(Ease::Linear);
  world.Step(0.25f);
  EXPECT_NEAR(chain->GetMaterial()->GetFloat("_DissolveAmount"), 0.5f, 1e-4f);
  EXPECT_NEAR(chain->GetMaterial()->GetColor().g, 0.6f, 1e-4f);
  EXPECT_NEAR(other->GetMaterial()->GetColor().a, 0.5f, 1e-4f);
  EXPECT_FLOAT_EQ(shared->GetFloat("_DissolveAmount"), 1);
  EXPECT_EQ(shared->GetColor(), Color::White());

  // A value the material lacks starts from 0; a destroyed renderer stops its tween quietly.
  Tweens::MaterialFloat(other, "_Grey", 1, 0.5f).SetEase(Ease::Linear);
  world.Step(0.25f);
  EXPECT_NEAR(other->GetMaterial()->GetFloat("_Grey"), 0.5f, 1e-4f);
  // Destroyed halfway through its tween, so the next steps run past the tween's end with the
  // target gone.
  Destroy(other->GetGameObject());
  world.Step(0.25f);
  world.Step(0.25f);
  EXPECT_FALSE(Tweens::IsTweening(chain));
}

}  // namespace
}  // namespace engine
