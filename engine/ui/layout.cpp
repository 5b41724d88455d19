/*
 * Computes sizes and positions of rectangles from their layout components, one axis at a time.
 * ForceRebuildLayoutImmediate walks the subtree for widths and then again for heights. On each
 * object the size fitter acts first, then the layout group, then the children, so a parent's size
 * is settled before its children are placed in it. Groups measure children through LayoutUtility,
 * which may ask nested groups in turn, so measuring gathers from the leaves while placing runs
 * from the root. Nothing is cached; a query measures the live components again.
 */
#include "engine/ui/layout.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/internal/kinds.h"

namespace engine {

namespace {

float Axis(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }
void SetAxis(Vector2& v, int axis, float value) { (axis == 0 ? v.x : v.y) = value; }

// Like a clamp, but a maximum below the minimum gives the minimum.
float ClampSoft(float v, float lo, float hi) { return v < lo ? lo : v > hi ? hi : v; }

using ui_internal::AsKind;
using ui_internal::FirstOfKind;

// A disabled LayoutElement is passed over by FirstOfKind, so its ignore flag then has no effect.
bool TakesPart(const RectTransform* rt) {
  const GameObject* o = rt->GetGameObject();
  if (!o->IsAlive() || !o->ActiveInHierarchy()) return false;
  auto* le = FirstOfKind<LayoutElement>(o, UIKind::LayoutElement);
  return !(le && le->IgnoreLayout());
}

std::vector<RectTransform*> LayoutChildren(const Component* group) {
  std::vector<RectTransform*> out;
  Transform* t = group->GetTransform();
  for (int i = 0; i < t->ChildCount(); ++i)
    if (auto* rt = dynamic_cast<RectTransform*>(t->GetChild(i)); rt && TakesPart(rt)) out.push_back(rt);
  return out;
}

// Anchors a child to the parent's top-left without moving or resizing it.
void AnchorTopLeft(RectTransform* rt) {
  if (rt->AnchorMin() == Vector2{0, 1} && rt->AnchorMax() == Vector2{0, 1}) return;
  // Size and position are read before the anchors change, because both are put back from these
  // copies afterwards.
  Vector2 size = rt->Size();
  Vector3 position = rt->LocalPosition();
  rt->SetAnchors({0, 1}, {0, 1});
  rt->SetSizeDelta(size);
  rt->SetLocalPosition(position);
}

// `pos` runs from the parent's left edge rightwards (axis 0) or from its top edge
// downwards (axis 1).
void SetChildAlongAxis(RectTransform* rt, int axis, float pos, float size) {
  AnchorTopLeft(rt);
  Vector2 sd = rt->SizeDelta();
  SetAxis(sd, axis, size);
  rt->SetSizeDelta(sd);
  Vector2 ap = rt->AnchoredPosition();
  Vector2 pivot = rt->Pivot();
  // The anchored position locates the pivot, and y grows upwards while `pos` runs down. With pos
  // 10, size 40 and a pivot of 0.5, x becomes 30 and y becomes -30.
  SetAxis(ap, axis, axis == 0 ? pos + size * pivot.x : -pos - size * (1 - pivot.y));
  rt->SetAnchoredPosition(ap);
}

void SetChildAlongAxis(RectTransform* rt, int axis, float pos) { SetChildAlongAxis(rt, axis, pos, Axis(rt->Size(), axis)); }

enum class Property { Min, Preferred, Flexible };

// The LayoutElement is asked per axis and per property, so it can fix one and leave the rest to
// the other components. A preferred size of {200, -1} beside a graphic preferring {64, 32} gives
// 200 wide and 32 high. Graphics offer no flexible size.
float LayoutProperty(const RectTransform* rect, int axis, Property p) {
  const GameObject* o = rect->GetGameObject();
  if (auto* le = FirstOfKind<LayoutElement>(o, UIKind::LayoutElement)) {
    Vector2 v = p == Property::Min ? le->MinSize() : p == Property::Preferred ? le->PreferredSize() : le->FlexibleSize();
    if (Axis(v, axis) >= 0) return Axis(v, axis);
  }
  float best = -1;
  for (auto& c : o->Components()) {
    if (c.get() == rect || !c->IsAlive() || !c->IsEnabled()) continue;
    auto* u = dynamic_cast<UIComponent*>(c.get());
    if (!u) continue;
    if (u->Kind() == UIKind::Graphic) {
      auto* g = static_cast<Graphic*>(u);
      if (p == Property::Min) best = std::max(best, Axis(g->MinSize(), axis));
      else if (p == Property::Preferred) best = std::max(best, Axis(g->PreferredSize(), axis));
    } else if (u->Kind() == UIKind::LayoutGroup) {
      auto* lg = static_cast<LayoutGroup*>(u);
      best = std::max(best, p == Property::Min ? lg->MinSize(axis) : p == Property::Preferred ? lg->PreferredSize(axis) : lg->FlexibleSize(axis));
    }
  }
  // Still negative when nothing offered a size, as for the flexible size of a grid; 0 keeps such
  // answers from shrinking the sums built on them.
  return best < 0 ? 0 : best;
}

void LayoutPass(RectTransform* rt, int axis) {
  GameObject* o = rt->GetGameObject();
  if (!o->IsAlive() || !o->ActiveInHierarchy()) return;
  // Most objects have neither; one pass over the components finds out.
  ContentSizeFitter* fitter = nullptr;
  LayoutGroup* group = nullptr;
  for (auto& c : o->Components()) {
    Component* comp = c.get();
    if (comp == rt || !comp->IsAlive() || !comp->IsEnabled()) continue;
    auto* u = dynamic_cast<UIComponent*>(comp);
    if (!u) continue;
    if (u->Kind() == UIKind::ContentSizeFitter && !fitter) fitter = static_cast<ContentSizeFitter*>(u);
    else if (u->Kind() == UIKind::LayoutGroup && !group) group = static_cast<LayoutGroup*>(u);
  }
  // The fitter goes first because the group shares out the rectangle's current size. It can do so
  // before the children are laid out, since it measures them through the group's own size queries.
  if (fitter) fitter->SetLayout(axis);
  if (group) group->SetLayout(axis);
  for (int i = 0; i < rt->ChildCount(); ++i)
    if (auto* child = dynamic_cast<RectTransform*>(rt->GetChild(i))) LayoutPass(child, axis);
}

}  // namespace

namespace LayoutUtility {
float GetMinSize(const RectTransform* rect, int axis) { return LayoutProperty(rect, axis, Property::Min); }
float GetPreferredSize(const RectTransform* rect, int axis) {
  // Keeps preferred from falling below min, which the interpolation in SetLayout relies on: min 50
  // with preferred 30 gives 50.
  return std::max(GetMinSize(rect, axis), LayoutProperty(rect, axis, Property::Preferred));
}
float GetFlexibleSize(const RectTransform* rect, int axis) { return LayoutProperty(rect, axis, Property::Flexible); }
}  // namespace LayoutUtility

void ForceRebuildLayoutImmediate(RectTransform* root) {
  if (!root) return;
  LayoutPass(root, 0);
  LayoutPass(root, 1);
}

// --- LayoutGroup ----------------------------------------------------------------------

float LayoutGroup::AlignmentOnAxis(int axis) const {
  // Relies on the anchors being numbered row by row, three to a row, from the upper left. Value 5
  // gives 1.0 across (right) and 0.5 down (middle).
  int a = static_cast<int>(alignment_);
  return axis == 0 ? float(a % 3) * 0.5f : float(a / 3) * 0.5f;
}

float LayoutGroup::StartOffset(int axis, float requiredSize) const {
  float padding = axis == 0 ? padding_.Horizontal() : padding_.Vertical();
  float available = Axis(GetRectTransform()->Size(), axis);
  // Width 300 with padding 10 left and 20 right and content of 170 leaves 100, so centred content
  // starts at 10 + 50 = 60. A negative surplus is kept, which lets centred content that is too
  // large overhang both ends.
  float surplus = available - (requiredSize + padding);
  return (axis == 0 ? padding_.left : padding_.top) + surplus * AlignmentOnAxis(axis);
}

// --- Horizontal and vertical ----------------------------------------------------------

namespace {
struct ChildSizes {
  float min, preferred, flexible;
};
// A child that is not controlled reports its present size as both min and preferred. Forced
// expansion still gives it a flexible share, which widens its cell and not the child.
ChildSizes SizesOf(const RectTransform* child, int axis, bool control, bool expand) {
  ChildSizes s;
  if (!control) {
    s.min = Axis(child->Size(), axis);
    s.preferred = s.min;
    s.flexible = 0;
  } else {
    s.min = LayoutUtility::GetMinSize(child, axis);
    s.preferred = LayoutUtility::GetPreferredSize(child, axis);
    s.flexible = LayoutUtility::GetFlexibleSize(child, axis);
  }
  if (expand) s.flexible = std::max(s.flexible, 1.0f);
  return s;
}
}  // namespace

HorizontalOrVerticalLayoutGroup::Totals HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis) const {
  float padding = axis == 0 ? Padding().Horizontal() : Padding().Vertical();
  bool control = axis == 0 ? controlWidth_ : controlHeight_;
  bool expand = axis == 0 ? expandWidth_ : expandHeight_;
  // True when the measured axis is not the one children are stacked on, such as the width of a
  // column. There the largest child decides the total; along the stacking axis the children add
  // up.
  bool crossAxis = vertical_ != (axis == 1);
  Totals t{padding, padding, 0};
  auto children = LayoutChildren(this);
  for (RectTransform* child : children) {
    ChildSizes s = SizesOf(child, axis, control, expand);
    if (crossAxis) {
      t.min = std::max(s.min + padding, t.min);
      t.preferred = std::max(s.preferred + padding, t.preferred);
      t.flexible = std::max(s.flexible, t.flexible);
    } else {
      t.min += s.min + spacing_;
      t.preferred += s.preferred + spacing_;
      t.flexible += s.flexible;
    }
  }
  if (!crossAxis && !children.empty()) {
    // The loop added one gap per child, but n children have n - 1 gaps. An empty group skips this
    // and keeps its bare padding.
    t.min -= spacing_;
    t.preferred -= spacing_;
  }
  t.preferred = std::max(t.min, t.preferred);
  return t;
}

float HorizontalOrVerticalLayoutGroup::MinSize(int axis) const { return CalcAlongAxis(axis).min; }
float HorizontalOrVerticalLayoutGroup::PreferredSize(int axis) const { return CalcAlongAxis(axis).preferred; }
float HorizontalOrVerticalLayoutGroup::FlexibleSize(int axis) const { return CalcAlongAxis(axis).flexible; }

void HorizontalOrVerticalLayoutGroup::SetLayout(int axis) {
  float size = Axis(GetRectTransform()->Size(), axis);
  bool control = axis == 0 ? controlWidth_ : controlHeight_;
  bool expand = axis == 0 ? expandWidth_ : expandHeight_;
  float padding = axis == 0 ? Padding().Horizontal() : Padding().Vertical();
  float alignment = AlignmentOnAxis(axis);
  bool crossAxis = vertical_ != (axis == 1);
  auto children = LayoutChildren(this);

  if (crossAxis) {
    float inner = size - padding;
    for (RectTransform* child : children) {
      ChildSizes s = SizesOf(child, axis, control, expand);
      // A child with a flexible share fills the inner room, others stop at their preferred size,
      // and none goes below its min. With size 200 and padding 20, a child of min 50 and preferred
      // 120 gets 120, or 180 if flexible.
      float required = ClampSoft(inner, s.min, s.flexible > 0 ? size : s.preferred);
      float start = StartOffset(axis, required);
      if (control) {
        SetChildAlongAxis(child, axis, start, required);
      } else {
        float offsetInCell = (required - Axis(child->Size(), axis)) * alignment;
        SetChildAlongAxis(child, axis, start + offsetInCell);
      }
    }
    return;
  }

  Totals totals = CalcAlongAxis(axis);
  float pos = axis == 0 ? Padding().left : Padding().top;
  float flexibleMultiplier = 0;
  float surplus = size - totals.preferred;
  if (surplus > 0) {
    // Alignment matters here when no child can absorb the spare room. The totals already include
    // padding and StartOffset adds it again, so it is taken off first.
    if (totals.flexible == 0) pos = StartOffset(axis, totals.preferred - padding);
    else flexibleMultiplier = surplus / totals.flexible;
  }
  float minMaxLerp = 0;
  // Below the preferred total, children shrink together towards their min sizes; the test avoids
  // dividing by zero. Two children of min 50 and preferred 100 in a size of 150 give 0.5, so 75
  // each. Below the min total the factor stays 0 and the row runs past its end.
  if (totals.min != totals.preferred) minMaxLerp = Mathf::Clamp01((size - totals.min) / (totals.preferred - totals.min));
  for (RectTransform* child : children) {
    ChildSizes s = SizesOf(child, axis, control, expand);
    // Spare room is split by flexible share: two children preferring 100, with shares 1 and 3, in
    // a size of 300 have 100 to spare, so they get 125 and 175.
    float childSize = Mathf::LerpUnclamped(s.min, s.preferred, minMaxLerp) + s.flexible * flexibleMultiplier;
    if (control) {
      SetChildAlongAxis(child, axis, pos, childSize);
    } else {
      float offsetInCell = (childSize - Axis(child->Size(), axis)) * alignment;
      SetChildAlongAxis(child, axis, pos + offsetInCell);
    }
    // Advances by the cell, not by the child's own size, so an uncontrolled child smaller than its
    // cell leaves the rest of it empty.
    pos += childSize + spacing_;
  }
}

// --- Grid -----------------------------------------------------------------------------

namespace {
int CeilDiv(int a, int b) { return b <= 0 ? a : (a + b - 1) / b; }
int FitCount(float space, float cell, float spacing) {
  // Cells that take up no room would divide by zero or less; the large count stands for no limit,
  // and SetLayout clamps it to the children present.
  if (cell + spacing <= 0) return 1 << 20;
  // n cells need only n - 1 gaps, so one gap is added to the space: 320 with cells of 100 and gaps
  // of 10 gives 330 / 110 = 3. The small extra absorbs float rounding on an exact fit.
  return std::max(1, static_cast<int>(std::floor((space + spacing + 0.001f) / (cell + spacing))));
}
}  // namespace

int GridLayoutGroup::ColumnCount(int n) const {
  switch (constraint_) {
    case Constraint::FixedColumnCount:
      return constraintCount_;
    case Constraint::FixedRowCount:
      return std::max(1, CeilDiv(n, constraintCount_));
    case Constraint::Flexible:
      break;
  }
  // Reads the current width, so a flexible grid's height is right only after the horizontal pass
  // has set that width.
  return FitCount(GetRectTransform()->Size().x - Padding().Horizontal(), cellSize_.x, spacing_.x);
}

float GridLayoutGroup::MinSize(int axis) const {
  int n = static_cast<int>(LayoutChildren(this).size());
  if (axis == 0) {
    // A flexible grid can wrap down to a single column, so that is its minimum width.
    int columns = constraint_ == Constraint::FixedColumnCount ? constraintCount_
                  : constraint_ == Constraint::FixedRowCount  ? CeilDiv(n, constraintCount_)
                                                              : 1;
    return Padding().Horizontal() + (cellSize_.x + spacing_.x) * float(columns) - spacing_.x;
  }
  int rows = constraint_ == Constraint::FixedRowCount ? constraintCount_ : CeilDiv(n, ColumnCount(n));
  // With no rows the formula below would subtract a gap that was never added.
  if (rows == 0) return Padding().Vertical();
  return Padding().Vertical() + (cellSize_.y + spacing_.y) * float(rows) - spacing_.y;
}

float GridLayoutGroup::PreferredSize(int axis) const {
  if (axis == 1) return MinSize(1);
  int n = static_cast<int>(LayoutChildren(this).size());
  // Without a constraint the preferred shape is close to a square: 7 children ask for 3 columns.
  int columns = constraint_ == Constraint::FixedColumnCount ? constraintCount_
                : constraint_ == Constraint::FixedRowCount  ? CeilDiv(n, constraintCount_)
                                                            : std::max(1, static_cast<int>(std::ceil(std::sqrt(float(n)))));
  return Padding().Horizontal() + (cellSize_.x + spacing_.x) * float(columns) - spacing_.x;
}

void GridLayoutGroup::SetLayout(int axis) {
  auto children = LayoutChildren(this);
  if (axis == 0) {
    // Sizes first; positions wait for the vertical pass, once every width is known.
    for (RectTransform* child : children) {
      AnchorTopLeft(child);
      child->SetSizeDelta(cellSize_);
    }
    return;
  }
  int n = static_cast<int>(children.size());
  if (n == 0) return;
  // Columns beyond the child count are dropped so that alignment works on the cells in use: 2
  // children under a fixed count of 5 are centred as two columns.
  int columns = std::clamp(ColumnCount(n), 1, n);
  int rows = CeilDiv(n, columns);
  if (constraint_ == Constraint::Flexible)
    rows = std::clamp(FitCount(GetRectTransform()->Size().y - Padding().Vertical(), cellSize_.y, spacing_.y), 1, rows);
  Vector2 required{float(columns) * cellSize_.x + float(columns - 1) * spacing_.x,
                   float(rows) * cellSize_.y + float(rows - 1) * spacing_.y};
  Vector2 start{StartOffset(0, required.x), StartOffset(1, required.y)};
  for (int i = 0; i < n; ++i) {
    int x = i % columns, y = i / columns;
    SetChildAlongAxis(children[i], 0, start.x + (cellSize_.x + spacing_.x) * float(x), cellSize_.x);
    SetChildAlongAxis(children[i], 1, start.y + (cellSize_.y + spacing_.y) * float(y), cellSize_.y);
  }
}

// --- ContentSizeFitter ----------------------------------------------------------------

void ContentSizeFitter::SetLayout(int axis) {
  FitMode mode = axis == 0 ? horizontal_ : vertical_;
  if (mode == FitMode::Unconstrained) return;
  RectTransform* rt = GetRectTransform();
  if (!rt) return;
  // Measures the fitter's own object, so a LayoutElement beside it can override what the text or
  // group asks for.
  float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis) : LayoutUtility::GetPreferredSize(rt, axis);
  rt->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

}  // namespace engine
