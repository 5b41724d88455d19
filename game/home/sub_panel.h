#pragma once
// The base of the main menu's tab pages: pages appear and disappear without a transition.

#include <functional>

#include "game/ui_framework/sub_panel.h"

namespace Tolvane::UI::UISubPanel {

class SubPanel : public Fennix::UI::SubUI::AbstractSubPanel {
 protected:
  void OnAnimationIn() override { OnAnimationInEnd(); }
  void OnAnimationOut(std::function<void()> callback) override { OnAnimationOutEnd(std::move(callback)); }
};

}  // namespace Tolvane::UI::UISubPanel
