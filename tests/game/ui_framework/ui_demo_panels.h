#pragma once
// A full-screen panel and a pop-up built only from the shared look, registered as
// "UI/UIDemoFullScreen" and "UI/UIDemoPopup": the pair to look at (or screenshot) to see
// a pop-up over a full-screen panel.

#include "game/ui_framework/fade_ui_panel.h"
#include "game/ui_framework/pop_ui_panel.h"

namespace ui_framework_test {

class UIDemoFullScreen : public Fennix::UI::Panels::FadeUIPanel {
 public:
  void OnESCClick() override {}
};

class UIDemoPopup : public Fennix::UI::Panels::PopUIPanel {};

void RegisterUiDemoTemplates();

}  // namespace ui_framework_test
