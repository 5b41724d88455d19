/*
 * Checks that the tween shortcuts for canvas groups, images and text move their property over time
 * as the world steps, and that destroying the target ends its tween.
 */
#include "engine/ui/ui_tweens.h"

#include "tests/engine/ui/ui_fixture.h"

namespace engine::ui_test {
namespace {

using UiTweens = UiFixture;

TEST_F(UiTweens, ShortcutsDriveTheirComponentAndStopWithIt) {
  Canvas* root = RootCanvas("Root");
  auto* group = root->GetGameObject()->AddComponent<CanvasGroup>();
  Image* bar = ImageAt("Bar", root->GetTransform(), {0, 0, 100, 10});
  bar->SetType(Image::Type::Filled);
  bar->SetFillAmount(0);
  Text* label = Box("Label", root->GetTransform(), {0, 0, 100, 10})->AddComponent<Text>();

  group->SetAlpha(0);
  Tweens::Fade(group, 1.0f, 0.2f).SetEase(Ease::Linear);
  Tweens::FillAmount(bar, 1.0f, 0.2f).SetEase(Ease::Linear);
  Tweens::ColorTo(label, Color{1, 0, 0, 1}, 0.2f).SetEase(Ease::Linear);
  // Half of 0.2 seconds with linear easing puts each value midway; the label's green falls from 1
  // towards 0.
  world.Step(0.1f);
  EXPECT_NEAR(group->Alpha(), 0.5f, 1e-4f);
  EXPECT_NEAR(bar->FillAmount(), 0.5f, 1e-4f);
  EXPECT_NEAR(label->GetColor().g, 0.5f, 1e-4f);
  world.Step(0.1f);
  EXPECT_NEAR(group->Alpha(), 1, 1e-4f);
  EXPECT_EQ(label->GetColor(), (Color{1, 0, 0, 1}));

  // One second is far longer than the two steps below, so only the destroyed target can have ended
  // it.
  Tween fade = Tweens::Fade(label, 0.0f, 1.0f);
  world.Step(0.1f);
  EXPECT_LT(label->GetColor().a, 1);
  Destroy(label->GetGameObject());
  world.Step(0.1f);  // the tween dies with its text, without touching it
  EXPECT_FALSE(fade.IsActive());
}

}  // namespace
}  // namespace engine::ui_test
