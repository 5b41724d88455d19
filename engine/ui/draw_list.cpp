/*
 * Flattens the current world's object tree into a back-to-front list of UI draw items and answers
 * pointer hit tests from the same kind of list. A depth-first walk hands the world matrix, clip
 * and canvas group state down by value and collects items in one bucket per sorting canvas; the
 * buckets are then sorted and joined. A hit test rebuilds the list and walks it from the end, so
 * drawing order and hit order cannot drift apart.
 */
#include "engine/ui/draw_list.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/internal/canvas_groups.h"
#include "engine/ui/internal/kinds.h"
#include "engine/ui/mask.h"

namespace engine {

namespace {

Color Clamp(Color c) {
  return {Mathf::Clamp01(c.r), Mathf::Clamp01(c.g), Mathf::Clamp01(c.b), Mathf::Clamp01(c.a)};
}

// Axis-aligned box around the four corners, ignoring z. For a rotated quad the box is larger than
// the quad itself.
Rect Bounds(const Vector3 corners[4]) {
  float x0 = corners[0].x, x1 = corners[0].x, y0 = corners[0].y, y1 = corners[0].y;
  for (int i = 1; i < 4; ++i) {
    x0 = std::min(x0, corners[i].x);
    x1 = std::max(x1, corners[i].x);
    y0 = std::min(y0, corners[i].y);
    y1 = std::max(y1, corners[i].y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

Rect Intersect(Rect a, Rect b) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Touching edges count as overlap, so the cull in Emit keeps borderline items.
bool Overlaps(Rect a, Rect b) {
  return a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height && b.y <= a.y + a.height;
}

bool ContainsInclusive(Rect r, Vector2 p) {
  return p.x >= r.x && p.x <= r.x + r.width && p.y >= r.y && p.y <= r.y + r.height;
}

// Inclusive, for a convex quad of either winding.
bool QuadContains(const Vector3 q[4], Vector2 p) {
  bool anyPositive = false, anyNegative = false;
  for (int i = 0; i < 4; ++i) {
    Vector3 a = q[i], b = q[(i + 1) % 4];
    // The sign tells on which side of the edge a-b the point lies; zero means on its line and
    // counts for neither side. For the unit square from bottom-left via top-left, (0.5, 0.5) gives
    // -0.5 on all four edges and is inside, while (2, 0.5) gives -2 on the left edge and +1 on the
    // right one and is outside.
    float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
    anyPositive = anyPositive || cross > 0;
    anyNegative = anyNegative || cross < 0;
  }
  return !(anyPositive && anyNegative);
}

}  // namespace

// Writes into the caller's vector, which must outlive the builder.
class DrawListBuilder {
 public:
  explicit DrawListBuilder(std::vector<DrawItem>& out) : out_(out) {}

  void Build() {
    out_.clear();
    groups_.clear();
    World* world = World::CurrentOrNull();
    if (!world) return;
    // Group -1 means no canvas has been met yet; graphics found in that state are not emitted.
    for (auto& root : world->Roots()) Visit(root.get(), Matrix4x4::Identity(), State{}, -1);
    // Stable: canvases of equal layer and order keep their hierarchy order.
    std::vector<int> order(groups_.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    // Indices are sorted instead of the groups, so no item vector is moved around.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
      const Group& ga = groups_[a];
      const Group& gb = groups_[b];
      return ga.layer != gb.layer ? ga.layer < gb.layer : ga.order < gb.order;
    });
    size_t total = 0;
    for (auto& g : groups_) total += g.items.size();
    out_.reserve(total);
    for (int i : order)
      for (auto& item : groups_[i].items) out_.push_back(item);
  }

 private:
  // What an object inherits from its ancestors. Visit takes it by value, so a clip or group
  // applied on one branch does not leak into its siblings.
  struct State {
    ui_internal::GroupState groups;
    bool hasClip = false;
    Rect clip;
  };
  struct Group {
    int layer = 0;
    int order = 0;
    std::vector<DrawItem> items;
  };

  // The world matrix comes down the walk, so no object climbs its ancestors.
  void Visit(GameObject* o, const Matrix4x4& parentWorld, State state, int group) {
    // Returning here drops the whole subtree, not just this object.
    if (!o->IsAlive() || !o->ActiveInHierarchy()) return;
    Transform* t = o->GetTransform();
    const Matrix4x4 world = parentWorld * t->LocalMatrix();

    // One pass over the components sorts out what this object does; the graphics are
    // emitted in a second, once the groups on this object are folded in.
    Canvas* canvas = nullptr;
    bool hasGraphic = false, hasGroup = false, ignoreParents = false, clips = false, hideOwnGraphic = false;
    for (auto& c : o->Components()) {
      Component* comp = c.get();
      if (comp == t || !comp->IsAlive()) continue;
      auto* u = dynamic_cast<UIComponent*>(comp);
      if (!u) continue;
      // The return for a disabled canvas comes before a group or item is added for this object, so
      // there is nothing to undo. That is one reason the graphics wait for a second pass.
      if (u->Kind() == UIKind::Canvas) {
        if (!u->IsEnabled()) return;  // a disabled canvas hides everything below it
        if (!canvas) canvas = static_cast<Canvas*>(u);
        continue;
      }
      if (!u->IsEnabled()) continue;
      switch (u->Kind()) {
        case UIKind::Graphic:
          hasGraphic = true;
          break;
        case UIKind::CanvasGroup:
          hasGroup = true;
          // With several canvas groups on one object, a single one that ignores its parents is
          // enough.
          ignoreParents = ignoreParents || static_cast<CanvasGroup*>(u)->IgnoreParentGroups();
          break;
        case UIKind::Mask:
          clips = true;
          hideOwnGraphic = hideOwnGraphic || !static_cast<Mask*>(u)->ShowMaskGraphic();
          break;
        case UIKind::RectMask2D:
          clips = true;
          break;
        default:
          break;
      }
    }
    if (canvas && (group < 0 || canvas->OverrideSorting())) {
      groups_.push_back(Group{SortingLayers::IndexOf(canvas->SortingLayerName()), canvas->SortingOrder(), {}});
      // An index and not a pointer, because nested canvases push to groups_ during the recursion
      // and may reallocate it.
      group = static_cast<int>(groups_.size()) - 1;
    }
    if (hasGroup) {
      // The reset has to come before ApplyGroups: it drops what the ancestors contributed, and
      // this object's own groups must still count.
      if (ignoreParents) state.groups = ui_internal::GroupState{};
      ui_internal::ApplyGroups(o, state.groups);
    }

    RectTransform* rt = o->GetRectTransform();
    if (rt) {
      Rect r = rt->GetRect();
      // Corners run bottom-left, top-left, top-right, bottom-right. Image::Describe relies on this
      // order when it cuts linear fills.
      Vector3 corners[4] = {world.MultiplyPoint3x4({r.x, r.y, 0}), world.MultiplyPoint3x4({r.x, r.y + r.height, 0}),
                            world.MultiplyPoint3x4({r.x + r.width, r.y + r.height, 0}),
                            world.MultiplyPoint3x4({r.x + r.width, r.y, 0})};
      if (group >= 0 && hasGraphic)
        for (auto& c : o->Components())
          if (c.get() != t)
            if (UIComponent* g = ui_internal::AsKind(c.get(), UIKind::Graphic))
              Emit(*static_cast<Graphic*>(g), world, r, corners, state, group, hideOwnGraphic);
      // The clip is narrowed after this object's own graphics are emitted, so a mask limits its
      // descendants but not itself. Nested masks intersect, and a rotated mask clips to its
      // bounding box.
      if (clips) {
        Rect bounds = Bounds(corners);
        state.clip = state.hasClip ? Intersect(state.clip, bounds) : bounds;
        state.hasClip = true;
      }
    }

    // Children are visited even without a RectTransform here, and after the own graphics, which
    // puts them on top.
    for (int i = 0; i < t->ChildCount(); ++i) Visit(t->GetChild(i)->GetGameObject(), world, state, group);
  }

  void Emit(const Graphic& g, const Matrix4x4& world, Rect r, const Vector3 corners[4], const State& state, int group,
            bool hidden) {
    if (state.hasClip && !Overlaps(state.clip, Bounds(corners))) return;
    DrawItem item;
    item.graphic = &g;
    for (int i = 0; i < 4; ++i) item.corners[i] = corners[i];
    item.localSize = r.Size();
    // Length of a local up vector of one unit after the transform: a vertical world scale of 2
    // gives 2.
    item.pixelsPerUnit = world.MultiplyVector({0, 1, 0}).Magnitude();
    Color c = Clamp(g.GetColor() * g.Tint());
    // A hidden graphic stays in the list with alpha 0, so it can still catch the pointer.
    // Otherwise the alphas multiply: 0.5 in a group of 0.5 gives 0.25.
    c.a = hidden ? 0 : Mathf::Clamp01(c.a * state.groups.alpha);
    item.color = c;
    item.hasClip = state.hasClip;
    item.clip = state.clip;
    item.raycastTarget = g.RaycastTarget() && state.groups.blocksRaycasts;
    item.sortingLayer = groups_[group].layer;
    item.sortingOrder = groups_[group].order;
    // Must follow the common fields, since Describe may rewrite the corners set above.
    g.Describe(item);
    groups_[group].items.push_back(item);
  }

  std::vector<DrawItem>& out_;
  std::vector<Group> groups_;
};

void BuildUIDrawList(std::vector<DrawItem>& out) {
  Canvas::ForceUpdateCanvases();
  DrawListBuilder(out).Build();
}

std::vector<DrawItem> BuildUIDrawList() {
  std::vector<DrawItem> out;
  BuildUIDrawList(out);
  return out;
}

namespace {
template <class F>
void WalkHits(Vector2 p, F&& onHit) {
  // Kept between calls to reuse its storage; Build clears it before anything is read. onHit must
  // not start another raycast on this thread, as that would rebuild the vector being walked.
  thread_local std::vector<DrawItem> items;
  DrawListBuilder(items).Build();
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    if (!it->raycastTarget) continue;
    if (it->hasClip && !ContainsInclusive(it->clip, p)) continue;
    // Linear fills cut the drawn quad; the whole rectangle still catches the pointer.
    bool cut = it->kind == DrawKind::Image && it->imageType == Image::Type::Filled &&
               it->fillMethod != Image::FillMethod::Radial360;
    // For a cut fill the item's corners cover the filled part only, so the test goes back to the
    // graphic's own rectangle.
    if (cut ? !it->graphic->GetRectTransform()->ContainsWorldPoint(p) : !QuadContains(it->corners, p)) continue;
    // The callback returns false to end the walk, which is how RaycastUITop stops at the first
    // hit.
    if (!onHit(*it)) return;
  }
}
}  // namespace

std::vector<UIRaycastResult> RaycastUI(Vector2 screenPoint) {
  std::vector<UIRaycastResult> out;
  WalkHits(screenPoint, [&](const DrawItem& item) {
    out.push_back({item.graphic->GetGameObject(), item.graphic});
    return true;
  });
  return out;
}

GameObject* RaycastUITop(Vector2 screenPoint) {
  GameObject* top = nullptr;
  WalkHits(screenPoint, [&](const DrawItem& item) {
    top = item.graphic->GetGameObject();
    return false;
  });
  return top;
}

}  // namespace engine
