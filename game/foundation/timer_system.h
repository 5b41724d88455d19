#pragma once
// Holds the named timers and advances every registered one once per frame, in the
// order they were registered. One instance, on a scene object that survives scene loads.

#include <memory>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "game/foundation/mono_singleton.h"
#include "game/foundation/timer.h"

namespace Fennix::Timer {

class TimerSystem : public Fennix::Common::MonoSingleton<TimerSystem> {
 public:
  // The timer under `name`; a new T is registered there first when there is none.
  // Throws std::bad_cast when the name holds a timer of another type.
  template <class T>
  static std::shared_ptr<T> GetTimer(const std::string& name) {
    TimerSystem* system = I();
    auto it = system->timers_.find(name);
    if (it == system->timers_.end()) {
      auto timer = std::make_shared<T>();
      system->Add(timer, name);
      return timer;
    }
    auto typed = std::dynamic_pointer_cast<T>(it->second);
    if (!typed) throw std::bad_cast();
    return typed;
  }

  // Refuses a name already taken (logs "<name> already exists"; the first one stays).
  static void RegisterTimer(std::shared_ptr<ITimer> timer, const std::string& name);
  // Nothing when the name is not registered. Safe from inside the timer's own listeners.
  static void UnregisterTimer(const std::string& name);

  // Test and debug view: whether a timer is registered under the name.
  static bool HasTimer(const std::string& name);

 protected:
  void GetAwake() override;
  void Update() override;

 private:
  struct Entry {
    std::string name;
    std::shared_ptr<ITimer> timer;
  };
  void Add(std::shared_ptr<ITimer> timer, const std::string& name);

  std::unordered_map<std::string, std::shared_ptr<ITimer>> timers_;
  std::vector<Entry> updates_;  // registration order
};

}  // namespace Fennix::Timer
