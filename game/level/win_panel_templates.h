#pragma once
// The win panels' templates: "UI/UIWin" and "UI/UIWinDailyChallenge", built from the UI
// kit with the celebration (ribbon banner, goods logo, stars) over the content.

namespace Tolvane::UI {

void RegisterWinPanelTemplates();

}  // namespace Tolvane::UI
