/*
 * Turns a time on a tween's timeline into written values and fired callbacks. Tweeners pass the
 * time through Split and LoopProgress, ease the progress and hand the result to their setter. A
 * sequence moves a playhead instead and renders its children through RenderNested, which leads
 * back into their GoTo, so sequences can nest. EnsureStarted has to run before the first GoTo,
 * because Startup reads the values that later renders start from. User callbacks can kill a tween
 * midway, hence the repeated Halted and Stopped checks.
 */
#include <algorithm>
#include <cmath>

#include "engine/tween/internal/manager.h"
#include "engine/tween/internal/node.h"

namespace engine::tween_internal {
namespace {

// Arithmetic over the tweened value types.
float Add(float a, float b) { return a + b; }
int Add(int a, int b) { return a + b; }
Vector2 Add(Vector2 a, Vector2 b) { return a + b; }
Vector3 Add(Vector3 a, Vector3 b) { return a + b; }
Color Add(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }

float Sub(float a, float b) { return a - b; }
int Sub(int a, int b) { return a - b; }
Vector2 Sub(Vector2 a, Vector2 b) { return a - b; }
Vector3 Sub(Vector3 a, Vector3 b) { return a - b; }
Color Sub(Color a, Color b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }

float Mul(float a, float s) { return a * s; }
// Rounds to the nearest int, halves away from zero: 10 * 0.25 gives 3.
int Mul(int a, float s) { return int(std::lround(double(a) * s)); }
Vector2 Mul(Vector2 a, float s) { return a * s; }
Vector3 Mul(Vector3 a, float s) { return a * s; }
Color Mul(Color a, float s) { return {a.r * s, a.g * s, a.b * s, a.a * s}; }

float Normalize360(float degrees) {
  float r = std::fmod(degrees, 360.0f);
  if (r < 0) r += 360.0f;
  // A tiny negative remainder plus 360 can round to exactly 360, which would leave the range [0,
  // 360).
  return r >= 360.0f ? 0.0f : r;
}

// Result lies in (-180, 180]: 350 becomes -10, while 180 stays 180.
float Wrap180(float degrees) {
  float r = Normalize360(degrees);
  return r > 180.0f ? r - 360.0f : r;
}

Vector3 Normalize360(Vector3 v) { return {Normalize360(v.x), Normalize360(v.y), Normalize360(v.z)}; }

// Unmirrored progress 0..1 in the loop, mirrored on odd yoyo loops.
float LoopProgress(const Node& n, const LoopPos& lp, float duration) {
  float x = duration > 0 ? lp.pos / duration : 1.0f;
  if (n.loopType == LoopType::Yoyo && (lp.loop & 1)) x = 1 - x;
  return std::clamp(x, 0.0f, 1.0f);
}

}  // namespace

Node* Node::Root() {
  Node* n = this;
  while (n->parent) n = n->parent;
  return n;
}

// lost is set before the listeners run, so a listener that leads back here gets true at once
// instead of firing them again.
bool Node::Halted() {
  if (lost) return true;
  if (Root()->killed) return true;
  if (TargetDead()) {
    lost = true;
    // Nobody will render it again: let its waiters go now.
    FireEndListeners(this, true);
    return true;
  }
  return false;
}

// A loop boundary belongs to the loop that ends there, so its end value gets rendered. For a 2
// second loop played 3 times, 4 gives loop 1 at 2, 5 gives loop 2 at 1, and 6 or later gives loop
// 2 at 2.
LoopPos Node::Split(double t) const {
  float d = LoopDuration();
  // Endless tweens have no last loop at the top level but play once inside a sequence, as
  // NestedDuration assumes.
  int count = loops < 1 ? (parent ? 1 : -1) : loops;
  if (d <= 0) return {0, 0};
  if (count > 0 && t >= double(d) * count - kTimeEpsilon) return {count - 1, d};
  if (t <= 0) return {0, 0};
  double q = std::floor(t / d);
  double pos = t - q * d;
  int loop = int(q);
  if (pos < kTimeEpsilon && loop > 0) return {loop - 1, d};  // on a boundary: the end of the earlier loop
  if (d - pos < kTimeEpsilon) pos = d;
  return {loop, float(pos)};
}

void Node::EnsureStarted() {
  if (startedUp) return;
  startedUp = true;
  // OnStart first, so it can set up the value the tween then starts from.
  if (onStart) {
    // Runs a copy, since the callback may replace onStart on this very node.
    auto callback = onStart;
    callback();
    if (Halted()) return;
  }
  Startup();
}

void Node::RenderNested(float t, bool forward) {
  if (Halted()) return;
  // The same time needs no new render, except at zero length, where only the direction tells the
  // end from the start.
  if (startedUp && lastTime == t && (LoopDuration() > 0 || lastForward == forward)) return;
  EnsureStarted();
  if (Halted()) return;
  lastTime = t;
  lastForward = forward;
  GoTo(t, forward);
  if (Halted()) return;
  if (onUpdate) onUpdate();
  // completeFired stays set while playing backward; Rewind clears it so the next loop can complete
  // again.
  if (forward && !completeFired && t >= NestedDuration() - kTimeEpsilon) {
    completeFired = true;
    if (onComplete) {
      auto callback = onComplete;
      callback();
    }
    FireEndListeners(this, false);
  }
}

// ---- ValueTweener

template <class T>
void ValueTweener<T>::Startup() {
  start = getter();
  if constexpr (std::is_same_v<T, Vector3>) {
    if (rotateMode >= 0) {
      // Angles read back from a rotation can be any equivalent; count from [0, 360).
      start = Normalize360(start);
      T target = relative ? Add(start, endValue) : endValue;
      end = target;
      exactEnd = target;
      // Relative turns keep their full size: a relative 720 spins twice even in Fast mode.
      if (rotateMode == int(RotateMode::Fast) && !relative) {
        // Start 350 and target 10 give a turn of 20, so end is 370 while exactEnd stays 10.
        end = {start.x + Wrap180(target.x - start.x), start.y + Wrap180(target.y - start.y),
               start.z + Wrap180(target.z - start.z)};
      }
      return;
    }
  }
  end = relative ? Add(start, endValue) : endValue;
  exactEnd = end;
}

template <class T>
void ValueTweener<T>::Render(int loop, float x) {
  float e = ease.Apply(x);
  T value;
  // Each loop continues from the previous end: going linearly from 0 to 10, halfway through loop 2
  // is 20 + 5 = 25.
  if (loopType == LoopType::Incremental && loop > 0) {
    T change = Sub(end, start);
    T base = Add(start, Mul(change, float(loop)));
    value = Add(base, Mul(change, e));
  } else if (e == 1.0f) {
    // Written directly, as start plus the full change can miss the end by rounding.
    value = exactEnd;
  } else if (e == 0.0f) {
    value = start;
  } else {
    value = Add(start, Mul(Sub(end, start), e));
  }
  setter(value);
}

template <class T>
void ValueTweener<T>::GoTo(double t, bool forward) {
  if (duration <= 0) {
    Render(0, forward ? 1.0f : 0.0f);
    return;
  }
  LoopPos lp = Split(t);
  Render(lp.loop, LoopProgress(*this, lp, duration));
}

// Startup does not run again, so the first start value is kept. With lastTime 0 and lastForward
// false, a nested render at 0 is skipped as already written, while a zero-length tween still jumps
// to its end.
template <class T>
void ValueTweener<T>::Rewind() {
  Render(0, 0);
  lastTime = 0;
  lastForward = false;
  completeFired = false;
}

// The template bodies live in this source file, so a new value type needs a line here plus its own
// Add, Sub and Mul.
template struct ValueTweener<float>;
template struct ValueTweener<int>;
template struct ValueTweener<Vector2>;
template struct ValueTweener<Vector3>;
template struct ValueTweener<Color>;

// ---- BlendTweener

void BlendTweener::Render(int loop, float x) {
  float e = ease.Apply(x);
  Vector3 want = e == 1.0f ? by : by * e;
  if (loopType == LoopType::Incremental && loop > 0) want += by * float(loop);
  // Adds only the difference to the current value: with 3 already applied and 5 wanted, it adds 2,
  // wherever other code has moved the object meanwhile.
  setter(getter() + (want - applied));
  applied = want;
}

void BlendTweener::GoTo(double t, bool forward) {
  if (duration <= 0) {
    Render(0, forward ? 1.0f : 0.0f);
    return;
  }
  LoopPos lp = Split(t);
  Render(lp.loop, LoopProgress(*this, lp, duration));
}

void BlendTweener::Rewind() {
  Render(0, 0);
  lastTime = 0;
  lastForward = false;
  completeFired = false;
}

// ---- PathTweener

void PathTweener::Startup() { start = getter(); }

void PathTweener::Render(float x) {
  float e = ease.Apply(x);
  Vector3 offset;
  size_t segments = points.size() < 2 ? 0 : points.size() - 1;
  // At or beyond either end the offset stays zero, so an overshooting ease cannot leave the value
  // displaced.
  if (segments > 0 && e > 0 && e < 1) {
    float f = e * float(segments);
    // Four points make three segments: e = 0.5 gives f = 1.5, halfway from point 1 to point 2. The
    // cap keeps i + 1 inside the list.
    size_t i = std::min(size_t(f), segments - 1);
    offset = Vector3::LerpUnclamped(points[i], points[i + 1], f - float(i));
  }
  setter(start + offset);
}

void PathTweener::GoTo(double t, bool forward) {
  if (duration <= 0) {
    Render(forward ? 1.0f : 0.0f);
    return;
  }
  LoopPos lp = Split(t);
  Render(LoopProgress(*this, lp, duration));
}

void PathTweener::Rewind() {
  Render(0);
  lastTime = 0;
  lastForward = false;
  completeFired = false;
}

// ---- SequenceNode

bool SequenceNode::Stopped() { return Halted(); }

// Needs a positive duration, which GoTo ensures. The clamp keeps an overshooting ease from moving
// the playhead off the timeline.
float SequenceNode::MapToPlayhead(int loop, float x) const {
  if (loopType == LoopType::Yoyo && (loop & 1)) x = duration - x;
  if (ease.custom || ease.ease != Ease::Linear) x = std::clamp(ease.Apply(x / duration), 0.0f, 1.0f) * duration;
  return x;
}

void SequenceNode::Segment(int loop, float a, float b) {
  float pa = a == kBefore ? kBefore : MapToPlayhead(loop, a);
  float pb = MapToPlayhead(loop, b);
  if (pa != kBefore && pa == pb) return;
  // On odd yoyo loops rising time moves the playhead back: with duration 4, going from 1 to 2 maps
  // to 3 to 2.
  MovePlayhead(pa, pb, pa == kBefore || pb >= pa, true);
}

void SequenceNode::MovePlayhead(float a, float b, bool forward, bool fire) {
  // Callback windows are shifted by the same epsilon on both ends, so passes that follow
  // each other neither miss a callback that sits on a frame boundary nor repeat it.
  constexpr float kEps = float(kTimeEpsilon);
  // Entries may be added by a callback while this runs, so index and copy.
  if (forward) {
    for (size_t i = 0; i < entries.size(); ++i) {
      float cs = entries[i].start;
      if (Node* child = entries[i].node) {
        float full = child->NestedDuration();
        // A child that ended during this step still passes: one from 1 to 3 is rendered at its
        // full length when the playhead goes from 2.5 to 3.5.
        if (cs > b + kEps || cs + full < a) continue;
        child->RenderNested(std::clamp(b - cs, 0.0f, full), true);
      } else if (fire && a + kEps < cs && cs <= b + kEps) {
        auto callback = entries[i].callback;
        if (callback) callback();
      }
      if (Stopped()) return;
    }
  } else {
    for (size_t i = entries.size(); i-- > 0;) {
      if (i >= entries.size()) continue;
      float cs = entries[i].start;
      if (Node* child = entries[i].node) {
        float full = child->NestedDuration();
        // A child that never started has read no start value, so there is nothing to take back.
        if (cs > a || cs + full < b || !child->startedUp) continue;
        child->RenderNested(std::clamp(b - cs, 0.0f, full), false);
      } else if (fire && b - kEps <= cs && cs < a - kEps) {
        auto callback = entries[i].callback;
        if (callback) callback();
      }
      if (Stopped()) return;
    }
  }
}

void SequenceNode::GoTo(double t, bool forward) {
  if (duration <= 0) {
    if (forward && !zeroDone) {
      zeroDone = true;
      MovePlayhead(kBefore, 0, true, true);
    } else if (!forward && zeroDone) {
      zeroDone = false;
      MovePlayhead(0, 0, false, true);
    }
    return;
  }
  LoopPos target = Split(t);
  bool restart = loopType != LoopType::Yoyo;
  // Large steps are played loop by loop. With duration 2, going from 1.5 in loop 0 to 0.5 in loop
  // 2 finishes loop 0, plays all of loop 1, then enters loop 2, so no callback is skipped.
  if (target.loop > curLoop || (target.loop == curLoop && (curPos == kBefore || target.pos >= curPos))) {
    while (curLoop < target.loop) {
      Segment(curLoop, curPos, duration);
      if (Stopped()) return;
      ++curLoop;
      if (restart) {
        // Last to first, so when two children move the same value, the earliest child's start
        // value is written last and remains.
        for (size_t i = entries.size(); i-- > 0;)
          if (Node* child = entries[i].node)
            if (child->startedUp && !child->Halted()) child->Rewind();
        if (Stopped()) return;
        // Starting before 0 lets callbacks placed at 0 fire in every restarted loop.
        curPos = kBefore;
      } else {
        curPos = 0;
      }
    }
    Segment(curLoop, curPos, target.pos);
  } else {
    while (curLoop > target.loop) {
      if (curPos != kBefore) Segment(curLoop, curPos, 0);
      if (Stopped()) return;
      --curLoop;
      // Puts the children at the end of the earlier loop without firing the callback entries,
      // ready to be played backward.
      if (restart) MovePlayhead(kBefore, duration, true, false);
      curPos = duration;
    }
    Segment(curLoop, curPos == kBefore ? 0 : curPos, target.pos);
  }
  curPos = target.pos;
}

void SequenceNode::Rewind() {
  if (duration > 0 || zeroDone) {
    for (size_t i = entries.size(); i-- > 0;)
      if (Node* child = entries[i].node)
        if (child->startedUp && !child->Halted()) child->Rewind();
  }
  curLoop = 0;
  curPos = kBefore;
  zeroDone = false;
  lastTime = -1;  // its callbacks at 0 fire again on the next pass
  lastForward = false;
  completeFired = false;
}

// Lists descendants at any depth, each sequence ahead of its own children, but not this node
// itself.
void SequenceNode::CollectChildren(std::vector<Node*>& out) {
  for (auto& e : entries)
    if (e.node) {
      out.push_back(e.node);
      e.node->CollectChildren(out);
    }
}

}  // namespace engine::tween_internal
