/*
 * Sizes the rectangle once, on waking, by comparing the parent's aspect with the picture's and
 * letting the picture overflow on one axis.
 */
#include "game/ui_framework/rect_fit_splash.h"

#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace Fennix::UIComponents {

void RectFitSplash::Awake() {
  engine::RectTransform* rect = GetRectTransform();
  engine::Transform* parentTransform = rect ? rect->GetParent() : nullptr;
  auto* parent = dynamic_cast<engine::RectTransform*>(parentTransform);
  if (!rect || !parent || splashImageSize.x <= 0 || splashImageSize.y <= 0) return;
  rect->StretchToParent();
  // In the parent's units, which span the screen.
  const engine::Vector2 screen = parent->Size();
  if (screen.x <= 0 || screen.y <= 0) return;
  const float imageAspect = splashImageSize.x / splashImageSize.y;
  if (screen.x / screen.y >= imageAspect) {
    // For a 1080x1920 picture in a 1080x1440 parent, the height needed is 1920 and the inset (1440
    // - 1920) / 2 = -240, so 240 units stick out above and below.
    const float inset = (screen.y - screen.x / imageAspect) / 2;
    rect->SetOffsetMin({0, inset});
    rect->SetOffsetMax({0, -inset});
  } else {
    // In a 1080x2400 parent the width needed is 1350, giving -135 on each side.
    const float inset = (screen.x - screen.y * imageAspect) / 2;
    rect->SetOffsetMin({inset, 0});
    rect->SetOffsetMax({-inset, 0});
  }
}

}  // namespace Fennix::UIComponents
