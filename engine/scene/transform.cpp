/*
 * Computes world position, rotation and scale on demand by walking up the parent chain. Nothing is
 * cached, so a change to a parent shows at once in its children, at a cost that grows with depth.
 * World setters convert into the parent's space and store local values. RectTransform overrides
 * only the local position pair, deriving it from anchors and the parent's rectangle, so the same
 * world functions serve both kinds. Parent links and child lists sit on GameObject, and SetParent
 * moves ownership through World's Detach and Adopt.
 */
#include "engine/scene/transform.h"

#include <algorithm>

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace engine {

Transform* Component::GetTransform() const { return owner_ ? owner_->GetTransform() : nullptr; }
RectTransform* Component::GetRectTransform() const { return owner_ ? owner_->GetRectTransform() : nullptr; }

Transform* Transform::GetParent() const {
  GameObject* p = GetGameObject()->parent_;
  return p ? p->GetTransform() : nullptr;
}

int Transform::ChildCount() const { return static_cast<int>(GetGameObject()->children_.size()); }

Transform* Transform::GetChild(int index) const {
  auto& children = GetGameObject()->children_;
  if (index < 0 || index >= static_cast<int>(children.size())) return nullptr;
  return children[index]->GetTransform();
}

// Consumes one name per pass. The first child with a matching name is taken without backtracking,
// so a later sibling of the same name is not searched. An empty path returns this transform.
Transform* Transform::Find(std::string_view path) const {
  const Transform* current = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    const Transform* next = nullptr;
    for (auto& child : current->GetGameObject()->children_)
      if (child->GetName() == part) {
        next = child->GetTransform();
        break;
      }
    if (!next) return nullptr;
    current = next;
  }
  return const_cast<Transform*>(current);
}

int Transform::GetSiblingIndex() const {
  GameObject* self = GetGameObject();
  // Roots report 0 whatever their place in the world's root list.
  if (!self->parent_) return 0;
  auto& siblings = self->parent_->children_;
  for (size_t i = 0; i < siblings.size(); ++i)
    if (siblings[i].get() == self) return static_cast<int>(i);
  return 0;
}

void Transform::SetSiblingIndex(int index) {
  GameObject* self = GetGameObject();
  if (!self->parent_) return;
  auto& siblings = self->parent_->children_;
  int from = GetSiblingIndex();
  index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
  if (from == index) return;
  auto moving = std::move(siblings[from]);
  // The index is the final position, counted after the erase: moving A from 0 to 2 in A B C gives
  // B C A.
  siblings.erase(siblings.begin() + from);
  siblings.insert(siblings.begin() + index, std::move(moving));
}

void Transform::SetAsLastSibling() {
  GameObject* self = GetGameObject();
  if (self->parent_) SetSiblingIndex(static_cast<int>(self->parent_->children_.size()) - 1);
}

// Counts a transform as its own child, which SetParent relies on to refuse parenting an object to
// itself.
bool Transform::IsChildOf(const Transform* ancestor) const {
  for (const Transform* t = this; t; t = t->GetParent())
    if (t == ancestor) return true;
  return false;
}

std::string Transform::Path() const {
  std::string path = GetGameObject()->GetName();
  for (Transform* p = GetParent(); p; p = p->GetParent()) path = p->GetGameObject()->GetName() + "/" + path;
  return path;
}

Matrix4x4 Transform::LocalMatrix() const { return Matrix4x4::TRS(LocalPosition(), LocalRotation(), localScale_); }

Matrix4x4 Transform::LocalToWorldMatrix() const {
  Matrix4x4 m = LocalMatrix();
  // Each parent multiplies from the left, so a point goes through the local matrix first and the
  // root's last.
  for (Transform* p = GetParent(); p; p = p->GetParent()) m = p->LocalMatrix() * m;
  return m;
}

Vector3 Transform::Position() const {
  Transform* p = GetParent();
  return p ? p->TransformPoint(LocalPosition()) : LocalPosition();
}

void Transform::SetPosition(Vector3 world) {
  Transform* p = GetParent();
  SetLocalPosition(p ? p->InverseTransformPoint(world) : world);
}

Quaternion Transform::Rotation() const {
  Quaternion q = LocalRotation();
  for (Transform* p = GetParent(); p; p = p->GetParent()) q = p->LocalRotation() * q;
  return q;
}

void Transform::SetRotation(Quaternion world) {
  Transform* p = GetParent();
  // World rotation is parent times local, so the parent's inverse must stand on the left.
  SetLocalRotation(p ? p->Rotation().Inverse() * world : world);
}

Vector3 Transform::LossyScale() const {
  Vector3 s = localScale_;
  for (Transform* p = GetParent(); p; p = p->GetParent()) s = Vector3::Scale(s, p->localScale_);
  return s;
}

void Transform::LookAt(Vector3 worldTarget, Vector3 up) {
  Vector3 dir = worldTarget - Position();
  // A target at this position gives no direction, so the rotation is left as it is.
  if (dir.Magnitude() < 1e-8f) return;
  SetRotation(Quaternion::LookRotation(dir, up));
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  GameObject* self = GetGameObject();
  GameObject* newParent = parent ? parent->GetGameObject() : nullptr;
  if (newParent == self->parent_) return;
  if (parent && parent->IsChildOf(this)) return;  // would make a cycle
  // Read before Detach clears the parent link; afterwards these calls would return local values.
  Vector3 worldPos = Position();
  Quaternion worldRot = Rotation();
  Vector3 worldScale = LossyScale();

  std::unique_ptr<GameObject> owned = World::Current().Detach(self);
  if (!owned) return;
  World::Current().Adopt(std::move(owned), newParent);

  if (worldPositionStays) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    Vector3 ps = parent ? parent->LossyScale() : Vector3::One();
    // World scale 4 under a parent scale of 2 is stored as 2. A zero parent scale cannot be
    // divided out, so the world value is kept.
    auto div = [](float a, float b) { return b != 0 ? a / b : a; };
    localScale_ = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
  }
  // The new ancestors may differ from the old ones in being active.
  self->RefreshActiveInHierarchy();
}

// --- RectTransform -----------------------------------------------------------------

Rect RectTransform::ParentRect() const {
  Transform* p = GetParent();
  // GetRect asks for its own parent's rectangle in turn, so this climbs until it meets a plain
  // Transform or the root.
  if (auto* rp = dynamic_cast<RectTransform*>(p)) return rp->GetRect();
  return Rect{};
}

// The point that anchoredPosition_ is measured from: the pivot's place within the anchor box. For
// a parent spanning x -100 to 100 with anchors 0 and 0.5, the box runs from -100 to 0, and pivot
// 0.5 gives -50.
Vector2 RectTransform::AnchorReference() const {
  Rect pr = ParentRect();
  Vector2 aMin = pr.Min() + Vector2::Scale(pr.Size(), anchorMin_);
  Vector2 aMax = pr.Min() + Vector2::Scale(pr.Size(), anchorMax_);
  return aMin + Vector2::Scale(aMax - aMin, pivot_);
}

Rect RectTransform::GetRect() const {
  Rect pr = ParentRect();
  // The size delta is added to the anchored share of the parent: width 200, anchors 0 to 1 and
  // delta -20 give 180, and pivot 0.5 puts x at -90.
  Vector2 size = Vector2::Scale(pr.Size(), anchorMax_ - anchorMin_) + sizeDelta_;
  return Rect(-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y);
}

Vector3 RectTransform::LocalPosition() const {
  Vector2 p = AnchorReference() + anchoredPosition_;
  return {p.x, p.y, z_};
}

void RectTransform::SetLocalPosition(Vector3 p) {
  // Exact reverse of LocalPosition. Only the offset from the anchors is stored, so the object
  // moves when its parent is resized.
  anchoredPosition_ = p.XY() - AnchorReference();
  z_ = p.z;
}

// Moves the lower-left corner and leaves OffsetMax in place. With size delta 100, pivot 0.5 and
// position 0, the minimum is -50; setting -30 gives size delta 80 and position 10, and the maximum
// stays 50.
void RectTransform::SetOffsetMin(Vector2 v) {
  Vector2 offset = v - OffsetMin();
  sizeDelta_ -= offset;
  anchoredPosition_ += Vector2::Scale(offset, Vector2::One() - pivot_);
}

void RectTransform::SetOffsetMax(Vector2 v) {
  Vector2 offset = v - OffsetMax();
  sizeDelta_ += offset;
  // Growth shifts the position by the pivot's share, which keeps OffsetMin fixed.
  anchoredPosition_ += Vector2::Scale(offset, pivot_);
}

void RectTransform::StretchToParent() {
  anchorMin_ = {0, 0};
  anchorMax_ = {1, 1};
  sizeDelta_ = {0, 0};
  anchoredPosition_ = {0, 0};
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  int i = static_cast<int>(axis);
  Rect pr = ParentRect();
  float parentSize = i == 0 ? pr.width : pr.height;
  float anchorSpan = i == 0 ? anchorMax_.x - anchorMin_.x : anchorMax_.y - anchorMin_.y;
  // Solves the size formula in GetRect for the delta: size 150 in a parent of 200 with an anchor
  // span of 0.5 needs 50.
  float delta = size - parentSize * anchorSpan;
  if (i == 0) sizeDelta_.x = delta; else sizeDelta_.y = delta;
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
  Rect r = GetRect();
  Matrix4x4 m = LocalToWorldMatrix();
  corners[0] = m.MultiplyPoint3x4({r.x, r.y, 0});
  corners[1] = m.MultiplyPoint3x4({r.x, r.y + r.height, 0});
  corners[2] = m.MultiplyPoint3x4({r.x + r.width, r.y + r.height, 0});
  corners[3] = m.MultiplyPoint3x4({r.x + r.width, r.y, 0});
}

bool RectTransform::ContainsWorldPoint(Vector2 world) const {
  // Testing in local space accounts for rotation and scale. The bounds are inclusive, so a point
  // on an edge shared by two rectangles is in both.
  Vector3 local = InverseTransformPoint({world.x, world.y, Position().z});
  Rect r = GetRect();
  return local.x >= r.x && local.x <= r.x + r.width && local.y >= r.y && local.y <= r.y + r.height;
}

}  // namespace engine
