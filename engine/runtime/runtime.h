#pragma once
// What every backend does around the frames: the world, the asset catalogue, the
// preference store (flushed at the end of every frame that changed it, and at quit)
// and the random seed. Backends own a Runtime and feed it frames.

#include <memory>

#include "engine/runtime/options.h"
#include "engine/scene/world.h"

namespace engine {

class Runtime {
 public:
  explicit Runtime(const RuntimeOptions& options);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  World& GetWorld() { return *world_; }
  const RuntimeOptions& Options() const { return options_; }

  // One frame of `realDelta` seconds (1/60 when the options fix the step).
  void Frame(float realDelta);
  long long FramesRun() const { return framesRun_; }
  // True once the game asked to quit or the frame budget of the options is spent.
  bool ShouldQuit() const;
  // Flushes the store; called at quit and by the destructor.
  void Shutdown();

 private:
  RuntimeOptions options_;
  std::unique_ptr<World> world_;
  int flushHook_ = 0;
  long long framesRun_ = 0;
  bool shutDown_ = false;
};

}  // namespace engine
