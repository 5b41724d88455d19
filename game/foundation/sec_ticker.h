#pragma once
// Raises a tick with the local date and time when it first runs and then after every
// second of game time (scaled by the engine's time scale).

#include <functional>

#include "engine/app/event_bus.h"
#include "engine/base/datetime.h"
#include "engine/scene/component.h"

namespace Fennix::Timer {

class SecTicker : public engine::Component {
 public:
  using Listener = std::function<void(const engine::DateTime& now)>;

  [[nodiscard]] engine::Subscription AddListener(Listener listener);

 protected:
  void Start() override;
  void Update() override;

 private:
  struct Tick {
    engine::DateTime now;
  };
  void Raise();

  engine::EventBus onTick_;
  double nextTickAt_ = 0;  // game time of the next tick
};

}  // namespace Fennix::Timer
