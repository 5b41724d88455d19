/*
 * Builds one busy screen of UI objects and times four parts of the work on it: building the draw
 * list, a forced canvas update, finding the top hit under a point, and a whole world step. Each
 * benchmark constructs its own Screen ahead of its timing loop. That constructor ends with one
 * step, so the timed work starts on a screen that has already been through a frame.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/mask.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace {

using namespace engine;

// A busy screen: a HUD of 30 images, a scrolled list of 60 rows (background, icon, two
// texts and a button each) in a vertical layout with a size fitter, and the input
// blocker on top. About 400 graphics.
struct Screen {
  // As a member it is constructed before the constructor body runs, and the static Create calls
  // there name no world.
  World world;

  Screen() {
    world.SetScreen(1080, 1920);
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    auto* rootObject = GameObject::CreateUI("Canvas");
    rootObject->AddComponent<Canvas>();
    rootObject->AddComponent<CanvasScaler>();
    Transform* root = rootObject->GetTransform();

    auto* hud = GameObject::CreateUI("HUD", root);
    hud->GetRectTransform()->StretchToParent();
    for (int i = 0; i < 30; ++i) {
      auto* img = GameObject::CreateUI("hud" + std::to_string(i), hud->GetTransform());
      // Six columns 150 apart and five rows 120 apart: i = 7 is column 1, row 1, at (-250, 620).
      img->GetRectTransform()->SetAnchoredPosition({float(i % 6) * 150 - 400, float(i / 6) * 120 + 500});
      img->AddComponent<Image>();
    }

    auto* panel = GameObject::CreateUI("Panel", root);
    panel->GetRectTransform()->StretchToParent();
    panel->AddComponent<Canvas>()->SetOverrideSorting(true);
    panel->AddComponent<CanvasGroup>();
    auto* view = GameObject::CreateUI("View", panel->GetTransform());
    view->GetRectTransform()->SetSizeDelta({1000, 1200});
    view->AddComponent<Image>();
    view->AddComponent<RectMask2D>();
    auto* scroll = view->AddComponent<ScrollRect>();
    auto* content = GameObject::CreateUI("Content", view->GetTransform());
    RectTransform* crt = content->GetRectTransform();
    // Anchored along the top edge of the view with the pivot at the top centre, so a change of
    // height moves the bottom edge and the first row stays in place.
    crt->SetAnchors({0, 1}, {1, 1});
    crt->SetPivot({0.5f, 1});
    scroll->SetContent(crt);
    auto* list = content->AddComponent<VerticalLayoutGroup>();
    list->SetSpacing(10);
    list->SetChildControlWidth(true);
    list->SetChildForceExpandWidth(true);
    // The height follows the rows: 60 rows of 160 with 59 gaps of 10 make 10190, over eight times
    // the view's 1200. Most rows therefore lie outside the mask.
    content->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    for (int r = 0; r < 60; ++r) {
      auto* row = GameObject::CreateUI("Row" + std::to_string(r), content->GetTransform());
      row->GetRectTransform()->SetSizeDelta({1000, 160});
      row->AddComponent<Image>();
      auto* icon = GameObject::CreateUI("Icon", row->GetTransform());
      icon->AddComponent<Image>();
      for (int t = 0; t < 2; ++t) {
        auto* text = GameObject::CreateUI("Text" + std::to_string(t), row->GetTransform());
        text->GetRectTransform()->SetSizeDelta({400, 60});
        // The number makes all 120 strings different, from 0 to 119; row 3 holds 6 and 7.
        text->AddComponent<Text>()->SetText("Rival player " + std::to_string(r * 2 + t));
      }
      auto* button = GameObject::CreateUI("Go", row->GetTransform());
      button->AddComponent<Image>();
      button->AddComponent<Button>();
    }

    auto* blocker = GameObject::CreateUI("Blocker", root);
    blocker->GetRectTransform()->StretchToParent();
    auto* bc = blocker->AddComponent<Canvas>();
    bc->SetOverrideSorting(true);
    bc->SetSortingOrder(1000);
    // The blocker fills the screen at sorting order 1000. With raycasts let through, BM_UiRaycast
    // has to look past it to the graphics beneath.
    blocker->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    blocker->AddComponent<Image>()->SetColor(Color::Clear());
    world.Step(1 / 60.0f);
  }
};

void BM_UiDrawList(benchmark::State& state) {
  Screen screen;
  // Kept outside the loop so that its storage can be reused from one build to the next.
  std::vector<DrawItem> items;
  for (auto _ : state) {
    BuildUIDrawList(items);
    benchmark::DoNotOptimize(items.data());
  }
  state.counters["items"] = double(items.size());
}
BENCHMARK(BM_UiDrawList);

void BM_UiLayout(benchmark::State& state) {
  Screen screen;
  for (auto _ : state) Canvas::ForceUpdateCanvases();
}
BENCHMARK(BM_UiLayout);

void BM_UiRaycast(benchmark::State& state) {
  Screen screen;
  for (auto _ : state) benchmark::DoNotOptimize(RaycastUITop({540, 900}));
}
BENCHMARK(BM_UiRaycast);

void BM_UiFrame(benchmark::State& state) {
  Screen screen;
  for (auto _ : state) screen.world.Step(1 / 60.0f);
}
BENCHMARK(BM_UiFrame);

}  // namespace
