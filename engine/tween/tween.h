#pragma once
// Tweens animate a value over time; sequences lay tweens, callbacks and pauses on one
// timeline. Every live tween advances once per frame in the world's Update phase, after
// the components' Update.
//
// Timing rules:
// - A tween made before the tween update of a frame (in a component's Update, an input
//   handler, a task resumed earlier in the frame, or a previous frame) takes its first
//   step in that update, with the whole frame's delta. A tween made during the tween
//   update itself (in another tween's callback) takes its first step in the next frame.
// - The start value is read when the tween starts, that is on its first step after any
//   delay; inside a sequence, when the sequence reaches it. So a chain of steps in a
//   sequence each starts from where the previous one ended.
// - Scaled game time unless SetUpdate(true) asks for unscaled time.
// - Tweens use kDefaultEase (OutQuad) unless told otherwise; a sequence's own timeline
//   is linear.
//
// Callbacks (each setter replaces the previous one): OnStart when the tween starts (after
// its delay, just before the start value is read, so it may set that value up), OnUpdate
// after each step, OnComplete when it reaches its end, OnKill when it dies. A tween that
// completes and auto-kills calls OnComplete, then OnKill. Kill(complete = true) jumps to
// the end, then calls OnComplete and OnKill. A tween whose target object is destroyed
// dies quietly: none of its callbacks run again (they may hold pointers into the dead
// object).
//
// A Tween or Sequence value is a handle. It stays safe to keep and to call after the
// tween died: every operation on a dead handle does nothing and every query answers
// "not active". Starting a tween with an id does not touch other tweens of that id.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/scene/math.h"
#include "engine/scene/object.h"
#include "engine/tasks/task.h"
#include "engine/tween/ease.h"

namespace engine {

enum class LoopType {
  Restart,      // every loop plays from the start again
  Yoyo,         // odd loops play backwards
  Incremental,  // each loop continues from the previous end (tweens; sequences restart)
};

enum class RotateMode {
  Fast,           // the shortest way to the end angle on each axis
  FastBeyond360,  // interpolates the angles as given: 720 from 0 turns twice
};

// The value types a tween can drive.
template <class T>
concept TweenValue = std::is_same_v<T, float> || std::is_same_v<T, int> || std::is_same_v<T, Vector2> ||
                     std::is_same_v<T, Vector3> || std::is_same_v<T, Color>;

namespace tween_internal {
struct Node;
}

// Operations shared by tweens and sequences; each returns the handle for chaining.
template <class Self>
class TweenControl {
 public:
  Self& SetEase(Ease ease);
  Self& SetEase(Ease ease, float overshoot);  // Back eases
  Self& SetEase(EaseFunction ease);           // maps [0, 1] progress to the fraction applied
  Self& SetEase(const EaseCurve& curve);
  // `loops` plays in all; -1 repeats until killed. Ignored once the tween completed or
  // joined a sequence.
  Self& SetLoops(int loops, LoopType type = LoopType::Restart);
  // Seconds before the start. Only before the tween starts; inside a sequence it shifts
  // the tween's place on the timeline.
  Self& SetDelay(float seconds);
  Self& SetId(std::string id);
  Self& SetId(int id);
  Self& SetId(const Object* id);  // matched by Tweens::Kill(object) and IsTweening(object)
  // The object the tween animates. When it is destroyed the tween dies quietly.
  Self& SetTarget(Handle<Object> target);
  // true: advance by unscaled time, so a time scale of 0 does not stop it.
  Self& SetUpdate(bool unscaledTime);
  // false keeps a completed tween alive (and its handle usable) until it is killed.
  Self& SetAutoKill(bool autoKill);
  // The end value counts from the start value (end = start + given end). Tweens only.
  Self& SetRelative(bool relative = true);

  Self& OnStart(std::function<void()> callback);
  Self& OnUpdate(std::function<void()> callback);
  Self& OnComplete(std::function<void()> callback);
  Self& OnKill(std::function<void()> callback);

  // Stops the tween where it stands (or, with complete, at its end with OnComplete
  // first). Tweens inside a sequence die with their sequence only.
  void Kill(bool complete = false);
  // Jumps to the end and completes (an endless loop ends its current loop).
  void Complete();
  void Pause();
  void Play();

  // Alive: not killed (a completed tween without auto-kill stays alive).
  bool IsActive() const;
  // Alive, not paused and not yet complete.
  bool IsPlaying() const;
  bool IsComplete() const;
  // One loop's length, or with loops the whole length (-1 for endless loops).
  float Duration(bool includeLoops = false) const;
  // Seconds played since the start, loops included, delay excluded.
  float Elapsed() const;

  // Completes normally when the tween completes or is killed (also by a destroyed
  // target), so the waiter goes on either way. A dead handle completes at once.
  Task<void> AwaitCompletion() const;

  bool operator==(const TweenControl& other) const { return slot_ == other.slot_ && serial_ == other.serial_; }

  uint32_t RawSlot() const { return slot_; }
  uint32_t RawSerial() const { return serial_; }

 protected:
  TweenControl() = default;
  TweenControl(uint32_t slot, uint32_t serial) : slot_(slot), serial_(serial) {}
  tween_internal::Node* Resolve() const;
  Self& Me() { return static_cast<Self&>(*this); }

  uint32_t slot_ = 0;
  uint32_t serial_ = 0;
};

class Sequence;

class Tween : public TweenControl<Tween> {
 public:
  Tween() = default;  // a dead handle

  // Tweens a value read through `getter` and written through `setter` to `endValue`.
  // The end value's type decides the tween's type. Bind it to the object it changes with
  // SetTarget, so its destruction stops the tween before the setter touches it.
  template <TweenValue T>
  static Tween To(std::type_identity_t<std::function<T()>> getter,
                  std::type_identity_t<std::function<void(T)>> setter, T endValue, float duration);

  // Wraps internal nodes; not for game code.
  static Tween FromRaw(uint32_t slot, uint32_t serial) { return Tween(slot, serial); }

 private:
  Tween(uint32_t slot, uint32_t serial) : TweenControl(slot, serial) {}
};

class Sequence : public TweenControl<Sequence> {
 public:
  Sequence() = default;  // a dead handle
  static Sequence Create();

  // Adds `tween` after everything already on the timeline. A tween can join one sequence,
  // before it took its first step; its own delay shifts it, its endless loops play once.
  Sequence& Append(Tween tween);
  // Starts `tween` together with the last appended or inserted tween.
  Sequence& Join(Tween tween);
  Sequence& Insert(float atSeconds, Tween tween);
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& InsertCallback(float atSeconds, std::function<void()> callback);
  Sequence& AppendInterval(float seconds);
  // Moves everything already on the timeline later by `seconds`.
  Sequence& PrependInterval(float seconds);

  operator Tween() const { return Tween::FromRaw(slot_, serial_); }  // NOLINT: a sequence is a tween

 private:
  Sequence(uint32_t slot, uint32_t serial) : TweenControl(slot, serial) {}
};

// Control of all tweens by id, and the shortcuts of engine types (transform_tweens.h).
// Id lookups see tweens that are not inside a sequence.
namespace Tweens {

// Kills every tween with the id; returns how many died.
int Kill(std::string_view id, bool complete = false);
int Kill(int id, bool complete = false);
// Tweens whose id is this object or whose target it is.
int Kill(const Object* idOrTarget, bool complete = false);
void KillAll(bool complete = false);

// True while a tween with the id is alive and not complete (paused ones count).
bool IsTweening(std::string_view id);
bool IsTweening(int id);
bool IsTweening(const Object* idOrTarget);

// Reserves room for this many tweens and sequences (the game sets it once at boot). Going
// past it grows the room with a warning; it never fails.
void SetCapacity(int tweens, int sequences);
// Live tweens and sequences not inside a sequence.
int ActiveCount();

}  // namespace Tweens

}  // namespace engine
