#pragma once
// The kit's frame timer: counts game time while running, ticks on a fixed grid and
// finishes at its limit. Only a limit above 0 finishes it; -1 (the default) and 0 never do.

#include <array>
#include <initializer_list>
#include <vector>

#include "game/foundation/timer.h"

namespace Fennix::Timer {

class DefaultTimer : public ITimer {
 public:
  DefaultTimer() = default;
  DefaultTimer(float timeLimit, float tickInterval) : timeLimit_(timeLimit), tickInterval_(tickInterval) {}

  TimerState State() const override { return state_; }
  float Time() const override { return time_; }
  float TimeLimit() const override { return timeLimit_; }
  float TimeLeft() const { return timeLimit_ - time_; }
  float TickInterval() const { return tickInterval_; }
  // The last tick's time, kept on the interval grid (0.33, 0.66, ... for 0.33).
  float LastTickTime() const { return lastTickTime_; }

  void OnRegister() override {}
  void OnUnRegister() override {}

  // Back to the initial state at `time`; raises Init.
  void Init(float time) override;
  // Runs from any state; clearTime restarts from 0, otherwise it goes on from Time.
  void Start(bool clearTime) override;
  // Pauses only a running timer, but raises Pause in every state.
  void Pause() override;
  // Paused whatever the state was (time added or frozen before the clock started).
  void ForcePause();
  // Resumes only a paused timer, but raises Resume in every state.
  void Resume() override;

  void SetTime(float time) override { time_ = time; }
  void SetTimeLimit(float timeLimit) override { timeLimit_ = timeLimit; }
  void SetTickInterval(float tickInterval) override { tickInterval_ = tickInterval; }

  void Update() override;
  void ForceTick() override;

  DefaultTimer& AddListener(const TimerListener& listener, TimerEvent event);
  DefaultTimer& AddListener(const TimerListener& listener, std::initializer_list<TimerEvent> events);
  void RemoveListener(const TimerListener& listener, std::initializer_list<TimerEvent> events);
  void RemoveAllListeners() override;

 protected:
  // One frame of `deltaTime` seconds; Update passes the engine's scaled frame time.
  void Advance(float deltaTime);

 private:
  void Raise(TimerEvent event, float time);
  std::vector<TimerListener>& ListFor(TimerEvent event) { return listeners_[static_cast<size_t>(event)]; }

  TimerState state_ = TimerState::InitialState;
  float timeLimit_ = -1;
  float tickInterval_ = 0.33f;
  float lastTickTime_ = 0;
  float time_ = 0;
  std::array<std::vector<TimerListener>, 6> listeners_;
};

}  // namespace Fennix::Timer
