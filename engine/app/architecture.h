#pragma once
// Application framework: a process-wide container of services keyed by type, with a
// typed event bus, and the roles that reach it.
//
//   utility    IUtility     no game state
//   model      IModel       may get utilities and send events
//   system     ISystem      may get models, systems, utilities; send and receive events
//   view       IController  scene components: get services, register for events
//
// The application derives from Architecture<Self> and overrides Init, which only
// constructs and registers. Architecture<Self>::Interface() creates the single
// instance on first use, stores it, runs Init, then initialises every model in
// registration order and then every system. Main thread only.

#include <memory>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/app/event_bus.h"
#include "engine/app/subscription.h"

namespace engine {

class IArchitecture;

// The container accessor every role shares.
class IBelongToArchitecture {
 public:
  virtual ~IBelongToArchitecture() = default;
  virtual IArchitecture& GetArchitecture() const = 0;
};

class ICanGetUtility : public virtual IBelongToArchitecture {
 public:
  template <class T>
  T* GetUtility() const;
};

class ICanGetModel : public virtual IBelongToArchitecture {
 public:
  template <class T>
  T* GetModel() const;
};

class ICanGetSystem : public virtual IBelongToArchitecture {
 public:
  template <class T>
  T* GetSystem() const;
};

class ICanSendEvent : public virtual IBelongToArchitecture {
 public:
  template <class E>
  void SendEvent(const E& event) const;
  template <class E>
  void SendEvent() const;
};

class ICanRegisterEvent : public virtual IBelongToArchitecture {
 public:
  template <class E>
  [[nodiscard]] Subscription RegisterEvent(std::function<void(const E&)> handler) const;
};

class IUtility {
 public:
  virtual ~IUtility() = default;
};

// Models and systems: the container hands them itself on registration and runs Init once.
class IInitializableService : public virtual IBelongToArchitecture {
 public:
  virtual void Init() = 0;
  // The container never de-initialises; services may offer it for symmetry.
  virtual void Deinit() {}
  bool Initialized() const { return initialized_; }
  // Throws std::logic_error when the service was never registered.
  IArchitecture& GetArchitecture() const override;

 private:
  friend class IArchitecture;
  IArchitecture* architecture_ = nullptr;
  bool initialized_ = false;
};

class IModel : public IInitializableService, public ICanGetUtility, public ICanSendEvent {};

class ISystem : public IInitializableService,
                public ICanGetModel,
                public ICanGetSystem,
                public ICanGetUtility,
                public ICanSendEvent,
                public ICanRegisterEvent {};

// Views implement GetArchitecture, usually as `return Main::Interface();`. The few views
// that send an event do it through GetArchitecture().SendEvent.
class IController : public ICanGetModel, public ICanGetSystem, public ICanGetUtility, public ICanRegisterEvent {};

enum class ServiceRole { Utility, Model, System };

struct ServiceRegistration {
  std::type_index key;
  ServiceRole role;
};

class IArchitecture {
 public:
  IArchitecture() = default;
  virtual ~IArchitecture();
  IArchitecture(const IArchitecture&) = delete;
  IArchitecture& operator=(const IArchitecture&) = delete;

  // Register under TKey (defaults to the service's own class). A second service under
  // the same key replaces the first for lookups; the first stays owned (so pointers to it
  // stay valid) but is not initialised if it had not been yet. After the start-up passes
  // a newly registered model or system is initialised at once.
  template <class TKey = void, class TImpl>
  void RegisterUtility(std::unique_ptr<TImpl> utility) {
    using Key = KeyOf<TKey, TImpl>;
    static_assert(std::is_base_of_v<IUtility, Key>, "utilities derive from IUtility");
    Key* keyed = utility.get();
    Add(typeid(Key), ServiceRole::Utility, std::shared_ptr<void>(std::move(utility)), keyed, nullptr);
  }
  template <class TKey = void, class TImpl>
  void RegisterModel(std::unique_ptr<TImpl> model) {
    using Key = KeyOf<TKey, TImpl>;
    static_assert(std::is_base_of_v<IModel, Key>, "models derive from IModel");
    Key* keyed = model.get();
    IInitializableService* service = model.get();
    Add(typeid(Key), ServiceRole::Model, std::shared_ptr<void>(std::move(model)), keyed, service);
  }
  template <class TKey = void, class TImpl>
  void RegisterSystem(std::unique_ptr<TImpl> system) {
    using Key = KeyOf<TKey, TImpl>;
    static_assert(std::is_base_of_v<ISystem, Key>, "systems derive from ISystem");
    Key* keyed = system.get();
    IInitializableService* service = system.get();
    Add(typeid(Key), ServiceRole::System, std::shared_ptr<void>(std::move(system)), keyed, service);
  }

  // The service registered under T, or nullptr.
  template <class T>
  T* GetUtility() const {
    static_assert(std::is_base_of_v<IUtility, T>, "utilities derive from IUtility");
    return static_cast<T*>(Find(typeid(T)));
  }
  template <class T>
  T* GetModel() const {
    static_assert(std::is_base_of_v<IModel, T>, "models derive from IModel");
    return static_cast<T*>(Find(typeid(T)));
  }
  template <class T>
  T* GetSystem() const {
    static_assert(std::is_base_of_v<ISystem, T>, "systems derive from ISystem");
    return static_cast<T*>(Find(typeid(T)));
  }

  template <class E>
  void SendEvent(const E& event) const {
    events_.Send(event);
  }
  template <class E>
  void SendEvent() const {
    events_.Send<E>();
  }
  template <class E>
  [[nodiscard]] Subscription RegisterEvent(std::function<void(const E&)> handler) {
    return events_.Register<E>(std::move(handler));
  }

  // Keys of the current services in the order they were registered (a replacement
  // counts at its own registration).
  std::vector<ServiceRegistration> RegistrationOrder() const;

 protected:
  // Only constructs and registers; the container initialises afterwards.
  virtual void Init() = 0;
  // Runs Init, then the model pass, then the system pass.
  void Start();
  // Destroys every service, newest first, while the container itself stays reachable.
  void ReleaseServices();

 private:
  template <class TKey, class TImpl>
  using KeyOf = std::conditional_t<std::is_void_v<TKey>, TImpl, TKey>;

  struct Entry {
    std::type_index key;
    ServiceRole role;
    std::shared_ptr<void> owner;
    void* keyed;
    IInitializableService* service;
    bool replaced = false;
  };

  void Add(std::type_index key, ServiceRole role, std::shared_ptr<void> owner, void* keyed,
           IInitializableService* service);
  void* Find(std::type_index key) const;
  void InitEntry(std::size_t index);

  std::vector<Entry> entries_;  // registration order, replaced ones included
  std::unordered_map<std::type_index, std::size_t> byKey_;
  EventBus events_;
  bool modelPassDone_ = false;
  bool systemPassDone_ = false;
};

template <class T>
class Architecture : public IArchitecture {
 public:
  // The single instance. The first call creates it and stores it before Init runs, so
  // lookups made during Init (or during the passes) reach this same object.
  static IArchitecture& Interface() {
    if (!instance_) {
      instance_ = std::make_unique<T>();
      instance_->Start();
    }
    return *instance_;
  }

  // Test-only: destroys the instance and all its services; the next Interface() starts
  // afresh. The game itself never tears the container down.
  static void ResetForTests() {
    if (!instance_) return;
    instance_->ReleaseServices();
    instance_.reset();
  }

 private:
  static inline std::unique_ptr<T> instance_;
};

template <class T>
T* ICanGetUtility::GetUtility() const {
  return GetArchitecture().template GetUtility<T>();
}
template <class T>
T* ICanGetModel::GetModel() const {
  return GetArchitecture().template GetModel<T>();
}
template <class T>
T* ICanGetSystem::GetSystem() const {
  return GetArchitecture().template GetSystem<T>();
}
template <class E>
void ICanSendEvent::SendEvent(const E& event) const {
  GetArchitecture().SendEvent(event);
}
template <class E>
void ICanSendEvent::SendEvent() const {
  GetArchitecture().template SendEvent<E>();
}
template <class E>
Subscription ICanRegisterEvent::RegisterEvent(std::function<void(const E&)> handler) const {
  return GetArchitecture().template RegisterEvent<E>(std::move(handler));
}

}  // namespace engine
