#pragma once
// The pre-level pop-up: the level number, the three start boosts, a free boost for a
// rewarded ad, and the start button (a life is needed to start).

#include <vector>

#include "engine/app/subscription.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/ui_framework/pop_ui_panel.h"

namespace Tolvane::UI::UIPanel {

class UIGameEntry final : public Fennix::UI::Panels::PopUIPanel {
 public:
  // The boost slots, in order.
  static constexpr int CartSlot = 0;
  static constexpr int MoreTimeSlot = 1;
  static constexpr int DoubleStarSlot = 2;

  struct Parts {
    engine::Text* txtLevel = nullptr;
    engine::Button* btnStart = nullptr;
    engine::Button* btnFreeGift = nullptr;
    engine::GameObject* goInfiniteStamina = nullptr;
    engine::GameObject* goStamina = nullptr;
    // Where the three boosts sit: cart, more time, double star.
    std::vector<engine::Transform*> propBtns;
  };
  // Template wiring, before the panel wakes.
  void SetParts(const Parts& parts);

  // With a life: the level starts under the clouds; without: the toast, and this stays.
  void OnStartClick();
  void OnFreeGiftClick();
  // After the free-gift ad: an earned reward draws one start boost for its slot.
  void OnADFinished(bool earned);

  // The slot the free boost of `type` flies to; null (logged) when the slot is missing.
  engine::Transform* FreeGiftTarget(int rewardType) const;

 protected:
  void Awake() override;
  void OnDestroy() override;
  engine::Task<void> OnAnimationIn(engine::CancellationToken token) override;

 private:
  // Infinite lives show their own icon instead of the heart.
  void OnTick(bool infinite);

  engine::Handle<engine::Text> txtLevel_;
  engine::Handle<engine::Button> btnStart_;
  engine::Handle<engine::Button> btnFreeGift_;
  engine::Handle<engine::GameObject> goInfiniteStamina_;
  engine::Handle<engine::GameObject> goStamina_;
  std::vector<engine::Handle<engine::Transform>> propBtns_;
  engine::Subscription tick_;
};

}  // namespace Tolvane::UI::UIPanel
