#pragma once
// Owns the one-second ticker object: its constructor creates the scene object
// "SecTicker" (surviving scene loads) with the ticker on it. Listeners get the local
// date and time of every tick.

#include <functional>

#include "engine/app/architecture.h"
#include "engine/base/datetime.h"
#include "engine/scene/object.h"
#include "game/foundation/sec_ticker.h"

namespace Tolvane::Utility {

class SecTickerUtility : public engine::IUtility {
 public:
  // Needs a current world.
  SecTickerUtility();

  // The token unregisters the listener when dropped. Empty (with a warning) when the
  // ticker object is gone.
  [[nodiscard]] engine::Subscription Register(Fennix::Timer::SecTicker::Listener listener);
  void Unregister(engine::Subscription& token) { token.UnRegister(); }

  Fennix::Timer::SecTicker* Ticker() const { return ticker_.Get(); }

 private:
  engine::Handle<Fennix::Timer::SecTicker> ticker_;
};

}  // namespace Tolvane::Utility
