/*
 * Keeps the scene tree's active state and teardown consistent while user callbacks run in the
 * middle of both. Activation flows down from parent to child and hands each component to the
 * world, which decides on its callbacks. Destruction runs the callbacks first, then marks things
 * dead, then gives the memory to the world's free queue. Handles are taken before loops that may
 * run callbacks on children, since those may change the tree.
 */
#include "engine/scene/game_object.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/world.h"

namespace engine {

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

GameObject::~GameObject() {
  // Children first, then components, so nothing outlives what it points to.
  children_.clear();
  components_.clear();
}

// The transform goes into components_ directly instead of through Attach, so no activation happens
// before the object has its place in the tree. RefreshActiveInHierarchy runs it once Adopt has
// taken ownership.
GameObject* GameObject::Create(std::string name, Transform* parent, bool ui) {
  World& world = World::Current();
  std::unique_ptr<GameObject> object(new GameObject(std::move(name)));
  GameObject* raw = object.get();
  auto transform = ui ? std::unique_ptr<Transform>(new RectTransform()) : std::unique_ptr<Transform>(new Transform());
  transform->owner_ = raw;
  raw->transform_ = transform.get();
  raw->components_.push_back(std::move(transform));
  world.Adopt(std::move(object), parent ? parent->GetGameObject() : nullptr);
  raw->RefreshActiveInHierarchy();
  world.NoteCreated(raw);
  return raw;
}

RectTransform* GameObject::GetRectTransform() const { return dynamic_cast<RectTransform*>(transform_); }

void GameObject::Attach(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  raw->owner_ = this;
  components_.push_back(std::move(component));
  // A component added during teardown is owned and freed with the object but is not activated.
  if (destroying_) return;
  World::Current().RefreshActivation(raw);
}

// Under an inactive parent this only records the object's own flag: activeInHierarchy_ stays false
// until the parent becomes active.
void GameObject::SetActive(bool active) {
  if (destroying_ || activeSelf_ == active) return;
  activeSelf_ = active;
  RefreshActiveInHierarchy();
}

// Recomputes the flag from this object and its parent, so the parent's value must already be
// current. Components are refreshed before children, and the whole subtree is walked even when the
// flag did not change.
void GameObject::RefreshActiveInHierarchy() {
  bool now = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
  activeInHierarchy_ = now;
  World& world = World::Current();
  // Handles, because callbacks may destroy or reparent anything.
  std::vector<Handle<Component>> comps;
  for (auto& c : components_) comps.emplace_back(c.get());
  for (auto& h : comps)
    if (Component* c = h.Get()) world.RefreshActivation(c);
  std::vector<Handle<GameObject>> kids;
  for (auto& child : children_) kids.emplace_back(child.get());
  // A child that a callback moved elsewhere is skipped, because its new parent now determines its
  // state.
  for (auto& h : kids)
    if (GameObject* child = h.Get())
      if (child->parent_ == this) child->RefreshActiveInHierarchy();
}

// Tears down depth first: children, then this object's components from last to first, which leaves
// the transform added by Create until the end. The destroying_ flag is set up front so that a
// nested Destroy from a callback returns at once.
void GameObject::DestroyTree() {
  if (destroying_) return;
  destroying_ = true;
  std::vector<Handle<GameObject>> kids;
  for (auto& child : children_) kids.emplace_back(child.get());
  for (auto& h : kids)
    if (GameObject* child = h.Get()) child->DestroyTree();
  for (auto it = components_.rbegin(); it != components_.rend(); ++it) {
    Component* c = it->get();
    if (c->destroying_) continue;
    c->destroying_ = true;
    if (c->enableCalled_) {
      // Cleared before the call so OnDisable cannot be run twice for the same enable.
      c->enableCalled_ = false;
      c->OnDisable();
    }
    if (c->awoken_) c->OnDestroy();
  }
  activeInHierarchy_ = false;
  // Marking comes after all callbacks, so handles to this object and its components still resolve
  // while OnDisable and OnDestroy run.
  for (auto& c : components_) c->MarkDead();
  MarkDead();
}

GameObject* GameObject::Find(std::string_view path) {
  World* world = World::CurrentOrNull();
  if (!world) return nullptr;
  // For "Canvas/Panel/Button" the root name is "Canvas" and "Panel/Button" is looked up below it.
  // Several roots may share a name; if one has no active match, the search goes on to the next.
  size_t slash = path.find('/');
  std::string_view rootName = path.substr(0, slash);
  for (auto& root : world->Roots()) {
    if (!root->IsAlive() || root->GetName() != rootName || !root->ActiveInHierarchy()) continue;
    if (slash == std::string_view::npos) return root.get();
    if (Transform* t = root->GetTransform()->Find(path.substr(slash + 1)))
      if (t->GetGameObject()->ActiveInHierarchy()) return t->GetGameObject();
  }
  return nullptr;
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled || destroying_) return;
  enabled_ = enabled;
  // Before Attach there is no owner, so only the flag is stored and activation picks it up later.
  if (owner_) World::Current().RefreshActivation(this);
}

bool Component::IsActiveAndEnabled() const {
  return IsAlive() && enabled_ && owner_ && owner_->ActiveInHierarchy();
}

void Destroy(Object* object) {
  if (!object || !object->IsAlive()) return;
  World& world = World::Current();
  if (auto* go = dynamic_cast<GameObject*>(object)) {
    if (go->destroying_) return;
    go->DestroyTree();
    if (auto owned = world.Detach(go)) world.QueueFree(std::move(owned));
    return;
  }
  auto* c = dynamic_cast<Component*>(object);
  if (!c || c->destroying_) return;
  GameObject* owner = c->GetGameObject();
  // The object keeps a raw transform_ pointer into its component list, so removing the transform
  // alone would leave that pointer dangling.
  if (c == owner->GetTransform()) {
    Log::Error("Destroy: a transform cannot be destroyed on its own; destroy its object");
    return;
  }
  c->destroying_ = true;
  if (c->enableCalled_) {
    c->enableCalled_ = false;
    c->OnDisable();
  }
  if (c->awoken_) c->OnDestroy();
  c->MarkDead();
  auto& list = owner->components_;
  // Searched only now because the callbacks above may have added or removed components and shifted
  // positions.
  auto it = std::find_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; });
  if (it != list.end()) {
    world.QueueFree(std::move(*it));
    list.erase(it);
  }
}

void Destroy(Object* object, float seconds) {
  if (!object || !object->IsAlive()) return;
  if (seconds <= 0) {
    Destroy(object);
    return;
  }
  // A handle is passed instead of the pointer, since the object may be destroyed before the time
  // is up.
  World::Current().DestroyLater(Handle<Object>(object), seconds);
}

}  // namespace engine
