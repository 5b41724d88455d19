#pragma once
// A component that hands its life-cycle moments to actions, for code that needs a frame
// callback without a class of its own.
//
//   SimpleMono::Create("Ticker", true)->SetOnUpdate([](SimpleMono*) { ... });

#include <functional>
#include <string>

#include "engine/scene/component.h"

class SimpleMono final : public engine::Component {
 public:
  using Action = std::function<void(SimpleMono*)>;

  // A new object carrying one, kept across scene loads on request.
  static SimpleMono* Create(const std::string& name, bool dontDestroyOnLoad);

  SimpleMono* SetOnAwake(Action a) { onAwake_ = std::move(a); return this; }
  SimpleMono* SetOnStart(Action a) { onStart_ = std::move(a); return this; }
  SimpleMono* SetOnUpdate(Action a) { onUpdate_ = std::move(a); return this; }
  SimpleMono* SetOnLateUpdate(Action a) { onLateUpdate_ = std::move(a); return this; }
  SimpleMono* SetOnEnable(Action a) { onEnable_ = std::move(a); return this; }
  SimpleMono* SetOnDisable(Action a) { onDisable_ = std::move(a); return this; }
  SimpleMono* SetOnDestroy(Action a) { onDestroy_ = std::move(a); return this; }

 protected:
  void Awake() override { Call(onAwake_); }
  void Start() override { Call(onStart_); }
  void Update() override { Call(onUpdate_); }
  void LateUpdate() override { Call(onLateUpdate_); }
  void OnEnable() override { Call(onEnable_); }
  void OnDisable() override { Call(onDisable_); }
  void OnDestroy() override { Call(onDestroy_); }

 private:
  void Call(const Action& a) {
    if (a) a(this);
  }
  Action onAwake_, onStart_, onUpdate_, onLateUpdate_, onEnable_, onDisable_, onDestroy_;
};
