/*
 * Sets up the process-wide services and the world, then steps one frame per call. The random
 * generator, input, asset catalogue and preferences are shared state, so building a Runtime resets
 * or redirects them for the whole process.
 */
#include "engine/runtime/runtime.h"

#include "engine/assets/asset_catalogue.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/prefs/preference_store.h"
#include "engine/scene/input.h"

namespace engine {

Runtime::Runtime(const RuntimeOptions& options) : options_(options), world_(std::make_unique<World>()) {
  // The test is on the optional, so a seed of 0 still counts as given.
  if (options_.seed) Random::InitState(*options_.seed);
  Input::Reset();
  world_->SetScreen(options_.width, options_.height);
  AssetCatalogue::Init(options_.assetsDir.empty() ? AssetCatalogue::DefaultRoot() : options_.assetsDir);
  PreferenceStore& prefs = PreferenceStore::Instance();
  if (options_.memoryOnlyPrefs) {
    prefs.Close();
    prefs.DeleteAll();
  } else {
    prefs.Open(options_.dataDir.empty() ? PreferenceStore::DefaultDataDir() : options_.dataDir);
  }
  // Last thing in a frame: whatever the frame changed reaches the disk.
  flushHook_ = world_->AddHook(FramePhase::EndOfFrame, 1000000, [] { PreferenceStore::Instance().FlushIfDirty(); });
}

Runtime::~Runtime() {
  Shutdown();
  // Destroy callbacks may still write preferences.
  world_.reset();
  // Called directly because Shutdown has latched shutDown_ and would return early a second time.
  PreferenceStore::Instance().FlushIfDirty();
}

void Runtime::Frame(float realDelta) {
  world_->Step(options_.fixedDt ? 1.0f / 60.0f : realDelta);
  ++framesRun_;
}

bool Runtime::ShouldQuit() const {
  // With frames = 3 this turns true after the third Frame call; a negative budget disables the
  // check.
  return world_->QuitRequested() || (options_.frames >= 0 && framesRun_ >= options_.frames);
}

void Runtime::Shutdown() {
  if (shutDown_) return;
  shutDown_ = true;
  PreferenceStore::Instance().FlushIfDirty();
}

}  // namespace engine
