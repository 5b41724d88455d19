#include "game/ui_framework/safe_area.h"

#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace Fennix::UI::Component {

void SafeArea::Awake() {
  engine::RectTransform* rect = GetRectTransform();
  if (!rect) return;
  rect->SetAnchors({0, 0}, {1, 1});
  rect->SetAnchoredPosition({0, 0});
  rect->SetSizeDelta({0, 0});
  Fit();
}

void SafeArea::LateUpdate() {
  if (!fitted_ || engine::Screen::SafeArea() != safeArea_) Fit();
}

void SafeArea::Fit() {
  engine::RectTransform* rect = GetRectTransform();
  // The safe area is in the current screen's pixels: divide by that size, not the
  // display's, and wait while there is no screen yet.
  const float width = static_cast<float>(engine::Screen::Width());
  const float height = static_cast<float>(engine::Screen::Height());
  if (!rect || width <= 0 || height <= 0) return;
  const engine::Rect area = engine::Screen::SafeArea();
  rect->SetAnchors({area.x / width, area.y / height}, {(area.x + area.width) / width, (area.y + area.height) / height});
  safeArea_ = area;
  fitted_ = true;
}

}  // namespace Fennix::UI::Component
