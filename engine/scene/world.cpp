/*
 * Owns the root objects and drives each frame. Step advances the clocks, runs input hooks and
 * timed destroys, then takes components through Start, Update and LateUpdate with hooks in
 * between, and frees the dead last. Callback loops walk handles, because any callback may destroy
 * an object further down the list. Queued objects and components stay allocated until FreeDead. A
 * ConstructionScope postpones activation until the outermost scope closes.
 */
#include "engine/scene/world.h"

#include <algorithm>
#include <cassert>

#include "engine/base/log.h"
#include "engine/scene/game_object.h"

namespace engine {
namespace {
World* gCurrent = nullptr;
}

// Worlds nest like a stack: each remembers the one before it and restores it on destruction, so
// they must be destroyed in reverse order.
World::World() : previous_(gCurrent) { gCurrent = this; }

World::~World() {
  auto teardown = std::move(teardownHooks_);
  for (auto& fn : teardown) fn();
  // Tear down while still current, so destroy callbacks can reach the world.
  std::vector<Handle<GameObject>> roots;
  for (auto& r : roots_) roots.emplace_back(r.get());
  for (auto& h : roots)
    if (GameObject* r = h.Get()) Destroy(r);
  FreeDead();
  roots_.clear();
  gCurrent = previous_;
}

World& World::Current() {
  assert(gCurrent && "no engine::World exists");
  return *gCurrent;
}

World* World::CurrentOrNull() { return gCurrent; }

int World::AddHook(FramePhase phase, int order, std::function<void()> hook) {
  int id = nextHookId_++;
  hooks_.push_back(Hook{id, phase, order, std::move(hook)});
  // Stable, so hooks with equal phase and order run in the order they were added.
  std::stable_sort(hooks_.begin(), hooks_.end(), [](const Hook& a, const Hook& b) {
    return a.phase != b.phase ? a.phase < b.phase : a.order < b.order;
  });
  return id;
}

void World::RemoveHook(int id) {
  auto it = std::find_if(hooks_.begin(), hooks_.end(), [id](const Hook& h) { return h.id == id; });
  if (it != hooks_.end()) it->fn = nullptr;  // erased after the current pass
}

void World::RunHooks(FramePhase phase) {
  // Index loop: a hook may add hooks; removed ones are nulled and swept below.
  std::vector<int> ids;
  for (auto& h : hooks_)
    if (h.phase == phase) ids.push_back(h.id);
  for (int id : ids) {
    // Looked up again by id each time, since a hook that calls AddHook re-sorts the vector and
    // would invalidate an iterator.
    auto it = std::find_if(hooks_.begin(), hooks_.end(), [id](const Hook& h) { return h.id == id; });
    if (it != hooks_.end() && it->fn) {
      auto fn = it->fn;  // copy: the hook may remove itself
      fn();
    }
  }
  hooks_.erase(std::remove_if(hooks_.begin(), hooks_.end(), [](const Hook& h) { return !h.fn; }), hooks_.end());
}

void World::SetScreen(int width, int height, Rect safeArea) {
  screen_.width = width;
  screen_.height = height;
  screen_.safeArea = safeArea;
}

void World::SetApplicationFocus(bool focused) {
  if (focused_ == focused) return;
  focused_ = focused;
  CollectComponents(scratch_);
  // Copied because a callback may cause scratch_ to be filled again.
  auto list = scratch_;
  for (auto& h : list)
    if (Component* c = h.Get())
      if (c->IsActiveAndEnabled()) c->OnApplicationFocus(focused);
}

// Lists components depth first, parents before children and siblings in order; the reversed pushes
// make up for the stack popping the last entry first. An inactive or dead object hides its whole
// subtree. A component whose WantsUpdate is false gets none of the Start, Update, LateUpdate or
// focus calls made from this list.
void World::CollectComponents(std::vector<Handle<Component>>& out) const {
  out.clear();
  std::vector<const GameObject*> stack;
  for (auto it = roots_.rbegin(); it != roots_.rend(); ++it) stack.push_back(it->get());
  while (!stack.empty()) {
    const GameObject* o = stack.back();
    stack.pop_back();
    if (!o->IsAlive() || !o->ActiveInHierarchy()) continue;
    for (auto& c : o->Components())
      if (c->IsAlive() && c->WantsUpdate()) out.emplace_back(c.get());
    for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(it->get());
  }
}

void World::Step(float deltaSeconds) {
  if (deltaSeconds < 0) deltaSeconds = 0;
  time_.unscaledDeltaTime = deltaSeconds;
  time_.deltaTime = deltaSeconds * time_.timeScale;
  time_.unscaledTime += deltaSeconds;
  time_.time += time_.deltaTime;
  ++time_.frameCount;

  RunHooks(FramePhase::Input);

  // Timed destroys count game time.
  if (!delayedDestroys_.empty()) {
    // Moved out so that a DestroyLater made during Destroy lands in the fresh list and starts
    // counting next frame. With 0.05 left and steps of 0.02, an object goes on the third step; at
    // time scale 0 the count stands still.
    auto due = std::move(delayedDestroys_);
    delayedDestroys_.clear();
    for (auto& d : due) {
      d.remaining -= time_.deltaTime;
      if (d.remaining <= 0) {
        if (Object* o = d.object.Get()) Destroy(o);
      } else {
        delayedDestroys_.push_back(d);
      }
    }
  }

  CollectComponents(scratch_);
  // Fixed for the whole frame: a component created from here on waits for the next Step to get its
  // Start.
  std::vector<Handle<Component>> list = scratch_;
  for (auto& h : list) {
    Component* c = h.Get();
    if (c && !c->started_ && c->IsActiveAndEnabled()) {
      c->started_ = true;
      c->Start();
    }
  }
  // A separate pass, so the Start calls of this frame are finished before the first Update. One
  // enabled after the Start pass is skipped until a later Step starts it.
  for (auto& h : list) {
    Component* c = h.Get();
    if (c && c->started_ && c->IsActiveAndEnabled()) c->Update();
  }
  RunHooks(FramePhase::Update);
  for (auto& h : list) {
    Component* c = h.Get();
    if (c && c->started_ && c->IsActiveAndEnabled()) c->LateUpdate();
  }
  RunHooks(FramePhase::LateUpdate);
  RunHooks(FramePhase::Render);
  RunHooks(FramePhase::EndOfFrame);
  FreeDead();
}

void World::FreeDead() {
  // Freeing may run destructors that destroy more; loop until quiet.
  while (!deadObjects_.empty() || !deadComponents_.empty()) {
    auto objects = std::move(deadObjects_);
    auto components = std::move(deadComponents_);
    deadObjects_.clear();
    deadComponents_.clear();
    // Components go first, while an owner queued in the same round still exists.
    components.clear();
    objects.clear();
  }
}

void World::DestroySceneObjects() {
  std::vector<Handle<GameObject>> doomed;
  for (auto& r : roots_)
    if (!r->IsDontDestroyOnLoad()) doomed.emplace_back(r.get());
  for (auto& h : doomed)
    if (GameObject* r = h.Get()) Destroy(r);
}

// Hands ownership to the caller, who must adopt or queue the object, or it is freed with the
// pointer. Returns null and changes nothing when the object is not in its parent's list or among
// the roots.
std::unique_ptr<GameObject> World::Detach(GameObject* object) {
  auto& list = object->parent_ ? object->parent_->children_ : roots_;
  auto it = std::find_if(list.begin(), list.end(), [object](auto& p) { return p.get() == object; });
  if (it == list.end()) return nullptr;
  std::unique_ptr<GameObject> owned = std::move(*it);
  list.erase(it);
  object->parent_ = nullptr;
  return owned;
}

void World::Adopt(std::unique_ptr<GameObject> object, GameObject* parent, int index) {
  GameObject* raw = object.get();
  raw->parent_ = parent;
  auto& list = parent ? parent->children_ : roots_;
  // An index outside 0 to the list size appends.
  if (index < 0 || index > static_cast<int>(list.size())) list.push_back(std::move(object));
  else list.insert(list.begin() + index, std::move(object));
  // A root is kept across loads only when it is itself marked; children follow their root.
  (void)raw;
}

void World::QueueFree(std::unique_ptr<GameObject> object) { deadObjects_.push_back(std::move(object)); }
void World::QueueFree(std::unique_ptr<Component> component) { deadComponents_.push_back(std::move(component)); }

void World::DestroyLater(Handle<Object> object, float seconds) { delayedDestroys_.push_back({object, seconds}); }

// Brings a component's callbacks into line with its state. Awake needs only an active owner, so a
// disabled component still wakes, while OnEnable also needs enabled_. The flags keep Awake to one
// call and make OnEnable and OnDisable alternate.
void World::RefreshActivation(Component* c) {
  if (!c || !c->IsAlive() || c->destroying_) return;
  if (constructionDepth_ > 0) {
    pendingActivation_.emplace_back(c);
    return;
  }
  Handle<Component> h(c);
  GameObject* owner = c->owner_;
  if (owner->ActiveInHierarchy() && !c->awoken_) {
    c->awoken_ = true;
    c->Awake();
    // Awake may have destroyed the component.
    if (!h) return;
  }
  // Worked out after Awake, which may have changed the enabled or active state.
  bool want = owner->ActiveInHierarchy() && c->enabled_ && c->awoken_;
  if (want && !c->enableCalled_) {
    // Set before the callback, so a nested refresh from inside OnEnable does not call it again.
    c->enableCalled_ = true;
    c->OnEnable();
  } else if (!want && c->enableCalled_) {
    c->enableCalled_ = false;
    c->OnDisable();
  }
}

// Marks where this scope's objects begin. If 3 are already recorded, DestroyBuilt takes index 3
// onward and leaves the outer scope's objects alone.
World::ConstructionScope::ConstructionScope() : first_(World::Current().constructed_.size()) {
  ++World::Current().constructionDepth_;
}

void World::ConstructionScope::DestroyBuilt() {
  World& w = World::Current();
  // Parents come before their children, so most of these are gone with an earlier one.
  for (size_t i = first_; i < w.constructed_.size(); ++i)
    if (GameObject* object = w.constructed_[i].Get()) Destroy(object);
  // The minimum keeps resize from growing a list that is already shorter than first_.
  w.constructed_.resize(std::min(first_, w.constructed_.size()));
}

void World::NoteCreated(GameObject* object) {
  if (Constructing()) constructed_.emplace_back(object);
}

World::ConstructionScope::~ConstructionScope() {
  World& w = World::Current();
  // Only the outermost scope drains. The depth must reach 0 first, or RefreshActivation would put
  // each component back in the queue being drained.
  if (--w.constructionDepth_ > 0) return;
  w.constructed_.clear();
  // Drain: Awake may create components of its own, which land at the back.
  for (size_t i = 0; i < w.pendingActivation_.size(); ++i) {
    // Taken by value, since the vector may change during the call.
    Handle<Component> h = w.pendingActivation_[i];
    if (Component* c = h.Get()) w.RefreshActivation(c);
  }
  w.pendingActivation_.clear();
}

}  // namespace engine
