/*
 * Turns the selected state into icon movement, icon scale and highlight. Init measures the resting
 * position that both animations depend on, and each state change cancels the running tweens before
 * starting new ones.
 */
#include "game/home/ui_main_btn.h"

#include <utility>

#include "engine/tween/transform_tweens.h"

namespace Tolvane::UI::UIComponent {

void UIMainBtn::Init(const engine::Sprite& sprite, std::function<void(bool)> onSelected,
                     std::function<bool()> canSelected, bool selected) {
  if (engine::Image* logo = logoImg_.Get()) {
    logo->SetSprite(sprite);
    logo->SetNativeSize();
    // Read from the icon's current position, so Init must be called while the icon is at rest. A
    // rest height of 10 gives a target height of 55.
    origin_ = logo->GetTransform()->LocalPosition();
  }
  target_ = origin_ + engine::Vector3{0, RiseUnits, 0};
  // Runs last because applying the initial state can need origin_ and target_.
  SSGButton::Init(std::move(onSelected), std::move(canSelected), selected);
}

void UIMainBtn::Select(bool selected) {
  SSGButton::Select(selected);
  // The base call reports to outside callbacks, which may have destroyed the button.
  if (IsAlive()) SetUI(selected);
}

void UIMainBtn::SetUI(bool selected) {
  // Quick tab changes would otherwise leave a rise and a return pulling at the same icon.
  seq_.Kill();
  move_.Kill();
  scale_.Kill();
  engine::Image* logo = logoImg_.Get();
  engine::CanvasGroup* highlight = selectCg_.Get();
  if (highlight) highlight->SetAlpha(selected ? 1.0f : 0.0f);
  if (!logo) return;
  engine::Transform* icon = logo->GetTransform();
  if (!selected) {
    move_ = engine::Tweens::LocalMove(icon, origin_, 0.3f);
    scale_ = engine::Tweens::Scale(icon, engine::Vector3{1, 1, 1}, 0.2f);
    return;
  }
  seq_ = engine::Sequence::Create();
  // The rise takes 0.3 s. Meanwhile the icon stretches to height 1.2, flattens to 1.0 from 0.15 s,
  // and settles at 1.1 by 0.4 s.
  seq_.Insert(0, engine::Tweens::LocalMove(icon, target_, 0.3f))
      .Insert(0, engine::Tweens::Scale(icon, engine::Vector3{1.1f, 1.2f, 1.1f}, 0.1f))
      .Insert(0.15f, engine::Tweens::Scale(icon, engine::Vector3{1.1f, 1.0f, 1.1f}, 0.1f))
      .Insert(0.3f, engine::Tweens::Scale(icon, engine::Vector3{1.1f, 1.1f, 1.1f}, 0.1f));
}

void UIMainBtn::OnDestroy() {
  seq_.Kill();
  move_.Kill();
  scale_.Kill();
}

}  // namespace Tolvane::UI::UIComponent
