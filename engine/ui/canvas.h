#pragma once
// Canvases hold the UI. A root canvas (no canvas above it) covers the screen: its world
// space is screen pixels with the origin at the bottom-left, and its own units are
// pixels divided by its scale factor (from a CanvasScaler on the same object, else 1).
// A nested canvas draws with its parent in hierarchy order unless it overrides the
// sorting, in which case it sorts by its own (sorting layer, sorting order).

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/math.h"
#include "engine/ui/ui_component.h"

namespace engine {

// Named sorting layers, drawn in the order given (lower index first). Unknown names
// sort as "Default". The default list is {"Default", "UI"}.
namespace SortingLayers {
void Define(std::vector<std::string> names);
int IndexOf(std::string_view name);
}  // namespace SortingLayers

class Canvas final : public UIComponent {
 public:
  Canvas() : UIComponent(UIKind::Canvas) {}
  bool IsRootCanvas() const;
  Canvas* RootCanvas();
  // The nearest canvas above this one, or null for a root.
  Canvas* ParentCanvas() const;

  bool OverrideSorting() const { return overrideSorting_; }
  void SetOverrideSorting(bool on) { overrideSorting_ = on; }
  int SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  const std::string& SortingLayerName() const { return sortingLayer_; }
  void SetSortingLayerName(std::string name) { sortingLayer_ = std::move(name); }
  // What the canvas draws by: its own layer and order when it is a root or overrides
  // the sorting, otherwise its parent's.
  int EffectiveSortingLayer() const;
  int EffectiveSortingOrder() const;

  // Screen pixels per canvas unit, from the root's scaler.
  float ScaleFactor() const;

  // Sizes every root canvas to the screen and lays out every layout group and size
  // fitter. The event system runs it late in each frame and the draw list before it is
  // built; call it to read layout results at once.
  static void ForceUpdateCanvases();
  // Only the root sizing part of ForceUpdateCanvases.
  static void UpdateRootCanvases();

  bool WantsUpdate() const override { return false; }

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  bool overrideSorting_ = false;
  int sortingOrder_ = 0;
  std::string sortingLayer_ = "Default";
};

// Scales a root canvas with the screen size, from a reference resolution.
class CanvasScaler final : public Component {
 public:
  enum class ScreenMatchMode {
    MatchWidthOrHeight,  // log-space blend of the width and height ratios by the weight
    Expand,              // the smaller ratio: the whole reference area stays on screen
    Shrink,              // the larger ratio: the reference area covers the screen
  };

  Vector2 ReferenceResolution() const { return referenceResolution_; }
  void SetReferenceResolution(Vector2 size) { referenceResolution_ = size; }
  ScreenMatchMode GetScreenMatchMode() const { return matchMode_; }
  void SetScreenMatchMode(ScreenMatchMode mode) { matchMode_ = mode; }
  // 0 matches the width, 1 the height; used by MatchWidthOrHeight only.
  float MatchWidthOrHeight() const { return match_; }
  void SetMatchWidthOrHeight(float weight) { match_ = weight; }

  float ScaleFactorFor(Vector2 screenSize) const;

  bool WantsUpdate() const override { return false; }

 private:
  Vector2 referenceResolution_{1080, 1920};
  ScreenMatchMode matchMode_ = ScreenMatchMode::Expand;
  float match_ = 0;
};

// Fades and gates a whole subtree. Alpha multiplies down the hierarchy, and
// interactable and blocksRaycasts must hold on every group above a widget, up to and
// including the first group that ignores its parents. Disabled groups have no effect.
class CanvasGroup final : public UIComponent {
 public:
  CanvasGroup() : UIComponent(UIKind::CanvasGroup) {}
  // Stored as written (tweens may overshoot); the draw list clamps the product.
  float Alpha() const { return alpha_; }
  void SetAlpha(float alpha) { alpha_ = alpha; }
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool on) { interactable_ = on; }
  bool BlocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool on) { blocksRaycasts_ = on; }
  bool IgnoreParentGroups() const { return ignoreParentGroups_; }
  void SetIgnoreParentGroups(bool on) { ignoreParentGroups_ = on; }

  bool WantsUpdate() const override { return false; }

 private:
  float alpha_ = 1;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
};

}  // namespace engine
