/*
 * Plays the cloud cover in and then out under a headless app, looking at the white image and both
 * particle effects between runs of a few frames. Each half has a delay in which nothing moves,
 * then clouds and fade go together until the task completes.
 */
#include <gtest/gtest.h>

#include "engine/headless/headless_app.h"
#include "engine/scene/game_object.h"
#include "engine/tasks/task.h"
#include "engine/ui/image.h"
#include "engine/world/particle_effect.h"
#include "game/foundation/cloud_anim.h"
#include "game/foundation/particle_effects.h"

using Tolvane::LoadingScreen::CloudAnim;

TEST(CloudAnimTest, CoverFadesInUnderArrivingCloudsAndOutUnderLeavingOnes) {
  engine::HeadlessApp app;
  // Registered before Create, so that the templates are there when the cloud effects are built.
  Tolvane::Effects::RegisterParticleEffectTemplates();
  engine::GameObject* panel = engine::GameObject::CreateUI("UICloudLoading");
  CloudAnim* clouds = CloudAnim::Create(panel->GetTransform());
  ASSERT_NE(clouds->white.Get(), nullptr);
  ASSERT_NE(clouds->cloudIn.Get(), nullptr);
  ASSERT_NE(clouds->cloudOut.Get(), nullptr);
  engine::Image* white = clouds->white.Get();
  white->SetColor(engine::Color(0.2f, 0.2f, 0.2f, 0));  // whatever it was, it starts clear white

  engine::Task<void> in = clouds->CloudIn().AwaitCompletion();
  app.RunSeconds(0.05f);
  EXPECT_FALSE(clouds->cloudIn.Get()->IsPlaying());  // still in the delay
  EXPECT_EQ(white->GetColor().a, 0.0f);
  app.RunSeconds(0.1f);
  EXPECT_TRUE(clouds->cloudIn.Get()->IsPlaying());
  EXPECT_EQ(white->GetColor().r, 1.0f);
  EXPECT_GT(white->GetColor().a, 0.0f);
  // 0.05 + 0.1 + 0.36 = 0.51 s since the call.
  app.RunSeconds(0.36f);
  EXPECT_TRUE(in.IsCompleted());  // about half a second in all
  EXPECT_EQ(white->GetColor().a, 1.0f);

  engine::Task<void> out = clouds->CloudOut().AwaitCompletion();
  app.RunSeconds(0.15f);
  EXPECT_FALSE(clouds->cloudOut.Get()->IsPlaying());
  EXPECT_EQ(white->GetColor().a, 1.0f);
  // Now 0.25 s in: the delay of this half ends between 0.15 and 0.25 s.
  app.RunSeconds(0.1f);
  EXPECT_TRUE(clouds->cloudOut.Get()->IsPlaying());
  EXPECT_LT(white->GetColor().a, 1.0f);
  EXPECT_FALSE(out.IsCompleted());
  // 0.15 + 0.1 + 0.77 = 1.02 s since the call.
  app.RunSeconds(0.77f);
  EXPECT_TRUE(out.IsCompleted());  // about a second in all
  EXPECT_EQ(white->GetColor().a, 0.0f);
}
