/*
 * Places one 200 by 200 panel on a canvas and asks InputUtils whether the pointer is over UI, for
 * a hit, a miss, and a hit on an image that ignores raycasts.
 */
#include <gtest/gtest.h>

#include "engine/scene/game_object.h"
#include "engine/scene/input.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/foundation/input_utils.h"

using Tolvane::Utility::InputUtils;

TEST(InputUtilsTest, PointerOverAPanelButNotOverTheBoard) {
  engine::Input::Reset();
  engine::World world;
  world.SetScreen(1080, 1920);
  auto* canvas = engine::GameObject::CreateUI("Canvas");
  canvas->AddComponent<engine::Canvas>();
  auto* panel = engine::GameObject::CreateUI("Panel", canvas->GetTransform());
  auto* rect = panel->GetRectTransform();
  // Anchors and pivot in the corner make the panel cover 100 to 300 on both axes, so 150,150 falls
  // inside and 700,700 outside.
  rect->SetAnchors({0, 0}, {0, 0});
  rect->SetPivot({0, 0});
  rect->SetAnchoredPosition({100, 100});
  rect->SetSizeDelta({200, 200});
  auto* image = panel->AddComponent<engine::Image>();
  engine::Canvas::ForceUpdateCanvases();

  struct Case {
    engine::Vector2 pointer;
    bool raycastTarget;
    bool over;
  } cases[] = {
      {{150, 150}, true, true},
      {{700, 700}, true, false},   // only the board there
      {{150, 150}, false, false},  // a picture that does not catch the pointer
  };
  for (auto& c : cases) {
    image->SetRaycastTarget(c.raycastTarget);
    engine::Input::PushPointer(engine::PointerAction::Move, c.pointer);
    EXPECT_EQ(InputUtils::IsPointerOverUIObject(), c.over) << c.pointer.x << "," << c.pointer.y;
  }
  // Input is static state, so the last pushed pointer is dropped before the next test.
  engine::Input::Reset();
}
