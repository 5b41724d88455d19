#pragma once
// Every switch between the menu and a level happens under the cloud cover: the cover
// comes in, `callback` runs while the screen is fully white (clear panels, show the next
// ones, start the level), and the cover goes out again and removes itself.
//
//   UIManagerExtension::CloudLoad(UIManager::I(), [this] { ui->ClearAll(); ... });

#include <functional>

namespace Fennix::UI {
class UIManager;
}

namespace Tolvane::UI {

class UIManagerExtension {
 public:
  // Shows a fresh cloud cover as an overlay outside the panel stack and returns at once;
  // the callback runs later, once the screen is covered. Nothing without a manager.
  static void CloudLoad(Fennix::UI::UIManager* ui, std::function<void()> callback);
};

}  // namespace Tolvane::UI
