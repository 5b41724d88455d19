/*
 * Owns the tween nodes and drives them from one hook in the world's Update phase. Register gives a
 * node a slot and a serial and lists it in active_; each frame Update steps the root nodes, while
 * a nested node is left to its sequence. Killing only marks a node and fires its callbacks; the
 * memory is released later by Sweep, or by OnWorldGone, so a node stays readable while its own
 * callbacks kill it. User callbacks can kill the node or destroy its target, which is why both are
 * tested again after such calls.
 */
#include "engine/tween/internal/manager.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "engine/base/log.h"
#include "engine/scene/world.h"

namespace engine::tween_internal {
namespace {

// Lives in the world's hook; its death means the world is gone.
struct HookGuard {
  explicit HookGuard(Manager* m) : manager(m) {}
  HookGuard(const HookGuard&) = delete;
  HookGuard& operator=(const HookGuard&) = delete;
  ~HookGuard() { manager->OnWorldGone(); }
  Manager* manager;
};

// Serials are unique for the whole process, so a handle never resolves into a later tween.
uint32_t gSerial = 0;

}  // namespace

// The list is moved out before it runs, so each listener fires once and one added meanwhile lands
// in the fresh list. With nested set, the steps of a sequence are told too, at every depth.
void FireEndListeners(Node* node, bool nested) {
  if (!node->endListeners.empty()) {
    auto listeners = std::move(node->endListeners);
    node->endListeners.clear();
    for (auto& l : listeners) l();
  }
  if (nested && node->isSequence) {
    auto* seq = static_cast<SequenceNode*>(node);
    // Walks by index and reads the size each time, so the loop holds no iterator into entries
    // while listeners run. Entries without a node are skipped.
    for (size_t i = 0; i < seq->entries.size(); ++i)
      if (Node* child = seq->entries[i].node) FireEndListeners(child, true);
  }
}

Manager& Manager::Get() {
  // Never destroyed: a world torn down during static destruction still reaches it.
  static Manager* manager = new Manager();
  return *manager;
}

void Manager::Register(Node* node) {
  uint32_t slot;
  if (!freeSlots_.empty()) {
    slot = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    slot = uint32_t(slots_.size());
    slots_.push_back({});
  }
  // Serial 0 is skipped when the counter wraps, so no node ever carries it.
  if (++gSerial == 0) gSerial = 1;
  node->slot = slot;
  node->serial = gSerial;
  slots_[slot].node = node;
  active_.push_back(node);

  if (node->isSequence) {
    if (++liveSequences_ > sequenceCapacity_) {
      // Doubling keeps the warning rare: with a capacity of 4, the fifth live sequence gives
      // max(8, 5) = 8.
      sequenceCapacity_ = std::max(sequenceCapacity_ * 2, liveSequences_);
      Log::Warning("Tween capacity exceeded: " + std::to_string(liveSequences_) + " sequences live; growing to " +
                   std::to_string(sequenceCapacity_));
      SetCapacity(tweenCapacity_, sequenceCapacity_);
    }
  } else if (++liveTweeners_ > tweenCapacity_) {
    tweenCapacity_ = std::max(tweenCapacity_ * 2, liveTweeners_);
    Log::Warning("Tween capacity exceeded: " + std::to_string(liveTweeners_) + " tweens live; growing to " +
                 std::to_string(tweenCapacity_));
    SetCapacity(tweenCapacity_, sequenceCapacity_);
  }
  EnsureHooked();
}

// Without a world the tween stays listed but is not stepped; a later Register tries again once
// there is one.
void Manager::EnsureHooked() {
  if (!hookGuard_.expired()) return;
  World* world = World::CurrentOrNull();
  if (!world) return;
  auto guard = std::make_shared<HookGuard>(this);
  hookGuard_ = guard;
  // The hook's lambda holds the only lasting strong reference to the guard, so the guard dies with
  // the hook. hookGuard_ just observes it.
  world->AddHook(FramePhase::Update, kTweenHookOrder, [guard, world] { guard->manager->Update(*world); });
}

void Manager::OnWorldGone() {
  // The world's objects are gone: drop every tween without calling into them.
  // Nested nodes still listed here die with their sequence, so pick the roots first.
  std::vector<Node*> roots;
  for (Node* n : active_)
    if (!n->parent) roots.push_back(n);
  // Cleared before anything is freed, because destructors of callbacks run in Free and must not
  // find dead nodes in the list.
  active_.clear();
  for (Node* n : roots) Free(n);
  hookGuard_.reset();
}

// Capacity is a reservation and a warning threshold, not a limit. Lowering it frees no memory,
// since reserve never shrinks.
void Manager::SetCapacity(int tweens, int sequences) {
  tweenCapacity_ = std::max(tweens, 1);
  sequenceCapacity_ = std::max(sequences, 1);
  size_t total = size_t(tweenCapacity_) + size_t(sequenceCapacity_);
  slots_.reserve(total);
  freeSlots_.reserve(total);
  active_.reserve(total);
}

// Counts roots only, including completed ones that were kept; AnyTweening leaves those out.
int Manager::ActiveCount() const {
  int count = 0;
  for (Node* n : active_)
    if (!n->killed && !n->parent) ++count;
  return count;
}

void Manager::Update(World& world) {
  const double scaled = world.Time().deltaTime;
  const double unscaled = world.Time().unscaledDeltaTime;
  // Tweens made while this runs wait for the next frame.
  const size_t count = active_.size();
  // Indexes rather than iterators, because a callback that starts a tween may reallocate active_.
  // Nothing is removed before Sweep, so the positions hold for the whole pass.
  for (size_t i = 0; i < count; ++i) {
    Node* node = active_[i];
    if (node->killed || node->parent) continue;
    try {
      Step(node, node->unscaled ? unscaled : scaled);
    } catch (const std::exception& e) {
      Log::Error(std::string("Tween callback failed: ") + e.what());
      // The exception skipped the normal reset. The failing tween is killed without its onKill,
      // and the others still get their step.
      node->busy = false;
      KillQuietly(node);
    } catch (...) {
      Log::Error("Tween callback failed");
      node->busy = false;
      KillQuietly(node);
    }
  }
  Sweep();
}

void Manager::Step(Node* node, double dt) {
  if (!node->playing || node->complete) return;
  if (node->TargetDead()) {
    KillQuietly(node);
    return;
  }
  // Set even while the delay still runs, so Nest refuses a tween from its first step on.
  node->stepped = true;
  node->busy = true;
  if (!node->startedUp) {
    node->delayElapsed += dt;
    if (node->delayElapsed < node->delay) {
      node->busy = false;
      return;
    }
    // Time beyond the delay counts as play time: with a delay of 0.5, 0.4 already waited and a
    // step of 0.3, the tween starts 0.2 in.
    dt = node->delayElapsed - node->delay;
    node->EnsureStarted();
    if (node->killed || node->TargetDead()) {
      node->busy = false;
      KillQuietly(node);
      return;
    }
  }
  node->elapsed += dt;
  const double full = node->FullDuration();
  // Summed frame times can end a hair short of the duration; the tolerance avoids an extra frame,
  // and elapsed is then set to the exact end.
  const bool done = node->elapsed >= full - kTimeEpsilon;
  if (done) node->elapsed = full;
  node->GoTo(node->elapsed, true);
  if (!node->killed && !node->TargetDead() && node->onUpdate) node->onUpdate();
  node->busy = false;
  if (node->killed) return;
  if (node->TargetDead()) {
    KillQuietly(node);
    return;
  }
  // A completion requested by a callback during this step was only noted, and is carried out now
  // that busy is off.
  if (node->pendingComplete) {
    node->pendingComplete = false;
    CompleteNow(node, node->pendingKill);
  } else if (done) {
    FinishComplete(node, false);
  }
}

// Nested nodes are ignored here and in Kill, as their sequence controls them.
void Manager::Complete(Node* node) {
  if (!node || node->killed || node->parent) return;
  CompleteNow(node, false);
}

void Manager::Kill(Node* node, bool complete) {
  if (!node || node->killed || node->parent) return;
  if (complete) CompleteNow(node, true);
  else KillNow(node);
}

void Manager::CompleteNow(Node* node, bool thenKill) {
  if (node->busy) {
    // Asked from inside its own step: finish once the step returns.
    node->pendingComplete = true;
    // Once one request asks for the kill, a later plain Complete cannot take it back.
    node->pendingKill = node->pendingKill || thenKill;
    return;
  }
  // A completed tween that was kept does not fire onComplete again; it can only be killed.
  if (node->complete) {
    if (thenKill) KillNow(node);
    return;
  }
  if (node->TargetDead()) {
    KillQuietly(node);
    return;
  }
  node->busy = true;
  // Starts a tween that is still in its delay, so completing it skips the rest of the wait.
  node->EnsureStarted();
  if (node->killed || node->TargetDead()) {
    node->busy = false;
    KillQuietly(node);
    return;
  }
  double end = node->FullDuration();
  if (node->Endless()) {
    // An endless loop ends its current loop.
    double d = node->LoopDuration();
    // With loops of 2 and 5 elapsed, ceil(2.5) = 3 gives an end of 6. The minimum of 1 makes a
    // tween that has not moved play one whole loop, and the tolerance keeps one standing on a loop
    // boundary from running another.
    end = d > 0 ? std::max(1.0, std::ceil(node->elapsed / d - kTimeEpsilon)) * d : 0;
  }
  node->elapsed = end;
  node->GoTo(end, true);
  if (!node->killed && !node->TargetDead() && node->onUpdate) node->onUpdate();
  node->busy = false;
  if (node->killed) return;
  if (node->TargetDead()) {
    KillQuietly(node);
    return;
  }
  node->pendingComplete = false;
  FinishComplete(node, thenKill || node->pendingKill);
}

void Manager::FinishComplete(Node* node, bool forceKill) {
  node->complete = true;
  if (node->onComplete) {
    // Calls a copy, so the running function survives if the callback replaces onComplete on the
    // node.
    auto callback = node->onComplete;
    callback();
  }
  if (node->killed) return;
  // A tween without autoKill stays listed as complete and is no longer stepped, so its end
  // listeners are told now rather than at a kill.
  if (node->autoKill || forceKill) KillNow(node);
  else FireEndListeners(node, true);
}

void Manager::KillNow(Node* node) {
  if (node->killed) return;
  if (node->TargetDead()) {
    // Its callbacks may reach into the dead object.
    KillQuietly(node);
    return;
  }
  // Marked before onKill runs, so a Kill from inside that callback returns at once. For a sequence
  // only its own onKill is called; its steps just get their end listeners.
  node->killed = true;
  auto callback = std::move(node->onKill);
  node->onKill = nullptr;
  if (callback) callback();
  FireEndListeners(node, true);
}

// Drops onKill uncalled but still fires the end listeners, so whoever waits for the end hears of
// it.
void Manager::KillQuietly(Node* node) {
  if (node->killed) return;
  node->killed = true;
  node->onKill = nullptr;
  FireEndListeners(node, true);
}

int Manager::KillWhere(const std::function<bool(const Node&)>& match, bool complete) {
  // Collect first: killing runs callbacks that may start or kill other tweens.
  std::vector<std::pair<uint32_t, uint32_t>> doomed;
  for (Node* n : active_)
    if (!n->killed && !n->parent && match(*n)) doomed.emplace_back(n->slot, n->serial);
  int killed = 0;
  for (auto [slot, serial] : doomed) {
    if (Node* n = ResolveLive(slot, serial)) {
      Kill(n, complete);
      ++killed;
    }
  }
  return killed;
}

bool Manager::AnyTweening(const std::function<bool(const Node&)>& match) const {
  for (Node* n : active_)
    if (!n->killed && !n->parent && !n->complete && match(*n)) return true;
  return false;
}

void Manager::KillAll(bool complete) {
  KillWhere([](const Node&) { return true; }, complete);
}

bool Manager::Nest(SequenceNode* sequence, Node* child, float at) {
  const char* problem = nullptr;
  if (child == sequence) problem = "a sequence cannot contain itself";
  else if (child->killed) problem = "the tween is dead";
  else if (child->parent) problem = "the tween is already in a sequence";
  else if (child->stepped || child->startedUp) problem = "the tween has already started";
  // Climbs from the sequence to its root: if A contains B, adding A to B would close a loop.
  for (Node* p = sequence->parent; !problem && p; p = p->parent)
    if (p == child) problem = "a sequence cannot contain its own parent";
  if (problem) {
    Log::Warning(std::string("Sequence: cannot add a tween: ") + problem);
    return false;
  }
  // Must come before NestedDuration() is read below, which then describes a single play.
  if (child->Endless()) {
    Log::Warning("Sequence: an endless loop inside a sequence plays once");
    child->loops = 1;
  }
  // From here on Update, Kill and Complete pass the child over, and the next Sweep takes it off
  // active_.
  child->parent = sequence;
  // The child's delay becomes part of its place on the timeline. With at = -1 and a delay of 0.5
  // it starts at 0.5, and a nested duration of 2 extends the sequence to at least 2.5.
  float start = std::max(0.0f, at) + std::max(0.0f, child->delay);
  sequence->entries.push_back({start, child, nullptr});
  sequence->duration = std::max(sequence->duration, start + child->NestedDuration());
  return true;
}

void Manager::Sweep() {
  // Free only after the pass: a killed sequence frees its steps, and a step created before
  // its sequence may still stand later in the list.
  std::vector<Node*> killed;
  // Compacts the list in place and keeps the order of the survivors.
  size_t keep = 0;
  for (size_t i = 0; i < active_.size(); ++i) {
    Node* n = active_[i];
    if (n->parent) continue;  // owned by its sequence now
    if (n->killed) {
      killed.push_back(n);
      continue;
    }
    active_[keep++] = n;
  }
  // Shrunk before the first Free, so active_ no longer holds the doomed nodes when their
  // destructors run.
  active_.resize(keep);
  for (Node* n : killed) Free(n);
}

// Takes a root together with the children it collects. The node must already be off active_, since
// this does not touch that list.
void Manager::Free(Node* node) {
  std::vector<Node*> doomed{node};
  node->CollectChildren(doomed);
  for (Node* n : doomed) {
    slots_[n->slot].node = nullptr;
    freeSlots_.push_back(n->slot);
    if (n->isSequence) --liveSequences_;
    else --liveTweeners_;
  }
  // Deleting runs the callbacks' destructors; the slots are already released.
  for (Node* n : doomed) delete n;
}

}  // namespace engine::tween_internal
