#include "game/foundation/scene_loader.h"

#include "engine/base/log.h"
#include "engine/scene/scene_manager.h"
#include "engine/tasks/awaits.h"
#include "game/foundation/addressables_utility.h"

namespace Tolvane::Scene {

SceneLoader::SceneLoader(std::string sceneName, OnUpdate onUpdate, OnCompleted onCompleted)
    : state_(std::make_shared<State>()) {
  state_->sceneName = std::move(sceneName);
  state_->onUpdate = std::move(onUpdate);
  state_->onCompleted = std::move(onCompleted);
  state_->handler = Tolvane::Utility::AddressablesUtility().LoadScene(state_->sceneName);
}

float SceneLoader::FakeProgress() const { return state_->fakeProgress; }

engine::Task<void> SceneLoader::Loading() { return Run(state_); }

engine::Task<void> SceneLoader::Run(std::shared_ptr<State> state) {
  state->fakeProgress = 0;
  for (;;) {
    const engine::SceneLoadOperation* op = state->handler.get();
    // A load that cannot finish must not pass for one that did: whoever waits on the
    // completion stays where it is, and the log says why.
    if (!op || op->failed) {
      engine::Log::Error("Scene load failed: " + state->sceneName);
      co_return;
    }
    if (state->fakeProgress >= 0.998f && op->isDone) {
      if (state->onUpdate) state->onUpdate(1.0f);
      if (state->onCompleted) state->onCompleted();
      co_return;
    }
    state->fakeProgress += (op->progress - state->fakeProgress) * 0.1f;
    if (state->onUpdate) state->onUpdate(state->fakeProgress);
    co_await engine::NextFrame();
  }
}

}  // namespace Tolvane::Scene
