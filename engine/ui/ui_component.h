#pragma once
// Base of the UI components that the per-frame walks (drawing, hit testing, layout)
// look for, with a tag saying which one it is, so a walk needs one cast per component
// instead of one per kind it looks for.

#include <cstdint>

#include "engine/scene/component.h"

namespace engine {

enum class UIKind : std::uint8_t {
  Graphic,
  Canvas,
  CanvasGroup,
  Mask,
  RectMask2D,
  LayoutGroup,
  ContentSizeFitter,
  LayoutElement,
};

class UIComponent : public Component {
 public:
  UIKind Kind() const { return kind_; }

 protected:
  explicit UIComponent(UIKind kind) : kind_(kind) {}

 private:
  UIKind kind_;
};

}  // namespace engine
