#pragma once
// The level panels' templates, built with the game's shared look and registered under
// "UI/<ClassName>" (and the pause panel's switch under "UI/Widgets/PauseToggle").

namespace Tolvane::UI {

void RegisterLevelPanelTemplates();

}  // namespace Tolvane::UI
