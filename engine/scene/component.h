#pragma once
// Components hang off scene objects and receive the lifecycle callbacks the game uses:
// Awake (creation), OnEnable, OnDisable, Start (before the first Update), Update,
// LateUpdate, OnDestroy and OnApplicationFocus.

#include "engine/scene/object.h"

namespace engine {

class GameObject;
class Transform;
class RectTransform;

class Component : public Object {
 public:
  ~Component() override = default;

  // The owner outlives its components, so these never dangle while the component lives.
  GameObject* GetGameObject() const { return owner_; }
  Transform* GetTransform() const;
  RectTransform* GetRectTransform() const;

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled and its object active in the hierarchy.
  bool IsActiveAndEnabled() const;
  bool HasStarted() const { return started_; }

  template <class T>
  T* GetComponent() const;

  Handle<Component> GetHandle() { return Handle<Component>(this); }

 protected:
  Component() = default;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationFocus(bool /*hasFocus*/) {}
  // Frame routines of a component that are not driven by Update (sliding shelves,
  // tickers) may also opt out of Update entirely for speed.
  virtual bool WantsUpdate() const { return true; }

 private:
  friend class GameObject;
  friend class World;
  friend void Destroy(Object* object);
  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool enableCalled_ = false;
  bool started_ = false;
  bool destroying_ = false;
};

}  // namespace engine
