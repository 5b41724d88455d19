#pragma once
// A tab button of the main menu: its icon rises and bounces while it is the selected tab,
// with the highlight behind it shown.

#include <functional>

#include "engine/scene/math.h"
#include "engine/scene/object.h"
#include "engine/scene/sprite.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/ui_framework/single_select_group.h"

namespace Tolvane::UI::UIComponent {

class UIMainBtn final : public Fennix::UIComponents::SSGButton {
 public:
  // How far the icon of the selected tab rises.
  static constexpr float RiseUnits = 45;

  // Template wiring, before the button wakes.
  void SetParts(engine::Image* logo, engine::CanvasGroup* highlight) {
    logoImg_ = logo;
    selectCg_ = highlight;
  }

  // Shows the icon at its native size, remembers where it rests, then applies `selected`.
  void Init(const engine::Sprite& sprite, std::function<void(bool)> onSelected, std::function<bool()> canSelected,
            bool selected);
  using SSGButton::Init;
  // Reports the state, then shows it.
  void Select(bool selected) override;

  engine::Image* Logo() const { return logoImg_.Get(); }
  engine::CanvasGroup* Highlight() const { return selectCg_.Get(); }
  engine::Vector3 Origin() const { return origin_; }
  engine::Vector3 Target() const { return target_; }

 protected:
  void OnDestroy() override;

 private:
  void SetUI(bool selected);

  engine::Handle<engine::Image> logoImg_;
  engine::Handle<engine::CanvasGroup> selectCg_;
  engine::Vector3 origin_;
  engine::Vector3 target_;
  engine::Sequence seq_;
  engine::Tween move_;
  engine::Tween scale_;
};

}  // namespace Tolvane::UI::UIComponent
