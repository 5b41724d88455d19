#pragma once
// What the canvas groups above an object allow. Internal to engine/ui.

namespace engine {
class GameObject;
class CanvasGroup;

namespace ui_internal {

struct GroupState {
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
};

// Folds in the enabled groups on one object; true when one of them ignores its parents.
bool ApplyGroups(const GameObject* object, GroupState& state);
// Top-down form for a walk from the root: a group that ignores its parents first
// drops what the ancestors gave.
void ApplyGroupsFromParent(const GameObject* object, GroupState& state);
// The groups on the object and every ancestor, up to the first that ignores parents.
GroupState ResolveGroups(const GameObject* object);

}  // namespace ui_internal
}  // namespace engine
