/*
 * Finds the root canvases of the active hierarchy, fits each to the screen, and works out sorting,
 * scale and group state by walking up through parents. These answers are computed afresh on each
 * call, so they follow reparenting without any invalidation. A full update sizes all the roots
 * before it rebuilds any layout, because layout works from the sizes set in the first pass. The
 * sorting layer names are one list shared by all canvases.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/internal/canvas_groups.h"
#include "engine/ui/internal/kinds.h"
#include "engine/ui/layout.h"

namespace engine {

namespace {
std::vector<std::string>& LayerNames() {
  // Built on first use, so it is ready however early the first caller comes.
  static std::vector<std::string> names{"Default", "UI"};
  return names;
}

GameObject* ParentObject(const GameObject* o) {
  Transform* p = o->GetTransform()->GetParent();
  return p ? p->GetGameObject() : nullptr;
}

// Root canvases in hierarchy order; nested ones are reached through their roots.
void CollectRootCanvases(GameObject* o, std::vector<Canvas*>& out) {
  // A dead or inactive object hides its whole subtree, so canvases below it are not sized until
  // they are active again.
  if (!o->IsAlive() || !o->ActiveInHierarchy()) return;
  if (auto* canvas = o->GetComponent<Canvas>()) {
    out.push_back(canvas);
    return;
  }
  Transform* t = o->GetTransform();
  for (int i = 0; i < t->ChildCount(); ++i) CollectRootCanvases(t->GetChild(i)->GetGameObject(), out);
}

std::vector<Canvas*> RootCanvases() {
  std::vector<Canvas*> out;
  World* world = World::CurrentOrNull();
  if (!world) return out;
  // The walk runs over its own list of handles rather than the world's, and a root that no longer
  // resolves is skipped.
  std::vector<Handle<GameObject>> roots;
  for (auto& r : world->Roots()) roots.emplace_back(r.get());
  for (auto& h : roots)
    if (GameObject* r = h.Get()) CollectRootCanvases(r, out);
  return out;
}
}  // namespace

namespace SortingLayers {
void Define(std::vector<std::string> names) {
  // Keeps the list from ever being empty, so index 0 always names a layer.
  if (names.empty()) names.push_back("Default");
  LayerNames() = std::move(names);
}
int IndexOf(std::string_view name) {
  auto& names = LayerNames();
  auto it = std::find(names.begin(), names.end(), name);
  if (it != names.end()) return static_cast<int>(it - names.begin());
  // An unknown name takes the place of "Default", wherever that is: with {"Back", "Default"} it
  // gives 1. If the list has no "Default", it gives 0.
  auto def = std::find(names.begin(), names.end(), "Default");
  return def != names.end() ? static_cast<int>(def - names.begin()) : 0;
}
}  // namespace SortingLayers

// --- Canvas ---------------------------------------------------------------------------

Canvas* Canvas::ParentCanvas() const {
  // Starts at the parent object, so a canvas never finds itself.
  for (GameObject* o = ParentObject(GetGameObject()); o; o = ParentObject(o))
    if (auto* c = o->GetComponent<Canvas>()) return c;
  return nullptr;
}

bool Canvas::IsRootCanvas() const { return ParentCanvas() == nullptr; }

Canvas* Canvas::RootCanvas() {
  Canvas* c = this;
  while (Canvas* p = c->ParentCanvas()) c = p;
  return c;
}

int Canvas::EffectiveSortingLayer() const {
  Canvas* parent = ParentCanvas();
  // Must use the same condition as EffectiveSortingOrder, so that layer and order come from the
  // same canvas. A nested canvas with order 9 under a root with order 5 sorts by 5, or by 9 once
  // it overrides.
  if (!parent || overrideSorting_) return SortingLayers::IndexOf(sortingLayer_);
  return parent->EffectiveSortingLayer();
}

int Canvas::EffectiveSortingOrder() const {
  Canvas* parent = ParentCanvas();
  if (!parent || overrideSorting_) return sortingOrder_;
  return parent->EffectiveSortingOrder();
}

float Canvas::ScaleFactor() const {
  // A nested canvas takes the root's factor, and a scaler on its own object is ignored.
  if (Canvas* parent = ParentCanvas()) return parent->ScaleFactor();
  auto* scaler = GetComponent<CanvasScaler>();
  if (!scaler || !scaler->IsEnabled()) return 1;
  const ScreenState& screen = World::Current().Screen();
  float s = scaler->ScaleFactorFor({float(screen.width), float(screen.height)});
  // Zero, negative, infinite and NaN factors become 1, since the root's size is divided by this
  // value.
  return s > 0 && std::isfinite(s) ? s : 1;
}

// Overlay: the rectangle covers the screen in pixels whatever the parent transform is.
void UpdateRootCanvasTransform(Canvas* canvas) {
  RectTransform* rt = canvas->GetRectTransform();
  if (!rt) return;
  const ScreenState& screen = World::Current().Screen();
  float s = canvas->ScaleFactor();
  Vector2 size{float(screen.width), float(screen.height)};
  rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rt->SetPivot({0.5f, 0.5f});
  // Size times scale gives back the screen: at factor 2, a 2160x3840 screen is 1080x1920 canvas
  // units.
  rt->SetSizeDelta(size / s);
  Vector3 parentScale = Vector3::One();
  if (Transform* parent = rt->GetParent()) parentScale = parent->LossyScale();
  auto div = [](float a, float b) { return b != 0 ? a / b : a; };
  // Divides out the parent's world scale so the canvas ends at s on x and y and 1 on z: with s = 2
  // under a parent scaled by 4, the local scale is 0.5. An axis where the parent's scale is 0 is
  // left undivided.
  rt->SetLocalScale({div(s, parentScale.x), div(s, parentScale.y), div(1, parentScale.z)});
  rt->SetRotation(Quaternion::Identity());
  // With the pivot in the middle, half the screen size puts the bottom-left corner at the world
  // origin.
  rt->SetPosition({size.x / 2, size.y / 2, 0});
}

void Canvas::Awake() {
  if (IsRootCanvas()) UpdateRootCanvasTransform(this);
}

void Canvas::OnEnable() {
  // UpdateRootCanvases passes over inactive canvases, so the screen may have changed since this
  // one was last sized.
  if (IsRootCanvas()) UpdateRootCanvasTransform(this);
}

void Canvas::UpdateRootCanvases() {
  for (Canvas* c : RootCanvases())
    if (c->IsAlive()) UpdateRootCanvasTransform(c);
}

void Canvas::ForceUpdateCanvases() {
  std::vector<Canvas*> roots = RootCanvases();
  // Handles are resolved again in each pass, so a canvas destroyed along the way is skipped.
  std::vector<Handle<Canvas>> handles(roots.begin(), roots.end());
  for (auto& h : handles)
    if (Canvas* c = h.Get()) UpdateRootCanvasTransform(c);
  for (auto& h : handles)
    if (Canvas* c = h.Get())
      if (RectTransform* rt = c->GetRectTransform()) ForceRebuildLayoutImmediate(rt);
}

// --- CanvasScaler ---------------------------------------------------------------------

float CanvasScaler::ScaleFactorFor(Vector2 screen) const {
  // Guards the divisions and logarithms below against zero and negative sizes.
  if (referenceResolution_.x <= 0 || referenceResolution_.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
  float rx = screen.x / referenceResolution_.x;
  float ry = screen.y / referenceResolution_.y;
  switch (matchMode_) {
    case ScreenMatchMode::MatchWidthOrHeight: {
      float w = Mathf::Clamp01(match_);
      // Blending logarithms makes doubling and halving cancel out: ratios 2 and 0.5 at weight 0.5
      // give 1, where a plain average would give 1.25.
      float logScale = std::log2(rx) * (1 - w) + std::log2(ry) * w;
      return std::exp2(logScale);
    }
    case ScreenMatchMode::Expand:
      // For a 1080x1920 reference on a 1080x2400 screen the ratios are 1 and 1.25: Expand takes 1
      // and Shrink 1.25.
      return std::min(rx, ry);
    case ScreenMatchMode::Shrink:
      return std::max(rx, ry);
  }
  return 1;
}

// --- Canvas groups --------------------------------------------------------------------

namespace ui_internal {

bool ApplyGroups(const GameObject* object, GroupState& state) {
  bool stop = false;
  for (auto& c : object->Components()) {
    if (c.get() == object->GetTransform()) continue;
    auto* g = static_cast<CanvasGroup*>(AsKind(c.get(), UIKind::CanvasGroup));
    if (!g) continue;
    state.alpha *= g->Alpha();
    state.interactable = state.interactable && g->Interactable();
    state.blocksRaycasts = state.blocksRaycasts && g->BlocksRaycasts();
    // Does not break out of the loop, so the other groups on this object still apply. Only the
    // objects above are cut off.
    stop = stop || g->IgnoreParentGroups();
  }
  return stop;
}

// The top-down counterpart of ResolveGroups: `state` arrives holding the parent's result. The
// reset needs its own pass before anything is applied, or it would wipe out groups listed earlier
// on the same object.
void ApplyGroupsFromParent(const GameObject* object, GroupState& state) {
  for (auto& c : object->Components()) {
    if (c.get() == object->GetTransform()) continue;
    auto* g = static_cast<CanvasGroup*>(AsKind(c.get(), UIKind::CanvasGroup));
    if (g && g->IgnoreParentGroups()) {
      state = GroupState{};
      break;
    }
  }
  ApplyGroups(object, state);
}

GroupState ResolveGroups(const GameObject* object) {
  GroupState state;
  // Climbing works because products and logical ands do not depend on order. The first object that
  // ignores its parents is still counted, and then the walk ends.
  for (const GameObject* o = object; o; o = ParentObject(o))
    if (ApplyGroups(o, state)) break;
  return state;
}

}  // namespace ui_internal
}  // namespace engine
