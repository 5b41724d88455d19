#pragma once
// Named frame timers: the interface the timer system drives, its states and events, and
// the listener handle that lets a caller remove what it added.

#include <functional>
#include <memory>

namespace Fennix::Timer {

enum class TimerState { InitialState = 0, Running = 1, Paused = 2, Finished = 3 };

enum class TimerEvent { Init = 0, Start = 1, Pause = 2, Resume = 3, Tick = 4, Finish = 5 };

class ITimer;

// A timer callback with an identity: copies of one listener are equal, so the listener
// that was added can be removed again. Two listeners made from the same lambda are not.
class TimerListener {
 public:
  using Callback = std::function<void(ITimer& timer, float time)>;

  TimerListener() = default;
  TimerListener(Callback callback)  // NOLINT: listeners are usually written as lambdas
      : callback_(callback ? std::make_shared<const Callback>(std::move(callback)) : nullptr) {}

  explicit operator bool() const { return callback_ != nullptr; }
  void operator()(ITimer& timer, float time) const {
    if (callback_) (*callback_)(timer, time);
  }
  bool operator==(const TimerListener& other) const { return callback_ == other.callback_; }

 private:
  std::shared_ptr<const Callback> callback_;
};

// A timer the timer system advances once per frame. Times are seconds of game time.
class ITimer {
 public:
  virtual ~ITimer() = default;
  virtual TimerState State() const = 0;
  virtual void OnRegister() = 0;
  virtual void OnUnRegister() = 0;
  virtual void Start(bool clearTime) = 0;
  virtual void Init(float time) = 0;
  virtual void Pause() = 0;
  virtual void Resume() = 0;
  virtual float Time() const = 0;
  virtual void SetTime(float time) = 0;
  virtual float TimeLimit() const = 0;
  virtual void SetTimeLimit(float timeLimit) = 0;
  virtual void SetTickInterval(float tickInterval) = 0;
  virtual void RemoveAllListeners() = 0;
  // One frame: counts the engine's scaled frame time while running.
  virtual void Update() = 0;
  virtual void ForceTick() = 0;
};

}  // namespace Fennix::Timer
