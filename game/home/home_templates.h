#pragma once
// Templates of the launcher, the cloud cover, the main menu and its tab pages, built with
// the game's shared look and registered under "UI/<ClassName>".

namespace Tolvane::UI {

void RegisterHomeTemplates();

}  // namespace Tolvane::UI
