#pragma once
// The desktop backend: the game in a resizable window titled "Tolvane", or, with
// `offscreen`, drawn by SDL's software renderer into memory (no display needed). It
// owns the Runtime, feeds it window input, draws the world and the UI after every frame,
// plays sound through the mixer and writes the screenshot the options ask for. The
// engine's screen is the drawable in pixels; its safe area the whole of it.

#include <functional>
#include <memory>
#include <string>

#include "engine/runtime/runtime.h"
#include "engine/sdl/sdl_handles.h"

union SDL_Event;
struct SDL_Window;

namespace engine::sdl {

class TextRenderer;
class MixerAudioBackend;
struct FrameStats;

class SdlApp {
 public:
  explicit SdlApp(const RuntimeOptions& options);
  ~SdlApp();
  SdlApp(const SdlApp&) = delete;
  SdlApp& operator=(const SdlApp&) = delete;

  // False when SDL, the window or the renderer could not start (logged); frames still
  // run then, but nothing is drawn.
  bool IsOpen() const;
  Runtime& GetRuntime();
  World& GetWorld();
  TextRenderer& GetTextRenderer();
  MixerAudioBackend& GetAudio();

  // One frame: pending window and input events, the runtime's frame of `realDelta`
  // seconds (at most kMaxFrameDelta, so a stalled window does not jump the game), the
  // draw and, in a window, the present.
  void Step(float realDelta);
  // Steps until the game quits, the window closes or the frame budget is spent, paced
  // at Application::TargetFrameRate() (60 when unset). Offscreen frames are not paced
  // and each lasts one frame period. Then writes the screenshot if the options name
  // one; false when that failed.
  bool Run();

  // Draws the current state again without stepping.
  void Redraw();
  // The current frame, RGBA32 with the top row first; null when nothing is open.
  SurfacePtr Capture();
  bool SaveScreenshot(const std::string& path);

  // The window, for tools that place the system pointer on it; null offscreen.
  SDL_Window* NativeWindow() const;
  // The drawable size in pixels.
  int Width() const;
  int Height() const;
  // Treats an event as if the window had sent it (input, resize, focus, quit).
  void HandleEvent(const SDL_Event& event);
  // What the last draw painted.
  const FrameStats& LastFrameStats() const;

  static constexpr float kMaxFrameDelta = 0.1f;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// Opens the app, lets `boot` build the game (the world, the text measurer and the
// sound backend are in place by then) and runs it. Returns the process exit code: 1
// when the window could not open or the screenshot failed.
int RunGame(const RuntimeOptions& options, std::function<void()> boot);

}  // namespace engine::sdl
