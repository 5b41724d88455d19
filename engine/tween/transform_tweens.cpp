/*
 * Builds ready-made tweens that move, rotate, scale, punch or shake transforms and rect
 * transforms. Most shortcuts wrap a getter and setter pair and pass it through Bound to Tween::To;
 * blendable moves, punches and shakes create their nodes on the Manager directly. Either way
 * SetTarget ties the tween to the object, which the raw pointers in the lambdas depend on. A null
 * transform yields a warning and an empty Tween. Start values are not read here but when the tween
 * starts up, so a tween begins from wherever the object is by then.
 */
#include "engine/tween/transform_tweens.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/tween/internal/manager.h"
#include "engine/tween/internal/node.h"

namespace engine::Tweens {

using tween_internal::BlendTweener;
using tween_internal::Manager;
using tween_internal::PathTweener;
using tween_internal::ValueTweener;

namespace {

// The lambdas below hold raw pointers: a tween checks its target before every read and
// write, so they never run once the transform is destroyed.

bool Check(const Object* o) {
  if (o) return true;
  Log::Warning("Tween shortcut called without a transform");
  return false;
}

// Callers name T explicitly, because it cannot be deduced from a lambda passed as a std::function.
template <class T>
Tween Bound(Object* target, std::function<T()> getter, std::function<void(T)> setter, T to, float duration) {
  return Tween::To<T>(std::move(getter), std::move(setter), to, duration).SetTarget(target);
}

Tween Axis(Transform* t, int axis, float to, float duration, bool local) {
  if (!Check(t)) return {};
  return Bound<float>(
      t,
      [t, axis, local] {
        Vector3 p = local ? t->LocalPosition() : t->Position();
        return axis == 0 ? p.x : axis == 1 ? p.y : p.z;
      },
      [t, axis, local](float v) {
        // Reads the whole position again on each write and replaces one component, so tweens on
        // other axes can run at the same time without undoing each other.
        Vector3 p = local ? t->LocalPosition() : t->Position();
        (axis == 0 ? p.x : axis == 1 ? p.y : p.z) = v;
        if (local) t->SetLocalPosition(p);
        else t->SetPosition(p);
      },
      to, duration);
}

Tween ScaleAxis(Transform* t, int axis, float to, float duration) {
  if (!Check(t)) return {};
  return Bound<float>(
      t,
      [t, axis] {
        Vector3 s = t->LocalScale();
        return axis == 0 ? s.x : axis == 1 ? s.y : s.z;
      },
      [t, axis](float v) {
        // The other two components are read fresh here too, so ScaleX and ScaleY can overlap.
        Vector3 s = t->LocalScale();
        (axis == 0 ? s.x : axis == 1 ? s.y : s.z) = v;
        t->SetLocalScale(s);
      },
      to, duration);
}

// Two of these on one transform add up, because BlendTweener writes changes on top of the current
// position. Two plain moves would overwrite each other.
Tween Blend(Transform* t, Vector3 by, float duration, bool local) {
  if (!Check(t)) return {};
  auto* n = Manager::Get().Create<BlendTweener>();
  if (local) {
    n->getter = [t] { return t->LocalPosition(); };
    n->setter = [t](Vector3 v) { t->SetLocalPosition(v); };
  } else {
    n->getter = [t] { return t->Position(); };
    n->setter = [t](Vector3 v) { t->SetPosition(v); };
  }
  n->by = by;
  // A negative duration becomes 0, which the tweener treats as a jump straight to the end.
  n->duration = std::max(0.0f, duration);
  return Tween::FromRaw(n->slot, n->serial).SetTarget(t);
}

Tween Rotation(Transform* t, Vector3 to, float duration, RotateMode mode, bool local) {
  if (!Check(t)) return {};
  Tween tween = local ? Bound<Vector3>(
                            t, [t] { return t->LocalEulerAngles(); }, [t](Vector3 v) { t->SetLocalEulerAngles(v); },
                            to, duration)
                      : Bound<Vector3>(
                            t, [t] { return t->EulerAngles(); }, [t](Vector3 v) { t->SetEulerAngles(v); }, to,
                            duration);
  // The cast relies on Tween::To<Vector3> making a ValueTweener<Vector3>; changing the node type
  // there means changing it here.
  auto* n = static_cast<ValueTweener<Vector3>*>(Manager::Get().Resolve(tween.RawSlot(), tween.RawSerial()));
  // Has to be set before the first render, as Startup reads it to choose the turn. In Fast mode,
  // going from 270 to 0 then turns 90 forward through 360; left at -1, the angles would be blended
  // as a plain vector, 270 back.
  n->rotateMode = int(mode);
  return tween;
}

// vibrato counts swings per second, rounded down: 10 over 0.5 seconds gives 5. 10 over 0.1 seconds
// gives 1, which is raised to 2 so that a punch still has a swing to each side.
int Swings(int vibrato, float duration) { return std::max(2, int(float(vibrato) * duration)); }

// Offsets alternate between the punch side and the opposite side while shrinking evenly. With 4
// swings and elasticity 0.5, the factors on punch are 1, -0.375, 0.5 and -0.125, between a zero at
// each end.
std::vector<Vector3> PunchPoints(Vector3 punch, float duration, int vibrato, float elasticity) {
  int swings = Swings(vibrato, duration);
  elasticity = std::clamp(elasticity, 0.0f, 1.0f);
  std::vector<Vector3> points{Vector3{}};
  for (int i = 0; i < swings; ++i) {
    float decay = float(swings - i) / float(swings);
    // Elasticity only scales the backward swings; at 0 the value returns to its start between
    // swings but does not pass it.
    float side = i % 2 == 0 ? 1.0f : -elasticity;
    points.push_back(punch * (decay * side));
  }
  // PathTweener writes a zero offset at the very end, so a list ending elsewhere would make the
  // value jump there.
  points.push_back(Vector3{});
  return points;
}

// The random points are drawn once, when the tween is created, so its loops repeat the same shake.
std::vector<Vector3> ShakePoints(Vector3 strength, float duration, int vibrato, float randomness, bool fadeOut) {
  int jumps = Swings(vibrato, duration);
  // Without z strength the shake stays in the XY plane, and no random number is drawn for z.
  bool depth = strength.z != 0;
  std::vector<Vector3> points{Vector3{}};
  float angle = Random::Range(0.0f, 360.0f);
  for (int i = 0; i < jumps; ++i) {
    // Each jump goes roughly opposite to the last. Randomness 0 shakes along one line; 90 turns by
    // anything from 90 to 270 degrees.
    if (i > 0) angle += 180.0f + Random::Range(-randomness, randomness);
    float rad = angle * Mathf::Deg2Rad;
    Vector3 dir(std::cos(rad), std::sin(rad), depth ? Random::Range(-1.0f, 1.0f) : 0.0f);
    // A random z would make some jumps longer than others, so the direction is brought to length 1
    // before the strength scales each axis.
    dir = dir.Normalized();
    // With 5 jumps the fading factors are 1, 0.8, 0.6, 0.4 and 0.2; without fadeOut, the last
    // segment alone brings the value back.
    float decay = fadeOut ? float(jumps - i) / float(jumps) : 1.0f;
    points.push_back(Vector3::Scale(dir, strength) * decay);
  }
  points.push_back(Vector3{});
  return points;
}

// The points are offsets, not positions: PathTweener adds them to the start value it reads at
// startup. Their swing count was worked out from a duration, so the same duration belongs here.
Tween Path(Object* target, std::function<Vector3()> getter, std::function<void(Vector3)> setter,
           std::vector<Vector3> points, float duration) {
  auto* n = Manager::Get().Create<PathTweener>();
  n->getter = std::move(getter);
  n->setter = std::move(setter);
  n->points = std::move(points);
  n->duration = std::max(0.0f, duration);
  return Tween::FromRaw(n->slot, n->serial).SetTarget(target);
}

// Does no null check of its own; callers run Check first.
Tween LocalPositionPath(Transform* t, std::vector<Vector3> points, float duration) {
  return Path(
      t, [t] { return t->LocalPosition(); }, [t](Vector3 v) { t->SetLocalPosition(v); }, std::move(points), duration);
}

Tween ScalePath(Transform* t, std::vector<Vector3> points, float duration) {
  return Path(
      t, [t] { return t->LocalScale(); }, [t](Vector3 v) { t->SetLocalScale(v); }, std::move(points), duration);
}

}  // namespace

Tween Move(Transform* t, Vector3 to, float duration) {
  if (!Check(t)) return {};
  return Bound<Vector3>(
      t, [t] { return t->Position(); }, [t](Vector3 v) { t->SetPosition(v); }, to, duration);
}
Tween MoveX(Transform* t, float to, float duration) { return Axis(t, 0, to, duration, false); }
Tween MoveY(Transform* t, float to, float duration) { return Axis(t, 1, to, duration, false); }
Tween MoveZ(Transform* t, float to, float duration) { return Axis(t, 2, to, duration, false); }

Tween LocalMove(Transform* t, Vector3 to, float duration) {
  if (!Check(t)) return {};
  return Bound<Vector3>(
      t, [t] { return t->LocalPosition(); }, [t](Vector3 v) { t->SetLocalPosition(v); }, to, duration);
}
Tween LocalMoveX(Transform* t, float to, float duration) { return Axis(t, 0, to, duration, true); }
Tween LocalMoveY(Transform* t, float to, float duration) { return Axis(t, 1, to, duration, true); }
Tween LocalMoveZ(Transform* t, float to, float duration) { return Axis(t, 2, to, duration, true); }

Tween BlendableMoveBy(Transform* t, Vector3 by, float duration) { return Blend(t, by, duration, false); }
Tween BlendableLocalMoveBy(Transform* t, Vector3 by, float duration) { return Blend(t, by, duration, true); }

Tween Scale(Transform* t, Vector3 to, float duration) {
  if (!Check(t)) return {};
  return Bound<Vector3>(
      t, [t] { return t->LocalScale(); }, [t](Vector3 v) { t->SetLocalScale(v); }, to, duration);
}
Tween Scale(Transform* t, float to, float duration) { return Scale(t, Vector3(to, to, to), duration); }
Tween ScaleX(Transform* t, float to, float duration) { return ScaleAxis(t, 0, to, duration); }
Tween ScaleY(Transform* t, float to, float duration) { return ScaleAxis(t, 1, to, duration); }
Tween ScaleZ(Transform* t, float to, float duration) { return ScaleAxis(t, 2, to, duration); }

Tween Rotate(Transform* t, Vector3 to, float duration, RotateMode mode) {
  return Rotation(t, to, duration, mode, false);
}
Tween LocalRotate(Transform* t, Vector3 to, float duration, RotateMode mode) {
  return Rotation(t, to, duration, mode, true);
}

// Works on the local position, so the object keeps following its parent during the punch. Each
// render writes start plus offset, so another tween on the same local position would compete with
// it.
Tween PunchPosition(Transform* t, Vector3 punch, float duration, int vibrato, float elasticity) {
  if (!Check(t)) return {};
  return LocalPositionPath(t, PunchPoints(punch, duration, vibrato, elasticity), duration);
}

// The punch is added to the scale, not multiplied: 0.2 on a scale of 1 peaks at 1.2 with an ease
// that does not skip the first point.
Tween PunchScale(Transform* t, Vector3 punch, float duration, int vibrato, float elasticity) {
  if (!Check(t)) return {};
  return ScalePath(t, PunchPoints(punch, duration, vibrato, elasticity), duration);
}

Tween ShakePosition(Transform* t, float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
  // Checked before the points are made, so a null transform uses up no random numbers.
  if (!Check(t)) return {};
  return LocalPositionPath(t, ShakePoints(strength, duration, vibrato, randomness, fadeOut), duration);
}

// The single strength also covers z, so unless it is 0 this shakes in depth as well.
Tween ShakePosition(Transform* t, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
  return ShakePosition(t, duration, Vector3(strength, strength, strength), vibrato, randomness, fadeOut);
}

Tween ShakeScale(Transform* t, float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
  if (!Check(t)) return {};
  return ScalePath(t, ShakePoints(strength, duration, vibrato, randomness, fadeOut), duration);
}

Tween ShakeScale(Transform* t, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
  return ShakeScale(t, duration, Vector3(strength, strength, strength), vibrato, randomness, fadeOut);
}

Tween AnchorPos(RectTransform* r, Vector2 to, float duration) {
  if (!Check(r)) return {};
  return Bound<Vector2>(
      r, [r] { return r->AnchoredPosition(); }, [r](Vector2 v) { r->SetAnchoredPosition(v); }, to, duration);
}

Tween AnchorPosX(RectTransform* r, float to, float duration) {
  if (!Check(r)) return {};
  // The setter takes the current y on each write, which lets AnchorPosX and AnchorPosY run side by
  // side.
  return Bound<float>(
      r, [r] { return r->AnchoredPosition().x; },
      [r](float v) { r->SetAnchoredPosition({v, r->AnchoredPosition().y}); }, to, duration);
}

Tween AnchorPosY(RectTransform* r, float to, float duration) {
  if (!Check(r)) return {};
  return Bound<float>(
      r, [r] { return r->AnchoredPosition().y; },
      [r](float v) { r->SetAnchoredPosition({r->AnchoredPosition().x, v}); }, to, duration);
}

Tween SizeDelta(RectTransform* r, Vector2 to, float duration) {
  if (!Check(r)) return {};
  return Bound<Vector2>(
      r, [r] { return r->SizeDelta(); }, [r](Vector2 v) { r->SetSizeDelta(v); }, to, duration);
}

// PathTweener works on Vector3, so the anchored position is widened for it and cut back to XY on
// writing. Passing z as 0 keeps ShakePoints flat.
Tween ShakeAnchorPos(RectTransform* r, float duration, Vector2 strength, int vibrato, float randomness, bool fadeOut) {
  if (!Check(r)) return {};
  return Path(
      r, [r] { return Vector3(r->AnchoredPosition()); }, [r](Vector3 v) { r->SetAnchoredPosition(v.XY()); },
      ShakePoints(Vector3(strength.x, strength.y, 0), duration, vibrato, randomness, fadeOut), duration);
}

Tween ShakeAnchorPos(RectTransform* r, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
  return ShakeAnchorPos(r, duration, Vector2(strength, strength), vibrato, randomness, fadeOut);
}

}  // namespace engine::Tweens
