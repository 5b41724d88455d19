/*
 * Runs the game on SDL: opens a window or an offscreen surface, then steps the runtime frame by
 * frame and draws the result. Step takes events first, then updates text input, advances the
 * runtime, draws and presents; Run repeats it with pacing. The Impl struct holds the SDL objects
 * and the engine services, and its destructor takes them down in an order that their borrowed
 * pointers depend on. When SDL cannot open, the runtime still exists and frames advance without a
 * picture.
 */
#include "engine/sdl/sdl_app.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/base/log.h"
#include "engine/scene/game_object.h"
#include "engine/sdl/audio_mixer.h"
#include "engine/sdl/interface_language.h"
#include "engine/sdl/internal/frame_renderer.h"
#include "engine/sdl/internal/input_mapper.h"
#include "engine/sdl/mixer_audio_backend.h"
#include "engine/sdl/text_renderer.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/world/audio.h"

namespace engine::sdl {

struct SdlApp::Impl {
  RuntimeOptions options;
  // The subsystems that were started; 0 means SDL did not start, so there are no events to poll
  // and nothing to quit.
  Uint32 sdlSystems = 0;
  bool setAudioHint = false;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SurfacePtr target;  // offscreen
  int width = 0, height = 0;
  bool focused = true;
  bool textInput = false;
  // The language generation the current measurer was built for; Step compares it to notice a
  // change.
  unsigned hanGeneration = 0;

  InputMapper input;
  std::unique_ptr<TextRenderer> text;
  std::unique_ptr<FrameRenderer> frames;
  std::shared_ptr<AudioMixer> mixer;
  std::shared_ptr<MixerAudioBackend> audio;
  std::unique_ptr<Runtime> runtime;
  FrameStats noStats;

  explicit Impl(const RuntimeOptions& o) : options(o) {}

  // A false return may leave some objects made; the destructor checks for each and cleans up.
  bool Open() {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    // A sound driver already chosen in the environment is left in force.
    if (options.offscreen && std::getenv("SDL_AUDIODRIVER") == nullptr) {
      // Nothing shows, so nothing should sound either.
      SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
      setAudioHint = true;
    }
    const Uint32 systems = options.offscreen ? SDL_INIT_EVENTS : SDL_INIT_VIDEO | SDL_INIT_EVENTS;
    if (SDL_InitSubSystem(systems) != 0) {
      Log::Error(std::string("SDL could not start: ") + SDL_GetError());
      return false;
    }
    sdlSystems = systems;
    if (options.offscreen) {
      target.reset(SDL_CreateRGBSurfaceWithFormat(0, options.width, options.height, 32, SDL_PIXELFORMAT_ARGB8888));
      if (target) renderer = SDL_CreateSoftwareRenderer(target.get());
      if (!renderer) {
        Log::Error(std::string("No offscreen renderer: ") + SDL_GetError());
        return false;
      }
    } else {
      window = SDL_CreateWindow("Tolvane", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width, options.height,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
      if (!window) {
        Log::Error(std::string("No window: ") + SDL_GetError());
        return false;
      }
      renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
      // Without a vsync renderer, the software one is the second choice.
      if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
      if (!renderer) {
        Log::Error(std::string("No renderer: ") + SDL_GetError());
        return false;
      }
      SDL_StopTextInput();  // on only while an input field is being edited
    }
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) == 0 && info.name) Log::Info(std::string("Renderer: ") + info.name);
    return true;
  }

  // Without a renderer the requested size stands in, so the world still has a screen.
  void UpdateSizes() {
    int w = options.width, h = options.height;
    int ww = w, wh = h;
    if (renderer) SDL_GetRendererOutputSize(renderer, &w, &h);
    if (window) SDL_GetWindowSize(window, &ww, &wh);
    else ww = w, wh = h;
    // This comes before the early return because the window's coordinates can change while the
    // drawable does not. A window of 800 by 600 with a drawable of 1600 by 1200 gives a mouse
    // scale of 2.
    input.SetSizes(ww, wh, w, h);
    if (w == width && h == height) return;
    width = w;
    height = h;
    if (runtime) runtime->GetWorld().SetScreen(w, h);
  }

  void InstallMeasurer() {
    hanGeneration = InterfaceHanGeneration();
    TextRenderer* measurer = text.get();
    const HanVariant han = InterfaceHanVariant();
    // The lambda holds a raw pointer to the text renderer, so it must be removed before that
    // renderer goes. The Han variant is copied in, which is why a language change needs a new
    // measurer.
    engine::Text::SetMeasurer([measurer, han](const TextMeasureRequest& r) {
      TextStyle style;
      style.pixelSize = std::clamp(r.fontSize, 1, 1024);
      style.bold = r.bold;
      style.han = han;
      // Rounding up keeps a width of 0.4 at 1, since 0 would mean no wrapping at all.
      const int wrap = r.wrapWidth > 0 ? static_cast<int>(std::ceil(r.wrapWidth)) : 0;
      const TextSize size = measurer->MeasureText(r.text, style, wrap);
      return Vector2(static_cast<float>(size.width), static_cast<float>(size.height));
    });
  }

  void HandleEvent(const SDL_Event& e) {
    const InputOutcome o = input.Handle(e);
    if (!runtime) return;
    World& world = runtime->GetWorld();
    if (o.quit) world.RequestQuit();
    if (o.resized) UpdateSizes();
    // Repeated reports of the same focus state are dropped, so the world hears of changes alone.
    if (o.focus && *o.focus != focused) {
      focused = *o.focus;
      world.SetApplicationFocus(focused);
    }
  }

  void PumpEvents() {
    if (!sdlSystems) return;
    SDL_Event e;
    while (SDL_PollEvent(&e)) HandleEvent(e);
  }

  // Text input (and an on-screen keyboard where there is one) while a field is edited.
  void UpdateTextInput() {
    if (!window) return;
    bool want = false;
    if (EventSystem* es = EventSystem::Current())
      if (GameObject* selected = es->CurrentSelectedGameObject())
        if (auto* field = selected->GetComponent<InputField>()) want = field->IsFocused();
    // SDL is called on a change, not in each frame.
    if (want == textInput) return;
    textInput = want;
    if (want) SDL_StartTextInput();
    else SDL_StopTextInput();
  }

  // Paints without presenting, so Capture can read the pixels back afterwards.
  void Draw() {
    if (!renderer || !frames) return;
    frames->Draw(height);
  }

  SurfacePtr Capture() {
    if (!renderer) return nullptr;
    SurfacePtr shot;
    if (target) {
      shot.reset(SDL_ConvertSurfaceFormat(target.get(), SDL_PIXELFORMAT_RGBA32, 0));
      if (!shot) Log::Error(std::string("Cannot copy the frame: ") + SDL_GetError());
    } else {
      // A presented back buffer is gone: paint the same state once more and read that.
      Draw();
      shot.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
      if (!shot || SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) != 0) {
        Log::Error(std::string("Cannot read the frame: ") + SDL_GetError());
        return nullptr;
      }
    }
    if (!shot) return nullptr;
    // Blending leaves traces in the target's alpha; what the player sees is opaque.
    for (int y = 0; y < shot->h; ++y) {
      auto* row = static_cast<Uint8*>(shot->pixels) + y * shot->pitch;
      for (int x = 0; x < shot->w; ++x) row[4 * x + 3] = 255;
    }
    return shot;
  }

  // Teardown order matters. The measurer points into the text renderer, so it goes first; the
  // runtime ends while sound still works; the frame renderer uses both the text renderer and the
  // SDL renderer, so it goes before them. The SDL renderer paints into the target or window and is
  // destroyed ahead of either, and the subsystems stop after that.
  ~Impl() {
    engine::Text::SetMeasurer(nullptr);
    runtime.reset();  // components stop their sounds and the preferences reach the disk
    // Another backend may have been installed since; it is left in place.
    if (audio && AudioBackend::Shared() == audio) AudioBackend::Set(nullptr);
    audio.reset();
    mixer.reset();
    frames.reset();
    text.reset();
    if (renderer) SDL_DestroyRenderer(renderer);
    target.reset();
    if (window) SDL_DestroyWindow(window);
    if (sdlSystems) SDL_QuitSubSystem(sdlSystems);
    if (setAudioHint) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  }
};

SdlApp::SdlApp(const RuntimeOptions& options) : impl_(std::make_unique<Impl>(options)) {
  Impl& d = *impl_;
  const bool open = d.Open();
  // The runtime is made even when opening failed, and before UpdateSizes, which passes the screen
  // size to its world.
  d.runtime = std::make_unique<Runtime>(options);
  d.text = std::make_unique<TextRenderer>();
  // A frame renderer exists just when Open succeeded, and IsOpen relies on that.
  if (open) d.frames = std::make_unique<FrameRenderer>(d.renderer, *d.text);
  d.UpdateSizes();  // the engine's screen is the drawable
  d.mixer = std::make_shared<AudioMixer>();
  d.mixer->OpenDevice();
  d.audio = std::make_shared<MixerAudioBackend>(d.mixer);
  AudioBackend::Set(d.audio);
  d.InstallMeasurer();
}

SdlApp::~SdlApp() = default;

bool SdlApp::IsOpen() const { return impl_->frames != nullptr; }
Runtime& SdlApp::GetRuntime() { return *impl_->runtime; }
World& SdlApp::GetWorld() { return impl_->runtime->GetWorld(); }
TextRenderer& SdlApp::GetTextRenderer() { return *impl_->text; }
MixerAudioBackend& SdlApp::GetAudio() { return *impl_->audio; }
int SdlApp::Width() const { return impl_->width; }
int SdlApp::Height() const { return impl_->height; }
void SdlApp::HandleEvent(const SDL_Event& event) { impl_->HandleEvent(event); }
const FrameStats& SdlApp::LastFrameStats() const { return impl_->frames ? impl_->frames->LastStats() : impl_->noStats; }

void SdlApp::Step(float realDelta) {
  Impl& d = *impl_;
  d.PumpEvents();
  d.UpdateTextInput();
  if (d.hanGeneration != InterfaceHanGeneration()) d.InstallMeasurer();
  // A NaN would pass through clamp, so it is caught first and becomes 0. A negative delta also
  // gives 0, and a stall of 0.5 s counts as 0.1 s.
  const float delta = std::isfinite(realDelta) ? std::clamp(realDelta, 0.0f, kMaxFrameDelta) : 0.0f;
  d.runtime->Frame(delta);
  d.Draw();
  if (d.window && d.renderer) SDL_RenderPresent(d.renderer);
}

bool SdlApp::Run() {
  Impl& d = *impl_;
  // Read anew on each use, so a change of the target rate takes effect while running.
  auto period = [] {
    const int fps = Application::TargetFrameRate();
    return 1.0 / (fps > 0 ? fps : 60);
  };
  const double ticks = static_cast<double>(SDL_GetPerformanceFrequency());
  auto now = [ticks] { return static_cast<double>(SDL_GetPerformanceCounter()) / ticks; };
  // Dating the previous frame one period back gives the first frame a normal delta instead of
  // nearly 0.
  double previous = now() - period();
  double deadline = now();
  while (!d.runtime->ShouldQuit()) {
    const double start = now();
    // Offscreen time is a fixed step, independent of how fast the machine draws.
    const double delta = d.window ? start - previous : period();
    previous = start;
    Step(static_cast<float>(delta));
    if (!d.window) continue;
    // The deadline advances by whole periods rather than from the current time, so small sleeping
    // errors do not add up. At 60 frames a second with 10.7 ms left, the delay is cut to 10 ms.
    deadline += period();
    const double left = deadline - now();
    if (left > 0) SDL_Delay(static_cast<Uint32>(left * 1000));
    // Fell behind (a stall, a slow frame): start pacing afresh instead of racing to catch up.
    else if (left < -period()) deadline = now();
  }
  d.runtime->Shutdown();
  if (d.options.screenshotPath.empty()) return true;
  return SaveScreenshot(d.options.screenshotPath);
}

void SdlApp::Redraw() { impl_->Draw(); }

SurfacePtr SdlApp::Capture() { return impl_->Capture(); }
SDL_Window* SdlApp::NativeWindow() const { return impl_->window; }

bool SdlApp::SaveScreenshot(const std::string& path) {
  SurfacePtr shot = Capture();
  if (!shot) {
    Log::Error("No screenshot: nothing is drawn");
    return false;
  }
  if (IMG_SavePNG(shot.get(), path.c_str()) != 0) {
    Log::Error("Cannot write screenshot " + path + ": " + IMG_GetError());
    return false;
  }
  Log::Info("Screenshot written to " + path);
  return true;
}

int RunGame(const RuntimeOptions& options, std::function<void()> boot) {
  SdlApp app(options);
  // Boot is skipped when nothing could open.
  if (!app.IsOpen()) return 1;
  if (boot) boot();
  return app.Run() ? 0 : 1;
}

}  // namespace engine::sdl
