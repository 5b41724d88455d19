#include "game/foundation/timer_system.h"

#include <algorithm>

#include "engine/base/log.h"

namespace Fennix::Timer {

void TimerSystem::GetAwake() { GetGameObject()->SetDontDestroyOnLoad(true); }

void TimerSystem::RegisterTimer(std::shared_ptr<ITimer> timer, const std::string& name) {
  if (!timer) return;
  TimerSystem* system = I();
  if (system->timers_.count(name)) {
    engine::Log::Warning(name + " already exists");
    return;
  }
  system->Add(std::move(timer), name);
}

void TimerSystem::Add(std::shared_ptr<ITimer> timer, const std::string& name) {
  timer->OnRegister();
  updates_.push_back(Entry{name, timer});
  timers_[name] = std::move(timer);
}

void TimerSystem::UnregisterTimer(const std::string& name) {
  TimerSystem* system = I();
  auto it = system->timers_.find(name);
  if (it == system->timers_.end()) return;
  std::shared_ptr<ITimer> timer = it->second;
  timer->OnUnRegister();
  auto& updates = system->updates_;
  updates.erase(std::remove_if(updates.begin(), updates.end(), [&](const Entry& e) { return e.name == name; }),
                updates.end());
  system->timers_.erase(name);
}

bool TimerSystem::HasTimer(const std::string& name) {
  if (IsNull()) return false;
  return I()->timers_.count(name) > 0;
}

void TimerSystem::Update() {
  // Listeners may register or unregister timers (their own included) while this runs:
  // the copy keeps every timer alive for the frame, and one unregistered before its turn
  // is skipped. Timers registered during the frame first run on the next one.
  const std::vector<Entry> snapshot = updates_;
  for (const Entry& entry : snapshot) {
    bool stillRegistered = std::any_of(updates_.begin(), updates_.end(),
                                       [&](const Entry& e) { return e.name == entry.name && e.timer == entry.timer; });
    if (stillRegistered) entry.timer->Update();
  }
}

}  // namespace Fennix::Timer
