#pragma once
// Automatic layout, run by Canvas::ForceUpdateCanvases (late in every frame): first all
// widths top-down, then all heights, so a text's height follows its final width.
//
// Sizes an object offers to layout (min, preferred, flexible per axis) come from its
// graphics (Image, Text), its layout group and its LayoutElement; a LayoutElement value
// of 0 or more overrides the others, otherwise the largest wins. Inactive children and
// children whose LayoutElement ignores layout take no part.

#include "engine/scene/math.h"
#include "engine/ui/ui_component.h"
#include "engine/ui/ui_types.h"

namespace engine {

class RectTransform;

// Per-object overrides; negative values mean "not set".
class LayoutElement final : public UIComponent {
 public:
  LayoutElement() : UIComponent(UIKind::LayoutElement) {}
  bool IgnoreLayout() const { return ignoreLayout_; }
  void SetIgnoreLayout(bool on) { ignoreLayout_ = on; }
  Vector2 MinSize() const { return min_; }
  void SetMinSize(Vector2 size) { min_ = size; }
  Vector2 PreferredSize() const { return preferred_; }
  void SetPreferredSize(Vector2 size) { preferred_ = size; }
  Vector2 FlexibleSize() const { return flexible_; }
  void SetFlexibleSize(Vector2 size) { flexible_ = size; }
  bool WantsUpdate() const override { return false; }

 private:
  bool ignoreLayout_ = false;
  Vector2 min_{-1, -1};
  Vector2 preferred_{-1, -1};
  Vector2 flexible_{-1, -1};
};

// Places the object's children. Children are anchored to the top-left of the group.
class LayoutGroup : public UIComponent {
 public:
  RectOffset Padding() const { return padding_; }
  void SetPadding(RectOffset padding) { padding_ = padding; }
  TextAnchor ChildAlignment() const { return alignment_; }
  void SetChildAlignment(TextAnchor anchor) { alignment_ = anchor; }

  // What the group asks of its own parent, on one axis (0 horizontal, 1 vertical).
  virtual float MinSize(int axis) const = 0;
  virtual float PreferredSize(int axis) const = 0;
  virtual float FlexibleSize(int axis) const = 0;
  // Sets the children's positions (and sizes where controlled) along one axis.
  virtual void SetLayout(int axis) = 0;

  bool WantsUpdate() const override { return false; }

 protected:
  LayoutGroup() : UIComponent(UIKind::LayoutGroup) {}
  // Left (axis 0) or top (axis 1) offset of content of `requiredSize` after alignment.
  float StartOffset(int axis, float requiredSize) const;
  float AlignmentOnAxis(int axis) const;

 private:
  RectOffset padding_;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
};

// A row (horizontal) or a column (vertical) of children.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float Spacing() const { return spacing_; }
  void SetSpacing(float spacing) { spacing_ = spacing; }
  // Controlled: the group sets the child's size from its layout sizes; otherwise the
  // child keeps its size and is only placed.
  bool ChildControlWidth() const { return controlWidth_; }
  void SetChildControlWidth(bool on) { controlWidth_ = on; }
  bool ChildControlHeight() const { return controlHeight_; }
  void SetChildControlHeight(bool on) { controlHeight_ = on; }
  // Spare room is shared out as though every child were flexible.
  bool ChildForceExpandWidth() const { return expandWidth_; }
  void SetChildForceExpandWidth(bool on) { expandWidth_ = on; }
  bool ChildForceExpandHeight() const { return expandHeight_; }
  void SetChildForceExpandHeight(bool on) { expandHeight_ = on; }

  float MinSize(int axis) const override;
  float PreferredSize(int axis) const override;
  float FlexibleSize(int axis) const override;
  void SetLayout(int axis) override;

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

 private:
  struct Totals {
    float min = 0, preferred = 0, flexible = 0;
  };
  Totals CalcAlongAxis(int axis) const;

  bool vertical_;
  float spacing_ = 0;
  bool controlWidth_ = false;
  bool controlHeight_ = false;
  bool expandWidth_ = false;
  bool expandHeight_ = false;
};

class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
 public:
  HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
 public:
  VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

// Cells of one size, filled row by row from the top-left.
class GridLayoutGroup final : public LayoutGroup {
 public:
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  Vector2 CellSize() const { return cellSize_; }
  void SetCellSize(Vector2 size) { cellSize_ = size; }
  Vector2 Spacing() const { return spacing_; }
  void SetSpacing(Vector2 spacing) { spacing_ = spacing; }
  Constraint GetConstraint() const { return constraint_; }
  void SetConstraint(Constraint c) { constraint_ = c; }
  int ConstraintCount() const { return constraintCount_; }
  void SetConstraintCount(int count) { constraintCount_ = count < 1 ? 1 : count; }

  float MinSize(int axis) const override;
  float PreferredSize(int axis) const override;
  float FlexibleSize(int) const override { return -1; }
  void SetLayout(int axis) override;

 private:
  int ColumnCount(int childCount) const;

  Vector2 cellSize_{100, 100};
  Vector2 spacing_;
  Constraint constraint_ = Constraint::Flexible;
  int constraintCount_ = 2;
};

// Sizes its own rectangle to its content (its text, or its layout group's children).
class ContentSizeFitter final : public UIComponent {
 public:
  ContentSizeFitter() : UIComponent(UIKind::ContentSizeFitter) {}
  enum class FitMode { Unconstrained, MinSize, PreferredSize };
  FitMode HorizontalFit() const { return horizontal_; }
  void SetHorizontalFit(FitMode mode) { horizontal_ = mode; }
  FitMode VerticalFit() const { return vertical_; }
  void SetVerticalFit(FitMode mode) { vertical_ = mode; }
  void SetLayout(int axis);
  bool WantsUpdate() const override { return false; }

 private:
  FitMode horizontal_ = FitMode::Unconstrained;
  FitMode vertical_ = FitMode::Unconstrained;
};

namespace LayoutUtility {
float GetMinSize(const RectTransform* rect, int axis);
float GetPreferredSize(const RectTransform* rect, int axis);
float GetFlexibleSize(const RectTransform* rect, int axis);
}  // namespace LayoutUtility

// Lays out the subtree under `root` at once (both axes).
void ForceRebuildLayoutImmediate(RectTransform* root);

}  // namespace engine
