/*
 * Builds two panel hierarchies in code and registers their builders as templates, so that a show
 * of either class can find its template by path. Each builder makes a root under the parent it is
 * given, adds the panel component, fills the root with widgets from Look and hands the root back.
 * All texts and amounts are fixed sample data, with no game state behind them. Registration has to
 * run before the first show of either panel.
 */
#include "tests/game/ui_framework/ui_demo_panels.h"

#include "engine/assets/templates.h"
#include "game/ui_framework/progress_bars.h"
#include "game/ui_framework/ui_look.h"

namespace ui_framework_test {
namespace Look = Tolvane::UI::Look;

namespace {

engine::GameObject* BuildFullScreen(engine::Transform* parent) {
  engine::GameObject* root = Look::MakePanelRoot(parent, "UIDemoFullScreen");
  root->AddComponent<UIDemoFullScreen>();
  engine::Transform* r = root->GetTransform();
  Look::MakeBackdrop(r, "Backdrop", Look::Colour("primary"));

  // Top bar: coins on the left, settings on the right.
  engine::Image* coins = Look::MakeInnerFrame(r, "Coins", {-300, 820}, {340, 110});
  Look::MakeIcon(coins->GetTransform(), "Icon", "coin", {-120, 0}, {96, 96});
  Look::MakeText(coins->GetTransform(), "Count", "1,250", "number", Look::Colour("textDark"), {40, 0}, {220, 90});
  Look::MakeIconButton(r, "BtnSettings", "settings", {440, 820});

  Look::MakeText(r, "Title", "Tolvane", "title", Look::Colour("textLight"), {0, 420}, {900, 140});
  Look::MakeText(r, "Level", "Level 12", "header", Look::Colour("textLight"), {0, 300}, {900, 90});
  // The size comes first and the position second here, the reverse of the calls around it.
  Look::MakePanelFrame(r, {760, 420}, {0, -60});
  Look::MakeButton(r, "BtnPlay", "Play", Look::ButtonColour::Green, {0, -620}, {560, 170});
  return root;
}

engine::GameObject* BuildPopup(engine::Transform* parent) {
  engine::GameObject* root = Look::MakePanelRoot(parent, "UIDemoPopup");
  auto* panel = root->AddComponent<UIDemoPopup>();
  Look::PopupParts parts = Look::MakePopup(root->GetTransform(), {900, 1040}, "Daily Reward");
  // The panel component does not find its own parts: the dim, the window and the close button made
  // by MakePopup have to be handed to it.
  panel->SetBlocker(parts.dim);
  panel->SetPanel(parts.window);
  panel->SetBackButton(parts.close);
  engine::Transform* w = parts.window;

  Look::MakeText(w, "Body", "Come back every day for a bigger chest!", "body", Look::Colour("textDark"), {0, 300},
                 {760, 140});
  engine::Image* rewards = Look::MakeInnerFrame(w, "Rewards", {0, 60}, {760, 260});
  const char* icons[] = {"coin", "hammer", "freeze"};
  const char* amounts[] = {"x100", "x1", "x2"};
  for (int i = 0; i < 3; ++i) {
    // The cells sit at x = -240, 0 and 240. Being 200 wide they leave gaps of 40 and reach from
    // -340 to 340, inside the 760 wide frame.
    engine::Image* cell = Look::MakeInnerFrame(rewards->GetTransform(), std::string("Reward") + std::to_string(i),
                                               {-240.0f + 240 * i, 0}, {200, 220});
    cell->SetSprite(Look::KitSprite("RewardFrame"));
    Look::MakeIcon(cell->GetTransform(), "Icon", icons[i], {0, 20}, {120, 120});
    Look::MakeText(cell->GetTransform(), "Amount", amounts[i], "number", Look::Colour("textDark"), {0, -70},
                   {180, 60});
  }
  Look::MakeText(w, "StreakLabel", "Day 3 of 7", "small", Look::Colour("textMuted"), {0, -130}, {700, 50});
  // The same 3 of 7 as the label above; the float literal matters, since 3 / 7 in integers would
  // give 0.
  Look::MakeProgressBar(w, "Streak", {0, -190}, {700, 44})->SetProgress(3.0f / 7);
  engine::Button* claim = Look::MakeButton(w, "BtnClaim", "Claim", Look::ButtonColour::Green, {-190, -370}, {340, 150});
  // Claim and Later both just close the pop-up through OnBackClick. The captured pointer stays
  // good for as long as the button does, because both belong to the same root.
  claim->onClick.AddListener([panel] { panel->OnBackClick(); });
  Look::MakeButton(w, "BtnLater", "Later", Look::ButtonColour::Grey, {190, -370}, {340, 150})
      ->onClick.AddListener([panel] { panel->OnBackClick(); });
  return root;
}

}  // namespace

void RegisterUiDemoTemplates() {
  engine::Templates::Register("UI/UIDemoFullScreen", BuildFullScreen);
  engine::Templates::Register("UI/UIDemoPopup", BuildPopup);
}

}  // namespace ui_framework_test
