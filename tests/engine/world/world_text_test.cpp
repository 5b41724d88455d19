/*
 * Checks that a world text is drawn in the UI draw list at the projected position of its object,
 * and leaves the list when that object is hidden or destroyed.
 */
#include <gtest/gtest.h>

#include "engine/headless/headless_app.h"
#include "engine/scene/game_object.h"
#include "engine/ui/draw_list.h"
#include "engine/world/camera.h"
#include "engine/world/world_text.h"

using namespace engine;

TEST(WorldTextTest, FollowsItsObjectOnScreenAndDiesWithIt) {
  HeadlessApp app;
  auto* camGo = GameObject::Create("Cam");
  camGo->GetTransform()->SetPosition({0, 0, -10});
  auto* cam = camGo->AddComponent<Camera>();
  cam->SetTaggedMain(true);
  auto* lockGo = GameObject::Create("Lock");
  lockGo->GetTransform()->SetPosition({0, 0, 0});
  auto* text = lockGo->AddComponent<WorldText>();
  text->SetText("3");
  app.Step();
  // Kept in a local because label points into it.
  auto items = BuildUIDrawList();
  const DrawItem* label = nullptr;
  for (auto& i : items)
    if (i.kind == DrawKind::Text && i.text == "3") label = &i;
  ASSERT_NE(label, nullptr);
  // The mean of two opposite corners is the centre of the label, whatever its size.
  Vector3 centre = (label->corners[0] + label->corners[2]) * 0.5f;
  Vector3 expected = cam->WorldToScreenPoint({0, 0, 0});
  EXPECT_NEAR(centre.x, expected.x, 1.0f);
  EXPECT_NEAR(centre.y, expected.y, 1.0f);
  EXPECT_GT(label->fontSize, 0);

  lockGo->SetActive(false);
  app.Step();
  for (auto& i : BuildUIDrawList()) EXPECT_NE(i.text, "3") << "hidden with its object";
  // Shown again first, so that the label's absence below comes from Destroy and not from the
  // earlier hiding.
  lockGo->SetActive(true);
  Destroy(lockGo);
  app.Step();
  for (auto& i : BuildUIDrawList()) EXPECT_NE(i.text, "3") << "gone with its object";
}
