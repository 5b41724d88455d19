#pragma once
// Loads a scene behind a progress bar whose value eases towards the real progress, so
// the bar glides instead of jumping. The load starts at construction; the caller runs
// Loading() as a routine (one step per frame, the first at once).
//
//   loader_ = std::make_unique<SceneLoader>("GameScene", [bar](float p) { bar->SetProgress(p); },
//                                           [this] { OnHide(); });
//   engine::StartRoutine(this, loader_->Loading());

#include <functional>
#include <memory>
#include <string>

#include "engine/tasks/task.h"

namespace engine {
struct SceneLoadOperation;
}

namespace Tolvane::Scene {

class SceneLoader {
 public:
  using OnUpdate = std::function<void(float)>;
  using OnCompleted = std::function<void()>;

  // Starts loading `sceneName` at once (single mode, through the asset loader).
  SceneLoader(std::string sceneName, OnUpdate onUpdate, OnCompleted onCompleted);

  // Each step: once the shown progress is at least 0.998 and the load is done, reports 1,
  // completes and ends; otherwise the shown progress moves a tenth of the way to the load's
  // progress and is reported. A load that fails is logged and ends the routine without
  // completing. The routine keeps what it needs, so the loader may go before it ends.
  engine::Task<void> Loading();

  // The smoothed progress (0 before the first step; the final report of 1 leaves it be).
  float FakeProgress() const;

 private:
  struct State {
    std::string sceneName;
    std::shared_ptr<engine::SceneLoadOperation> handler;
    OnUpdate onUpdate;
    OnCompleted onCompleted;
    float fakeProgress = 0;
  };
  static engine::Task<void> Run(std::shared_ptr<State> state);

  std::shared_ptr<State> state_;
};

}  // namespace Tolvane::Scene
