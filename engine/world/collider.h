#pragma once
// 2D colliders in the object's xy plane and the point queries over them. A collider
// follows its object's world position, scale and rotation about z; the query point's
// z is ignored, as in any 2D physics.

#include <span>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/math.h"

namespace engine {

class Collider2D : public Component {
 public:
  // Triggers take part in queries too unless Physics2D::SetQueriesHitTriggers(false).
  bool IsTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool trigger) { isTrigger_ = trigger; }
  // Centre of the shape in the object's local plane.
  Vector2 Offset() const { return offset_; }
  void SetOffset(Vector2 offset) { offset_ = offset; }

  // True when the world point lies inside the shape (edges included). Ignores whether
  // the collider is enabled; the queries check that.
  virtual bool OverlapPoint(Vector2 worldPoint) const = 0;

  bool WantsUpdate() const override { return false; }

 protected:
  Collider2D();
  // The point in the object's local plane (position, scale and rotation about z undone);
  // false when the object's scale flattens the plane to a line.
  bool WorldToLocal2D(Vector2 worldPoint, Vector2& local) const;

 private:
  bool isTrigger_ = false;
  Vector2 offset_;
};

class BoxCollider2D final : public Collider2D {
 public:
  Vector2 Size() const { return size_; }
  void SetSize(Vector2 size) { size_ = size; }
  bool OverlapPoint(Vector2 worldPoint) const override;

 private:
  Vector2 size_{1, 1};
};

class Physics2D {
 public:
  static constexpr int AllLayers = ~0;

  // The first collider (in creation order) that is enabled, on an active object, on a
  // layer in `layerMask` and contains the point; null when none does.
  static Collider2D* OverlapPoint(Vector2 point, int layerMask = AllLayers);
  // Every such collider, in creation order, up to the size of `results`; returns how many
  // were written. Colliders past the buffer's end are not reported.
  static int OverlapPointNonAlloc(Vector2 point, std::span<Collider2D*> results, int layerMask = AllLayers);

  // Whether trigger colliders are hit by queries and by the world raycaster (default true).
  static bool QueriesHitTriggers();
  static void SetQueriesHitTriggers(bool hit);

  // True when `collider` takes part in queries on `layerMask` now.
  static bool IsQueryable(const Collider2D& collider, int layerMask);
  // Every collider that takes part in queries on `layerMask`, in creation order.
  static void CollectQueryable(int layerMask, std::vector<Collider2D*>& out);
};

}  // namespace engine
