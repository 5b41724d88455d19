/*
 * Shows a component's text as a UI label on a shared overlay canvas and moves it in LateUpdate to
 * where the main camera projects the object. The setters store a value before passing it to the
 * label, so values set while there is no label are applied when EnsureLabel builds one. The
 * label's object sits under the canvas and not under the component's object, so enabling,
 * disabling and destroying are passed on to it by hand.
 */
#include "engine/world/world_text.h"

#include <cmath>

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/world/camera.h"

namespace engine {
namespace {

// One overlay canvas per world, created on first use.
Canvas* Overlay() {
  static Handle<Canvas> overlay;
  static const World* owner = nullptr;
  // The cached canvas counts only while the world it was made in is current and its handle still
  // resolves; otherwise a new one is built and remembered.
  if (owner == World::CurrentOrNull())
    if (Canvas* c = overlay.Get()) return c;
  owner = World::CurrentOrNull();
  GameObject* go = GameObject::CreateUI("WorldTextLayer");
  go->SetDontDestroyOnLoad(true);
  auto* canvas = go->AddComponent<Canvas>();
  canvas->SetSortingOrder(WorldText::kOverlaySortingOrder);
  overlay = canvas;
  return canvas;
}

}  // namespace

void WorldText::EnsureLabel() {
  if (label_) return;
  Canvas* canvas = Overlay();
  GameObject* go = GameObject::CreateUI(GetGameObject()->GetName() + "_text", canvas->GetTransform());
  auto* rt = go->GetRectTransform();
  // With both anchors on the parent's bottom-left corner, the anchored position is an offset from
  // there, which is how Follow writes the projected point.
  rt->SetAnchors({0, 0}, {0, 0});
  rt->SetSizeDelta({600, 200});
  auto* label = go->AddComponent<Text>();
  label->SetAlignment(TextAnchor::MiddleCenter);
  label->SetWrap(false);
  label->SetRaycastTarget(false);
  label_ = label;
  label->SetText(text_);
  label->SetColor(color_);
  label->SetBold(bold_);
}

void WorldText::SetText(std::string text) {
  text_ = std::move(text);
  if (Text* l = label_.Get()) l->SetText(text_);
}

void WorldText::SetColor(Color color) {
  color_ = color;
  if (Text* l = label_.Get()) l->SetColor(color_);
}

void WorldText::SetBold(bool bold) {
  bold_ = bold;
  if (Text* l = label_.Get()) l->SetBold(bold_);
}

void WorldText::OnEnable() {
  EnsureLabel();
  if (Text* l = label_.Get()) l->GetGameObject()->SetActive(true);
  Follow();
}

void WorldText::OnDisable() {
  if (Text* l = label_.Get()) l->GetGameObject()->SetActive(false);
}

void WorldText::OnDestroy() {
  if (Text* l = label_.Get()) Destroy(l->GetGameObject());
}

void WorldText::LateUpdate() { Follow(); }

void WorldText::Follow() {
  Text* label = label_.Get();
  Camera* cam = Camera::Main();
  if (!label || !cam) return;
  Vector3 p = GetTransform()->Position();
  Vector3 screen = cam->WorldToScreenPoint(p);
  // Projecting a second point worldSize_ higher measures the text height at this distance. If the
  // two y values are 300 and 340, pixels is 40, and a canvas scale of 2 gives font size 20.
  Vector3 above = cam->WorldToScreenPoint(p + Vector3(0, worldSize_, 0));
  float pixels = std::fabs(above.y - screen.y);
  Canvas* canvas = label->GetGameObject()->GetComponentInParent<Canvas>();
  float scale = canvas && canvas->ScaleFactor() > 0 ? canvas->ScaleFactor() : 1.0f;
  auto* rt = label->GetRectTransform();
  rt->SetAnchoredPosition({screen.x / scale, screen.y / scale});
  // Text far away can round to 0, so the size is held at 1 or more.
  label->SetFontSize(std::max(1, static_cast<int>(std::lround(pixels / scale))));
  bool visible = screen.z > 0;
  if (label->GetGameObject()->ActiveSelf() != visible) label->GetGameObject()->SetActive(visible);
}

}  // namespace engine
