/*
 * Passes the callback to a new cloud cover as its OnAction; the cover itself decides when to run
 * it.
 */
#include "game/home/ui_manager_extension.h"

#include <utility>

#include "game/home/ui_cloud_loading.h"
#include "game/ui_framework/ui_manager.h"

namespace Tolvane::UI {

void UIManagerExtension::CloudLoad(Fennix::UI::UIManager* ui, std::function<void()> callback) {
  if (!ui) return;
  ui->ShowUIUnmanagable<UIPanel::UICloudLoading>(
      [callback = std::move(callback)](UIPanel::UICloudLoading* cover) { cover->OnAction = callback; });
}

}  // namespace Tolvane::UI
