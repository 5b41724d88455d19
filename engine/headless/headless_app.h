#pragma once
// The headless backend: frames without a window, for tests, CI and bots. Time is
// stepped by the caller (fixed 1/60 s unless told otherwise); input is scripted
// through engine::Input.

#include <functional>

#include "engine/runtime/runtime.h"

namespace engine {

class HeadlessApp {
 public:
  explicit HeadlessApp(RuntimeOptions options = DefaultOptions());

  static RuntimeOptions DefaultOptions();

  Runtime& GetRuntime() { return runtime_; }
  World& GetWorld() { return runtime_.GetWorld(); }

  void Step(float dt = 1.0f / 60.0f) { runtime_.Frame(dt); }
  void RunFrames(int frames, float dt = 1.0f / 60.0f);
  void RunSeconds(float seconds, float dt = 1.0f / 60.0f);
  // Steps until `done` holds; false when `maxFrames` ran out first.
  bool RunUntil(const std::function<bool()>& done, int maxFrames = 6000, float dt = 1.0f / 60.0f);
  // Runs like the binary: until the game quits or the options' frame budget is spent.
  void Run();

  void SetScreen(int width, int height) { GetWorld().SetScreen(width, height); }

 private:
  Runtime runtime_;
};

}  // namespace engine
