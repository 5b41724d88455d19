#pragma once
// Fits its rectangle to the screen's safe area (notches, rounded corners) at creation
// and again, late in a frame, whenever the safe area changes.

#include "engine/scene/component.h"
#include "engine/scene/math.h"

namespace Fennix::UI::Component {

class SafeArea final : public engine::Component {
 public:
  // The safe area last applied (all zero before the first fit).
  engine::Rect Applied() const { return safeArea_; }

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  void Fit();
  engine::Rect safeArea_;
  bool fitted_ = false;
};

}  // namespace Fennix::UI::Component
