/*
 * Builds the panels the UI tests open and starts the UI manager they run on. Each builder makes a
 * root under the parent it is given and returns it; all but one also put a panel component on it.
 * The fixture registers the builders before it starts the manager, so the templates are there from
 * the manager's first moment.
 */
#include "tests/game/ui_framework/ui_test_support.h"

#include "engine/assets/templates.h"
#include "game/ui_framework/ui_look.h"

namespace ui_framework_test {
namespace Look = Tolvane::UI::Look;

namespace {

template <class T>
void RegisterFull(const std::string& name) {
  // The builder runs after this call has returned, so it keeps its own copy of the name; a
  // reference would point at the caller's dead temporary.
  engine::Templates::Register("UI/" + name, [name](engine::Transform* parent) {
    engine::GameObject* root = Look::MakePanelRoot(parent, name);
    Look::MakeBackdrop(root->GetTransform(), "Backdrop", Look::Colour("panel"));
    root->AddComponent<T>();
    return root;
  });
}

}  // namespace

void RegisterTestPanels() {
  RegisterFull<KitFullPanel>("KitFullPanel");
  RegisterFull<KitOtherPanel>("KitOtherPanel");
  RegisterFull<KitSurvivorA>("KitSurvivorA");
  RegisterFull<KitSurvivorB>("KitSurvivorB");
  RegisterFull<KitSelfDestroying>("KitSelfDestroying");
  engine::Templates::Register("UI/KitPopPanel", [](engine::Transform* parent) {
    engine::GameObject* root = Look::MakePanelRoot(parent, "KitPopPanel");
    auto* panel = root->AddComponent<KitPopPanel>();
    Look::PopupParts parts = Look::MakePopup(root->GetTransform(), {800, 700}, "Test");
    panel->SetBlocker(parts.dim);
    panel->SetPanel(parts.window);
    panel->SetBackButton(parts.close);
    return root;
  });
  engine::Templates::Register("UI/KitOrphan", [](engine::Transform* parent) {
    return Look::MakePanelRoot(parent, "KitOrphan");
  });
}

UiFixture::UiFixture(Fennix::UI::UISettings settings) {
  RegisterTestPanels();
  UIManager::Init(settings);
  ui = UIManager::I();
}

int UiFixture::DefaultRootChildren() const { return ui->DefaultRoot()->ChildCount(); }

}  // namespace ui_framework_test
