/*
 * Turns button clicks into a stored on/off state and, for Switch, into a short joined animation. A
 * click flips the state and calls OnValueChanged, where Switch replaces its running sequence with
 * a new one.
 */
#include "game/ui_framework/kit_toggle.h"

#include "engine/scene/game_object.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/ui_tweens.h"

namespace Fennix::UIComponents {

void Toggle::Awake() {
  if (!button_) button_ = GetComponent<engine::Button>();
  if (engine::Button* button = button_.Get())
    button->onClick.AddListener([this] {
      // Flipped before the hook, so an override that calls IsOn() sees the new state.
      isOn_ = !isOn_;
      OnValueChanged(isOn_);
    });
}

void Switch::SetParts(engine::Text* label, engine::Image* imgOn, engine::Transform* knob) {
  txt_ = label;
  imgOn_ = imgOn;
  goNode_ = knob;
}

void Switch::OnValueChanged(bool isOn) {
  // A quick second click would otherwise leave two sequences moving the same parts.
  sequence_.Kill();
  sequence_ = engine::Sequence::Create();
  if (engine::Text* txt = txt_.Get()) {
    txt->SetText(isOn ? "ON" : "OFF");
    // The label moves to the side opposite the knob, so the knob doesn't cover it.
    sequence_.Join(engine::Tweens::LocalMoveX(txt->GetTransform(), isOn ? -OffsetTxt() : OffsetTxt(), kSeconds));
  }
  if (engine::Image* img = imgOn_.Get())
    sequence_.Join(engine::Tweens::ColorTo(img, isOn ? engine::Color::White() : engine::Color(1, 1, 1, 0), kSeconds));
  if (engine::Transform* knob = goNode_.Get())
    sequence_.Join(engine::Tweens::LocalMoveX(knob, isOn ? OffsetNode() : -OffsetNode(), kSeconds));
}

void Switch::OnDestroy() { sequence_.Kill(); }

}  // namespace Fennix::UIComponents
