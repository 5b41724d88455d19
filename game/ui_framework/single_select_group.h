#pragma once
// One choice among buttons: a SingleSelectGroup on a parent and an SSGButton on each
// choice below it. Clicking a button (when its canSelected allows) selects it; the group
// first deselects the previous one.

#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace Fennix::UIComponents {

class SSGButton;

class SingleSelectGroup final : public engine::Component {
 public:
  std::function<void(SSGButton*)> onSelected;

  // Selects the button at that position of Items(); a position outside the list is
  // logged and changes nothing.
  void Select(int index);
  // Deselects the previous button (when it still lives), then selects this one.
  void Select(SSGButton* button);
  // The active SSGButtons on this object and below, in hierarchy order, gathered on
  // first use and kept.
  const std::vector<engine::Handle<SSGButton>>& Items();
  // The selected button's position in Items(), or -1.
  int CurrentIndex();
  SSGButton* SelectedButton() const { return selectedButton_.Get(); }

 private:
  engine::Handle<SSGButton> selectedButton_;
  std::vector<engine::Handle<SSGButton>> items_;
  bool gathered_ = false;
};

class SSGButton : public engine::Component {
 public:
  // Stores the actions and applies Select(selected).
  virtual void Init(std::function<void(bool)> onSelected, std::function<bool()> canSelected, bool selected);
  // Reports the state to onSelected.
  virtual void Select(bool selected);
  // The nearest group on this object or above it, looked up once.
  SingleSelectGroup* Group();

 protected:
  // The creation step: the first button on this object or below selects this one on click.
  void Awake() override;
  void OnClick();

  std::function<void(bool)> onSelected_;
  std::function<bool()> canSelected_;

 private:
  engine::Handle<SingleSelectGroup> ssg_;
  bool looked_ = false;
};

}  // namespace Fennix::UIComponents
