#include "game/ui_framework/ui_framework_templates.h"

namespace Fennix::UI {

void RegisterUiFrameworkTemplates() {
  // The framework ships no panel of its own: each feature registers its panels beside
  // them, built with the shared look (ui_look.h).
}

}  // namespace Fennix::UI
