#pragma once
// The play scene's root: shows the board only while a level is up, and runs the win and
// loss check late in every frame in which a box changed.

#include "engine/app/architecture.h"
#include "engine/app/subscription.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/event_system.h"

namespace engine {
class Transform;
}

namespace Tolvane::Controllers {

class GameController : public engine::Component, public engine::IController {
 public:
  static constexpr int TargetFrameRate = 60;

  // Set when the scene is built: the parent of a level's box views, and the parent of
  // every idle pooled object.
  engine::Handle<engine::Transform> mPlayArea;
  engine::Handle<engine::Transform> bin;

  engine::IArchitecture& GetArchitecture() const override;

 protected:
  void Awake() override;
  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  engine::Subscription boardBuilt_;
  engine::Subscription back2Main_;
  engine::EventSystem::WorldRaycasterRegistration raycaster_;
  bool boardShown_ = false;
};

}  // namespace Tolvane::Controllers
