/*
 * Keeps one choice per group by passing clicks, indexes and direct calls through
 * Select(SSGButton*). A click first passes the button's own canSelected_ test, then finds the
 * group above and hands itself over; selection from code skips that test. The group turns the old
 * choice off, stores the new one, turns it on and then calls onSelected.
 */
#include "game/ui_framework/single_select_group.h"

#include <string>
#include <utility>

#include "engine/base/log.h"
#include "engine/scene/game_object.h"
#include "engine/ui/selectable.h"

namespace Fennix::UIComponents {

const std::vector<engine::Handle<SSGButton>>& SingleSelectGroup::Items() {
  if (!gathered_) {
    // Set before the search, so an empty result is kept too and buttons added later stay out of
    // the list.
    gathered_ = true;
    for (SSGButton* b : GetGameObject()->GetComponentsInChildren<SSGButton>()) items_.push_back(b);
  }
  return items_;
}

void SingleSelectGroup::Select(int index) {
  const auto& items = Items();
  if (index < 0 || index >= static_cast<int>(items.size())) {
    engine::Log::Error("SingleSelectGroup.Select: index " + std::to_string(index) + " is outside the " +
                       std::to_string(items.size()) + " items");
    return;
  }
  SSGButton* button = items[static_cast<size_t>(index)].Get();
  if (!button) {
    engine::Log::Error("SingleSelectGroup.Select: the item at " + std::to_string(index) + " was destroyed");
    return;
  }
  Select(button);
}

void SingleSelectGroup::Select(SSGButton* button) {
  if (!button) {
    engine::Log::Error("SingleSelectGroup.Select: no button");
    return;
  }
  // Deselecting runs outside actions that may destroy the new button, so it is looked up again
  // through this handle afterwards. Choosing the current button again sends it false, then true.
  engine::Handle<SSGButton> next(button);
  if (SSGButton* previous = selectedButton_.Get()) previous->Select(false);
  selectedButton_ = next;
  if (SSGButton* b = next.Get()) {
    b->Select(true);
    if (onSelected) onSelected(b);
  }
}

int SingleSelectGroup::CurrentIndex() {
  SSGButton* selected = selectedButton_.Get();
  if (!selected) return -1;
  const auto& items = Items();
  for (size_t i = 0; i < items.size(); ++i)
    if (items[i].Get() == selected) return static_cast<int>(i);
  // Reached when the selected button is not in the gathered list, such as one added after the
  // gathering and then clicked.
  return -1;
}

void SSGButton::Awake() {
  if (auto* button = GetGameObject()->GetComponentInChildren<engine::Button>(true))
    button->onClick.AddListener([this] { OnClick(); });
}

void SSGButton::OnClick() {
  if (canSelected_ && !canSelected_()) return;
  SingleSelectGroup* group = Group();
  if (!group) {
    engine::Log::Error("SSGButton " + GetGameObject()->GetName() + " has no SingleSelectGroup above it");
    return;
  }
  group->Select(this);
}

SingleSelectGroup* SSGButton::Group() {
  if (!looked_) {
    // A null result is remembered as well, so the button should sit under its group before the
    // first call.
    looked_ = true;
    ssg_ = GetGameObject()->GetComponentInParent<SingleSelectGroup>();
  }
  return ssg_.Get();
}

void SSGButton::Init(std::function<void(bool)> onSelected, std::function<bool()> canSelected, bool selected) {
  onSelected_ = std::move(onSelected);
  canSelected_ = std::move(canSelected);
  // Comes last so the new onSelected_ receives the first state; the group's selectedButton_ is not
  // touched.
  Select(selected);
}

void SSGButton::Select(bool selected) {
  if (onSelected_) onSelected_(selected);
}

}  // namespace Fennix::UIComponents
