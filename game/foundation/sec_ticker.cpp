#include "game/foundation/sec_ticker.h"

#include "engine/scene/world.h"

namespace Fennix::Timer {

engine::Subscription SecTicker::AddListener(Listener listener) {
  if (!listener) return {};
  return onTick_.Register<Tick>([listener = std::move(listener)](const Tick& tick) { listener(tick.now); });
}

void SecTicker::Start() { Raise(); }

void SecTicker::Update() {
  // The wait restarts from the frame that ticked, as a one-second wait in a routine does.
  // The slack absorbs the rounding of summed frame times (ten frames of 0.1 s).
  if (engine::Time::TimeSinceStart() + 1e-6 >= nextTickAt_) Raise();
}

void SecTicker::Raise() {
  nextTickAt_ = engine::Time::TimeSinceStart() + 1.0;
  onTick_.Send(Tick{engine::Clock::Now()});
}

}  // namespace Fennix::Timer
