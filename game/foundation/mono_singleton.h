#pragma once
// A component with one live instance, created on first use on a scene object named after
// the class. A second one destroys its own object when it wakes. The subclass decides in
// GetAwake whether its object survives scene loads.

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace Fennix::Common {

namespace detail {
// "Fennix::Timer::TimerSystem" -> "TimerSystem".
inline std::string ShortClassName(const std::type_info& type) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                   std::free);
  std::string name = (status == 0 && demangled) ? demangled.get() : type.name();
  if (size_t lt = name.find('<'); lt != std::string::npos) name.resize(lt);
  if (size_t colon = name.rfind("::"); colon != std::string::npos) name.erase(0, colon + 2);
  return name;
}
}  // namespace detail

template <class T>
class MonoSingleton : public engine::Component {
 public:
  // The live instance, created when there is none. Needs a current world.
  static T* I() {
    Init();
    return instance_.Get();
  }

  static void Init() {
    if (instance_) return;
    engine::GameObject* object = engine::GameObject::Create(detail::ShortClassName(typeid(T)));
    T* component = object->template AddComponent<T>();
    // Inside a construction scope the component wakes later; it is the instance already.
    if (!instance_ && component->IsAlive()) instance_ = engine::Handle<T>(component);
  }

  // True when no live instance exists (its object was destroyed, or its world torn down).
  static bool IsNull() { return !instance_; }

 protected:
  MonoSingleton() = default;

  // The subclass's creation step; runs once, for the instance only.
  virtual void GetAwake() = 0;

  void Awake() final {
    T* self = static_cast<T*>(this);
    if (T* existing = instance_.Get(); existing && existing != self) {
      engine::Destroy(GetGameObject());
      return;
    }
    instance_ = engine::Handle<T>(self);
    GetAwake();
  }

 private:
  static inline engine::Handle<T> instance_;
};

}  // namespace Fennix::Common
