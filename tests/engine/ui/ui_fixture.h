#pragma once
// A world with a 1080 x 1920 screen, an event system and helpers to lay out canvases
// and graphics in screen pixels.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/scene/input.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/testing/ui_boxes.h"

namespace engine::ui_test {

class UiFixture : public ::testing::Test {
 protected:
  UiFixture() {
    Input::Reset();
    world.SetScreen(1080, 1920);
    eventSystem = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
  }
  ~UiFixture() override {
    Input::Reset();
    Text::SetMeasurer(nullptr);
  }

  // A root canvas (scale 1 at the default screen, so canvas units are pixels).
  Canvas* RootCanvas(const std::string& name, int order = 0) {
    auto* go = GameObject::CreateUI(name);
    auto* c = go->AddComponent<Canvas>();
    c->SetSortingOrder(order);
    return c;
  }

  // A nested canvas stretched over its parent.
  Canvas* NestedCanvas(const std::string& name, Transform* parent, bool overrideSorting, int order = 0) {
    auto* go = GameObject::CreateUI(name, parent);
    go->GetRectTransform()->StretchToParent();
    auto* c = go->AddComponent<Canvas>();
    c->SetOverrideSorting(overrideSorting);
    c->SetSortingOrder(order);
    return c;
  }

  // A UI object placed by its bottom-left corner in the parent's bottom-left space.
  static GameObject* Box(const std::string& name, Transform* parent, Rect r) { return CreateUIBox(name, parent, r); }

  static Image* ImageAt(const std::string& name, Transform* parent, Rect r) {
    return Box(name, parent, r)->AddComponent<Image>();
  }

  static Image* FullScreenImage(const std::string& name, Transform* parent) {
    auto* go = GameObject::CreateUI(name, parent);
    go->GetRectTransform()->StretchToParent();
    return go->AddComponent<Image>();
  }

  static std::vector<std::string> DrawOrder() {
    std::vector<std::string> names;
    for (const DrawItem& item : BuildUIDrawList()) names.push_back(item.graphic->GetGameObject()->GetName());
    return names;
  }

  static std::string TopAt(Vector2 p) {
    GameObject* top = RaycastUITop(p);
    return top ? top->GetName() : "";
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.Step(1.0f / 60.0f);
  }
  void Tap(Vector2 p) {
    Input::PushPointer(PointerAction::Down, p);
    Input::PushPointer(PointerAction::Up, p);
    Step();
  }

  World world;
  EventSystem* eventSystem = nullptr;
};

}  // namespace engine::ui_test
