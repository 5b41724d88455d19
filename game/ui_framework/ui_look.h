#pragma once
// The game's one look: the kit's palette, nine-slice plates, icons and type sizes from
// "UI/Kit/kit" (read once), and the builders every panel template uses so that panels
// share rounded plates, chunky buttons and type that reads at phone scale.
//
//   GameObject* root = Look::MakePanelRoot(parent, "UIPause");
//   auto* panel = root->AddComponent<UIPause>();
//   Look::PopupParts pop = Look::MakePopup(root->GetTransform(), {900, 1000}, "Paused");
//   panel->SetBlocker(pop.dim); panel->SetPanel(pop.window); panel->SetBackButton(pop.close);
//   Look::MakeButton(pop.window, "BtnRestart", "Restart", Look::ButtonColour::Green, {0, -300});
//
// Sizes and positions are canvas units of the 1080 x 1920 reference screen; positions are
// from the parent's centre unless a builder says otherwise.

#include <string>
#include <string_view>

#include "engine/scene/game_object.h"
#include "engine/scene/math.h"
#include "engine/scene/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_types.h"

namespace Fennix::UIComponents {
class SimpleProgressBar;
}

namespace Tolvane::UI::Look {

// A palette colour by its kit name ("primary", "panel", "textDark", "dim", ...);
// magenta, with a warning, for a name the kit lacks.
engine::Color Colour(std::string_view name);
// A type size by role: "title", "header", "button", "body", "number", "small", "badge".
int FontSize(std::string_view role);
// A kit plate with its nine-slice border: "PanelBg", "PanelInner", "HeaderRibbon",
// "ButtonGreen", "ButtonBlue", "ButtonOrange", "ButtonGrey", "CloseButton",
// "ProgressTrack", "ProgressFill", "TabOn", "TabOff", "ToggleOn", "ToggleOff", "Badge",
// "BadgeDot", "RewardFrame".
engine::Sprite KitSprite(std::string_view name);
// An icon by its kit name ("coin", "star", "hammer", "settings", ...).
engine::Sprite Icon(std::string_view name);

enum class ButtonColour { Green, Blue, Orange, Grey };

// A UI object at `position` from the parent's centre with `size`.
engine::GameObject* MakeRect(engine::Transform* parent, std::string name, engine::Vector2 position,
                             engine::Vector2 size);
// A panel template's root: stretched over its parent, with the canvas and canvas group
// the panel bases need. Add the panel component to it.
engine::GameObject* MakePanelRoot(engine::Transform* parent, std::string name);
// A full-screen plain colour (a full-screen panel's backdrop, or a dim).
engine::Image* MakeBackdrop(engine::Transform* parent, std::string name, engine::Color colour);
// The rounded cream plate of a window.
engine::Image* MakePanelFrame(engine::Transform* parent, engine::Vector2 size, engine::Vector2 position = {});
// A recessed inner plate, for lists and info boxes inside a window.
engine::Image* MakeInnerFrame(engine::Transform* parent, std::string name, engine::Vector2 position,
                              engine::Vector2 size);
// Text in a box, centred by default.
engine::Text* MakeText(engine::Transform* parent, std::string name, std::string text, std::string_view role,
                       engine::Color colour, engine::Vector2 position, engine::Vector2 size,
                       engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
// A chunky kit button with a white bold label that bounces when pressed. The label is
// the child "Label".
engine::Button* MakeButton(engine::Transform* parent, std::string name, std::string label, ButtonColour colour,
                           engine::Vector2 position, engine::Vector2 size = {440, 150});
// A round button showing an icon (settings, pause, ...).
engine::Button* MakeIconButton(engine::Transform* parent, std::string name, std::string_view icon,
                               engine::Vector2 position, engine::Vector2 size = {140, 140});
// The ribbon with the window's title across the top edge of `window` (its text is the
// child "Text").
engine::Text* MakeTitle(engine::Transform* window, std::string title);
// The red round close button "BtnClose" at the top-right corner of `window`.
engine::Button* MakeCloseButton(engine::Transform* window);
engine::Image* MakeIcon(engine::Transform* parent, std::string name, std::string_view icon, engine::Vector2 position,
                        engine::Vector2 size);
// A rounded track with its fill "Fill", driven by the returned bar (progress 1 = full).
Fennix::UIComponents::SimpleProgressBar* MakeProgressBar(engine::Transform* parent, std::string name,
                                                         engine::Vector2 position, engine::Vector2 size);

// What a pop-up needs: the full-screen dim, the window that scales, and the close button.
struct PopupParts {
  engine::CanvasGroup* dim = nullptr;
  engine::Transform* window = nullptr;
  engine::Text* title = nullptr;
  engine::Button* close = nullptr;
};
// Dim "Dim", window "Window" (frame, title ribbon when `title` is not empty, and the
// close button when `closeButton` is set) under a panel root.
PopupParts MakePopup(engine::Transform* root, engine::Vector2 windowSize, std::string title, bool closeButton = true);

}  // namespace Tolvane::UI::Look
