#pragma once
// Spends and refills stamina. The count is never stored: it follows from the moment at
// which stamina is full again and the clock, so lives come back while the app is closed.
// Widgets hear a tick every second (and at once after every change).

#include <functional>

#include "engine/app/architecture.h"
#include "engine/app/handler_list.h"
#include "engine/app/subscription.h"
#include "engine/base/datetime.h"

namespace Tolvane::Models {
class StaminaModel;
}

namespace Tolvane::Systems {

class StaminaSystem : public engine::ISystem {
 public:
  // (lives 0 to 5, time to full, time left of infinite stamina); both times may be negative.
  using TickHandler = std::function<void(int stamina, engine::TimeSpan timeToFull, engine::TimeSpan timeForInfinite)>;

  // Registers Tick with the one-second ticker.
  void Init() override;

  // 0 to 5.
  int GetStamina();
  // Negative once full.
  engine::TimeSpan TimeToFull(engine::DateTime now) const;
  // Negative or zero outside an infinite period.
  engine::TimeSpan TimeForInfinite(engine::DateTime now) const;
  // Clears the stored end of an infinite period that has run out.
  bool IsInfinite();
  bool IsFull();
  // Starting needs a life, restarting two (one is spent).
  bool CanStartGame();
  bool CanRestartGame();
  // True when spent (or free while infinite); false, changing nothing, without enough.
  bool TryUseStamina(int count);
  // Lives beyond the fifth are lost; a full stamina stays as it is.
  void GainStamina(int count);
  // Extends the infinite period (or starts one from now) and fills the lives.
  void AddInfiniteStamina(int minutes);

  // The handler hears the values at once, then every tick, until the token goes.
  [[nodiscard]] engine::Subscription RegisterOnTick(TickHandler handler);
  void UnRegisterOnTick(engine::Subscription& token) { token.UnRegister(); }
  // Tells every tick handler the values at `now`.
  void Tick(engine::DateTime now);

 private:
  struct TickValues {
    int stamina;
    engine::TimeSpan timeToFull;
    engine::TimeSpan timeForInfinite;
  };

  Models::StaminaModel* staminaModel = nullptr;
  engine::detail::HandlerList<TickValues> onTick_;
  engine::Subscription secTick_;
};

}  // namespace Tolvane::Systems
