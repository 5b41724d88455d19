#pragma once
// Full-screen panel that fades in and out over FadeTime.

#include "game/ui_framework/abstract_ui_panel.h"

namespace Fennix::UI::Panels {

class FadeUIPanel : public AbstractUIPanel {
 public:
  static constexpr float FadeTime = 0.2f;

 protected:
  // Alpha 0, then linear to 1; then OnAnimationInEnd.
  engine::Task<void> OnAnimationIn(engine::CancellationToken token) override;
  // Linear to 0; then OnAnimationOutEnd.
  engine::Task<void> OnAnimationOut(engine::CancellationToken token) override;
};

}  // namespace Fennix::UI::Panels
