#pragma once
// Two-state controls of the kit: Toggle flips on its button's click; Switch animates a
// knob and an ON/OFF label.

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace Fennix::UIComponents {

class Toggle : public engine::Component {
 public:
  bool IsOn() const { return isOn_; }
  // Set before it wakes; defaults to the button on the same object.
  void SetButton(engine::Button* button) { button_ = button; }

 protected:
  void Awake() override;
  virtual void OnValueChanged(bool isOn) = 0;
  bool isOn_ = false;

 private:
  engine::Handle<engine::Button> button_;
};

class Switch : public Toggle {
 public:
  static constexpr float kSeconds = 0.2f;
  void SetParts(engine::Text* label, engine::Image* imgOn, engine::Transform* knob);

 protected:
  void OnValueChanged(bool isOn) override;
  // How far the knob and the label sit from the centre.
  virtual float OffsetNode() const = 0;
  virtual float OffsetTxt() const = 0;
  void OnDestroy() override;

 private:
  engine::Handle<engine::Text> txt_;
  engine::Handle<engine::Image> imgOn_;
  engine::Handle<engine::Transform> goNode_;
  engine::Sequence sequence_;
};

}  // namespace Fennix::UIComponents
