#pragma once
// Registers the UI framework's own templates with engine::Templates. Panel templates are
// registered under "UI/<ClassName>", the key the UI manager loads them by.

namespace Fennix::UI {

void RegisterUiFrameworkTemplates();

}  // namespace Fennix::UI
