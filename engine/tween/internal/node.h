#pragma once
// The tween records behind the handles. A node is a tweener (one value) or a sequence
// (a timeline of child nodes and callbacks). The manager owns every node; a sequence
// refers to its children and frees them with itself.

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/scene/math.h"
#include "engine/scene/object.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace engine::tween_internal {

struct SequenceNode;

struct EaseSetting {
  Ease ease = kDefaultEase;
  float overshoot = kDefaultOvershoot;
  EaseFunction custom;
  float Apply(float t) const { return custom ? custom(t) : EvaluateEase(ease, t, overshoot); }
};

struct TweenId {
  enum class Kind : uint8_t { None, String, Int, Object };
  Kind kind = Kind::None;
  int number = 0;  // the int id, or the object's instance id
  std::string text;
};

// Position inside the loops: loop index and time into that loop (unmirrored).
struct LoopPos {
  int loop = 0;
  float pos = 0;
};

struct Node {
  explicit Node(bool sequence) : isSequence(sequence) {}
  virtual ~Node() = default;
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  // Settings.
  const bool isSequence;
  uint32_t slot = 0;
  uint32_t serial = 0;
  float delay = 0;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  EaseSetting ease;
  bool unscaled = false;
  bool autoKill = true;
  bool relative = false;
  TweenId id;
  bool hasTarget = false;
  Handle<Object> target;
  int targetInstanceId = 0;
  std::function<void()> onStart, onUpdate, onComplete, onKill;
  // Waiters: run once when the tween ends (completes or dies).
  std::vector<std::function<void()>> endListeners;

  // State.
  SequenceNode* parent = nullptr;
  bool playing = true;
  bool stepped = false;    // had its first update as a top-level tween (can no longer be nested)
  bool startedUp = false;  // start values read, OnStart called
  bool complete = false;
  bool killed = false;
  bool busy = false;             // top-level: inside its own step
  bool pendingComplete = false;  // Complete() asked while busy
  bool pendingKill = false;      // ... and a kill after it
  bool lost = false;             // its target died
  double delayElapsed = 0;
  double elapsed = 0;  // top-level: time played since the start, loops included

  // Nested render state: the last time the parent rendered it at.
  float lastTime = -1;
  bool lastForward = true;
  bool completeFired = false;

  virtual float LoopDuration() const = 0;
  bool Endless() const { return loops < 0; }
  // Whole length; infinity for endless loops.
  double FullDuration() const {
    if (Endless()) return std::numeric_limits<double>::infinity();
    return double(LoopDuration()) * loops;
  }
  // Length when nested: endless loops play once there.
  float NestedDuration() const { return LoopDuration() * float(loops < 1 ? 1 : loops); }

  Node* Root();
  bool TargetDead() const { return hasTarget && !target.Get(); }
  // Dead for rendering: killed, or inside a dead sequence, or its target is gone.
  bool Halted();

  // Reads the start values.
  virtual void Startup() {}
  // Renders the whole-timeline time t (loops included), moving forward or backward.
  virtual void GoTo(double t, bool forward) = 0;
  // Back to the start values, for a restarting loop of the sequence it sits in.
  virtual void Rewind() = 0;
  // Frees resources of nested nodes; the manager calls it before deleting.
  virtual void CollectChildren(std::vector<Node*>& /*out*/) {}

  LoopPos Split(double t) const;
  // Startup plus OnStart, once.
  void EnsureStarted();
  // Called by a parent sequence: render at local time, with callbacks.
  void RenderNested(float t, bool forward);
};

// One value from its start to its end.
template <class T>
struct ValueTweener final : Node {
  ValueTweener() : Node(false) {}
  std::function<T()> getter;
  std::function<void(T)> setter;
  T endValue{};
  float duration = 0;
  // Transform rotations: how the start and end angles are read.
  int rotateMode = -1;  // -1 none, else RotateMode

  T start{};
  T end{};
  T exactEnd{};  // written at the very end (a fast rotation's end as asked, not its equivalent)

  float LoopDuration() const override { return duration; }
  void Startup() override;
  void GoTo(double t, bool forward) override;
  void Rewind() override;
  void Render(int loop, float x);
};

// Adds its change on top of whatever else moves the value (blendable moves).
struct BlendTweener final : Node {
  BlendTweener() : Node(false) {}
  std::function<Vector3()> getter;
  std::function<void(Vector3)> setter;
  Vector3 by;
  float duration = 0;
  Vector3 applied;  // the part of `by` already added

  float LoopDuration() const override { return duration; }
  void GoTo(double t, bool forward) override;
  void Rewind() override;
  void Render(int loop, float x);
};

// Offsets from the start value along a fixed list of points that ends at zero, so the
// value returns to its start (punches and shakes).
struct PathTweener final : Node {
  PathTweener() : Node(false) {}
  std::function<Vector3()> getter;
  std::function<void(Vector3)> setter;
  std::vector<Vector3> points;  // points[0] and points.back() are zero
  float duration = 0;
  Vector3 start;

  float LoopDuration() const override { return duration; }
  void Startup() override;
  void GoTo(double t, bool forward) override;
  void Rewind() override;
  void Render(float x);
};

struct SequenceNode final : Node {
  SequenceNode() : Node(true) { ease.ease = Ease::Linear; }

  struct Entry {
    float start = 0;
    Node* node = nullptr;
    std::function<void()> callback;
  };
  std::vector<Entry> entries;
  float duration = 0;
  float lastTweenStart = 0;

  static constexpr float kBefore = -1;  // playhead before the start of a loop
  int curLoop = 0;
  float curPos = kBefore;    // unmirrored time into curLoop
  bool zeroDone = false;     // a zero-length sequence rendered forward

  float LoopDuration() const override { return duration; }
  void GoTo(double t, bool forward) override;
  void Rewind() override;
  void CollectChildren(std::vector<Node*>& out) override;

  // Moves within loop `loop` from unmirrored a to b.
  void Segment(int loop, float a, float b);
  float MapToPlayhead(int loop, float x) const;
  void MovePlayhead(float a, float b, bool forward, bool fire);
  bool Stopped();
};

}  // namespace engine::tween_internal
