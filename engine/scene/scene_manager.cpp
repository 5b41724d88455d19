/*
 * Keeps scene builders by key and switches scenes by destroying the old roots and running the new
 * builder. LoadScene does this inside the call, while LoadSceneAsync counts frames in an Update
 * hook and then takes the same path through Activate. The builders, the active key and the frame
 * count share one process-wide state, but the hook belongs to the world that was current when the
 * load began.
 */
#include "engine/scene/scene_manager.h"

#include <map>
#include <vector>

#include "engine/base/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

struct SceneState {
  std::map<std::string, SceneManager::Builder> builders;
  std::string active;
  int asyncFrames = 6;
};

SceneState& S() {
  static SceneState s;
  return s;
}

void Activate(const std::string& key) {
  World::Current().DestroySceneObjects();
  S().active = key;
  // Holds back Awake and OnEnable until the builder returns, so components wake in a fully built
  // scene.
  World::ConstructionScope scope;
  S().builders[key]();
}

}  // namespace

void SceneManager::RegisterScene(const std::string& key, Builder builder) { S().builders[key] = std::move(builder); }
bool SceneManager::HasScene(const std::string& key) { return S().builders.count(key) > 0; }
const std::string& SceneManager::ActiveSceneName() { return S().active; }
void SceneManager::SetAsyncLoadFrames(int frames) { S().asyncFrames = frames < 1 ? 1 : frames; }
void SceneManager::ClearRegistry() { S() = SceneState{}; }

bool SceneManager::LoadScene(const std::string& key) {
  if (!HasScene(key)) {
    Log::Error("Scene not found: " + key);
    return false;
  }
  Activate(key);
  return true;
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(const std::string& key, int priority) {
  auto op = std::make_shared<SceneLoadOperation>();
  op->priority = priority;
  op->sceneName = key;
  if (!HasScene(key)) {
    Log::Error("Scene not found: " + key);
    op->failed = true;
    return op;
  }
  World& world = World::Current();
  auto frames = std::make_shared<int>(0);
  // Shared because the hook needs its own id, which is known only after AddHook returns.
  auto hookId = std::make_shared<int>(0);
  int total = S().asyncFrames;
  *hookId = world.AddHook(FramePhase::Update, -100, [op, frames, hookId, total, key]() {
    ++*frames;
    if (*frames < total) {
      // With 6 frames, the first five passes report 0.15 up to 0.75 and the sixth activates.
      op->progress = 0.9f * static_cast<float>(*frames) / static_cast<float>(total);
      return;
    }
    // Removed before activation so it cannot fire again; RunHooks calls a copy, so the captures
    // stay valid.
    World::Current().RemoveHook(*hookId);
    op->progress = 0.9f;
    Activate(key);
    op->progress = 1.0f;
    op->isDone = true;
  });
  return op;
}

}  // namespace engine
