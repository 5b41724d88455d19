/*
 * Accumulates frame time while running and reports changes to listeners kept in one list per
 * event. Update feeds Advance, which may raise Tick and then Finish. State and time are written
 * before the matching event goes out, so a listener reads current values and may call back into
 * the timer.
 */
#include "game/foundation/default_timer.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/world.h"

namespace Fennix::Timer {

void DefaultTimer::Init(float time) {
  state_ = TimerState::InitialState;
  time_ = time;
  lastTickTime_ = time;
  Raise(TimerEvent::Init, time);
}

void DefaultTimer::Start(bool clearTime) {
  if (clearTime) time_ = 0;
  state_ = TimerState::Running;
  // Measures the first interval from the start: going on from 0.5 with interval 0.33, the first
  // tick comes at 0.83, not at 0.66.
  lastTickTime_ = time_;
  Raise(TimerEvent::Start, time_);
}

void DefaultTimer::Pause() {
  if (state_ == TimerState::Running) state_ = TimerState::Paused;
  Raise(TimerEvent::Pause, time_);
}

void DefaultTimer::ForcePause() {
  state_ = TimerState::Paused;
  Raise(TimerEvent::Pause, time_);
}

void DefaultTimer::Resume() {
  if (state_ == TimerState::Paused) state_ = TimerState::Running;
  Raise(TimerEvent::Resume, time_);
}

void DefaultTimer::Update() {
  if (state_ != TimerState::Running) return;
  Advance(engine::Time::DeltaTime());
}

void DefaultTimer::Advance(float deltaTime) {
  // Checked again because a subclass can call Advance directly.
  if (state_ != TimerState::Running) return;
  time_ += deltaTime;

  // However many intervals one frame spans, it raises one tick.
  if (tickInterval_ == 0) {
    lastTickTime_ = time_;
    Raise(TimerEvent::Tick, time_);
  } else if (time_ - lastTickTime_ >= tickInterval_) {
    // Snaps back to the grid so late frames do not add up: at 0.70 with interval 0.33 this stores
    // 0.66, and the next tick is due at 0.99.
    lastTickTime_ = time_ - std::fmod(time_, tickInterval_);
    Raise(TimerEvent::Tick, time_);
  }

  // Read after Tick, so a tick listener can still move the limit. Time is not clamped: a limit of
  // 10 may finish at 10.02.
  if (timeLimit_ > 0 && time_ >= timeLimit_) {
    state_ = TimerState::Finished;
    Raise(TimerEvent::Finish, time_);
  }
}

void DefaultTimer::ForceTick() { Raise(TimerEvent::Tick, time_); }

DefaultTimer& DefaultTimer::AddListener(const TimerListener& listener, TimerEvent event) {
  if (listener) ListFor(event).push_back(listener);
  return *this;
}

DefaultTimer& DefaultTimer::AddListener(const TimerListener& listener, std::initializer_list<TimerEvent> events) {
  for (TimerEvent event : events) AddListener(listener, event);
  return *this;
}

void DefaultTimer::RemoveListener(const TimerListener& listener, std::initializer_list<TimerEvent> events) {
  for (TimerEvent event : events) {
    auto& list = ListFor(event);
    // Drops one match per event, so a listener added twice must be removed twice.
    auto it = std::find(list.begin(), list.end(), listener);
    if (it != list.end()) list.erase(it);
  }
}

void DefaultTimer::RemoveAllListeners() {
  for (auto& list : listeners_) list.clear();
}

void DefaultTimer::Raise(TimerEvent event, float time) {
  // A listener may add or remove listeners (or clear them all) while this runs: work on
  // a copy, and skip the ones removed before their turn.
  const std::vector<TimerListener> snapshot = ListFor(event);
  for (const TimerListener& listener : snapshot) {
    const auto& current = ListFor(event);
    if (std::find(current.begin(), current.end(), listener) == current.end()) continue;
    listener(*this, time);
  }
}

}  // namespace Fennix::Timer
