#pragma once
// Scene objects: a name, an active flag, a layer, a transform, components and children.
// The hierarchy owns its objects: a parent owns its children, the world owns the roots.

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

class World;

class GameObject final : public Object {
 public:
  // A new active object; with a parent it becomes its last child. `ui` gives it a
  // RectTransform instead of a plain Transform.
  static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr, bool ui = false);
  static GameObject* CreateUI(std::string name, Transform* parent = nullptr) { return Create(std::move(name), parent, true); }
  ~GameObject() override;

  const std::string& GetName() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  Transform* GetTransform() const { return transform_; }
  RectTransform* GetRectTransform() const;

  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  int GetLayer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  // Marks a root object to survive single-mode scene loads.
  void SetDontDestroyOnLoad(bool keep) { dontDestroyOnLoad_ = keep; }
  bool IsDontDestroyOnLoad() const { return dontDestroyOnLoad_; }

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    Attach(std::move(component));
    return raw;
  }

  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (c->IsAlive())
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (c->IsAlive())
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;

  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  // Root objects whose name matches, or a path "Root/Child/Grandchild". Active objects only.
  static GameObject* Find(std::string_view path);

  Handle<GameObject> GetHandle() { return Handle<GameObject>(this); }
  bool IsDestroying() const { return destroying_; }

 private:
  friend class Transform;
  friend class World;
  friend class Component;
  friend void Destroy(Object* object);
  explicit GameObject(std::string name);
  void Attach(std::unique_ptr<Component> component);
  void RefreshActiveInHierarchy();
  void DestroyTree();

  std::string name_;
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  GameObject* parent_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool dontDestroyOnLoad_ = false;
  bool destroying_ = false;
};

// Destroys an object (with its children) or a component. Callbacks run now, handles test
// false as soon as this returns, and the memory is freed at the end of the frame.
void Destroy(Object* object);
// Destroys after `seconds` of game time.
void Destroy(Object* object, float seconds);

template <class T>
T* Component::GetComponent() const {
  return owner_ ? owner_->GetComponent<T>() : nullptr;
}

}  // namespace engine

#include "engine/scene/transform.h"

namespace engine {

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (auto* t = GetComponent<T>()) return t;
  for (auto& child : children_)
    if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  if (!includeInactive && !activeInHierarchy_) return out;
  for (auto* t : GetComponents<T>()) out.push_back(t);
  for (auto& child : children_)
    for (auto* t : child->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
  return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (auto* t = o->GetComponent<T>()) return t;
  return nullptr;
}

}  // namespace engine
