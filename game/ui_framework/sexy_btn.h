#pragma once
// Press-bounce button: shrinks to 0.9 on press and springs back through 1.1 and 0.9 to its
// own scale on release. Every press of any SexyBtn raises OnPointerDownEvent (the click
// sound listens to it). Sits beside a Button (or any selectable) on the same object.

#include <functional>

#include "engine/app/handler_list.h"
#include "engine/app/subscription.h"
#include "engine/scene/component.h"
#include "engine/scene/math.h"
#include "engine/scene/object.h"
#include "engine/scene/pointer_events.h"
#include "engine/tasks/routines.h"
#include "engine/ui/selectable.h"

class SexyBtn final : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
 public:
  // The static press hook; keep the token, its destruction removes the listener.
  class PressHook {
   public:
    [[nodiscard]] engine::Subscription Add(std::function<void()> listener);
    void Invoke() const { list_.Invoke(nullptr); }

   private:
    engine::detail::HandlerList<SexyBtn*> list_;
  };
  static PressHook& OnPointerDownEvent();

  static constexpr float kPressScale = 0.9f;
  static constexpr float kPhaseSeconds = 0.1f;

  // The selectable's own interactable flag; a button without one always reacts.
  bool Interactable() const;
  engine::Vector3 InitScale() const { return initScale_; }
  bool Recovering() const { return recovery_.IsRunning(); }

  void OnPointerDown(engine::PointerEventData& e) override;
  void OnPointerUp(engine::PointerEventData& e) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Task<void> Recover();

  engine::Handle<engine::Selectable> s_;
  engine::Vector3 initScale_{1, 1, 1};
  engine::Routine recovery_;
};
