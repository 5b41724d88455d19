#pragma once
// The world runs frames: input, Start, Update, late update, render and the end of the
// frame, with hooks for the engine's own drivers (event system, tasks, tweens, the
// preference store). It owns the root objects and frees destroyed ones at frame end.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/math.h"
#include "engine/scene/object.h"

namespace engine {

class GameObject;
class Component;

enum class FramePhase {
  Input,       // before Start and Update: pointer and key events
  Update,      // after every component's Update: task resumption, tweens
  LateUpdate,  // after every component's LateUpdate
  Render,      // the backend draws
  EndOfFrame,  // end-of-frame waits, the preference store flush; then frees the dead
};

struct TimeState {
  float deltaTime = 0;
  float unscaledDeltaTime = 0;
  float timeScale = 1;
  double time = 0;
  double unscaledTime = 0;
  long long frameCount = 0;
  int targetFrameRate = -1;
};

struct ScreenState {
  int width = 1080;
  int height = 1920;
  Rect safeArea{0, 0, 1080, 1920};
  float dpi = 160;
};

class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The world in charge. Exactly one exists at a time in the game; tests make their own.
  static World& Current();
  static World* CurrentOrNull();

  // Runs one frame of `deltaSeconds` of real time.
  void Step(float deltaSeconds);

  // Registers a driver for a phase; lower `order` runs first. Returns an id for RemoveHook.
  int AddHook(FramePhase phase, int order, std::function<void()> hook);
  void RemoveHook(int id);
  // Runs first thing in the destructor, while the world is still current and before any
  // object is destroyed (suspended tasks unwind there, touching what they hold).
  void AddTeardownHook(std::function<void()> fn) { teardownHooks_.push_back(std::move(fn)); }

  TimeState& Time() { return time_; }
  ScreenState& Screen() { return screen_; }
  void SetScreen(int width, int height, Rect safeArea);
  void SetScreen(int width, int height) { SetScreen(width, height, Rect(0, 0, float(width), float(height))); }

  bool HasFocus() const { return focused_; }
  void SetApplicationFocus(bool focused);
  void RequestQuit() { quitRequested_ = true; }
  bool QuitRequested() const { return quitRequested_; }

  const std::vector<std::unique_ptr<GameObject>>& Roots() const { return roots_; }
  // Destroys every root object not marked to survive scene loads.
  void DestroySceneObjects();

  // While a scope lives, Awake and OnEnable of new components wait until it closes, so a
  // template's builder can add all components before any of them wakes (as instantiate does).
  class ConstructionScope {
   public:
    ConstructionScope();
    ~ConstructionScope();
    ConstructionScope(const ConstructionScope&) = delete;
    ConstructionScope& operator=(const ConstructionScope&) = delete;
    // Destroys the objects made since this scope opened, before any of their components
    // wakes: what a builder that failed half-way left behind.
    void DestroyBuilt();

   private:
    size_t first_;
  };

  // Internal to the scene folder.
  std::unique_ptr<GameObject> Detach(GameObject* object);
  void Adopt(std::unique_ptr<GameObject> object, GameObject* parent, int index = -1);
  void QueueFree(std::unique_ptr<GameObject> object);
  void QueueFree(std::unique_ptr<Component> component);
  void RefreshActivation(Component* component);
  void DestroyLater(Handle<Object> object, float seconds);
  bool Constructing() const { return constructionDepth_ > 0; }
  void NoteCreated(GameObject* object);

 private:
  struct Hook {
    int id;
    FramePhase phase;
    int order;
    std::function<void()> fn;
  };
  void RunHooks(FramePhase phase);
  void CollectComponents(std::vector<Handle<Component>>& out) const;
  void FreeDead();

  World* previous_ = nullptr;
  TimeState time_;
  ScreenState screen_;
  bool focused_ = true;
  bool quitRequested_ = false;
  std::vector<std::unique_ptr<GameObject>> roots_;
  std::vector<std::unique_ptr<GameObject>> deadObjects_;
  std::vector<std::unique_ptr<Component>> deadComponents_;
  std::vector<Hook> hooks_;
  std::vector<std::function<void()>> teardownHooks_;
  int nextHookId_ = 1;
  int constructionDepth_ = 0;
  std::vector<Handle<Component>> pendingActivation_;
  std::vector<Handle<GameObject>> constructed_;  // objects made inside the open scopes
  struct Timed {
    Handle<Object> object;
    float remaining;
  };
  std::vector<Timed> delayedDestroys_;
  std::vector<Handle<Component>> scratch_;
};

// Static views of the current world, for game code.
namespace Time {
inline float DeltaTime() { return World::Current().Time().deltaTime; }
inline float UnscaledDeltaTime() { return World::Current().Time().unscaledDeltaTime; }
inline float TimeScale() { return World::Current().Time().timeScale; }
inline void SetTimeScale(float scale) { World::Current().Time().timeScale = scale < 0 ? 0 : scale; }
inline double TimeSinceStart() { return World::Current().Time().time; }
inline double UnscaledTime() { return World::Current().Time().unscaledTime; }
inline long long FrameCount() { return World::Current().Time().frameCount; }
}  // namespace Time

namespace Screen {
inline int Width() { return World::Current().Screen().width; }
inline int Height() { return World::Current().Screen().height; }
inline Rect SafeArea() { return World::Current().Screen().safeArea; }
inline float Aspect() { return Height() > 0 ? float(Width()) / float(Height()) : 1.0f; }
}  // namespace Screen

namespace Application {
inline int TargetFrameRate() { return World::Current().Time().targetFrameRate; }
inline void SetTargetFrameRate(int fps) { World::Current().Time().targetFrameRate = fps; }
inline void Quit() { World::Current().RequestQuit(); }
inline bool IsFocused() { return World::Current().HasFocus(); }
}  // namespace Application

}  // namespace engine
