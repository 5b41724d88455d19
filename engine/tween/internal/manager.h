#pragma once
// Owns every tween node, hands out handle slots and steps the top-level tweens from a
// world Update hook. One manager for the process; it hooks into the current world when
// the first tween appears and forgets every tween (without callbacks) when that world
// is torn down.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/internal/node.h"

namespace engine {
class World;
}

namespace engine::tween_internal {

// Hook order inside the Update phase: after task resumption.
inline constexpr int kTweenHookOrder = 100;
// Times this close to an end count as the end, so float frame steps land on it.
inline constexpr double kTimeEpsilon = 1e-5;

class Manager {
 public:
  static Manager& Get();

  template <class N>
  N* Create() {
    auto* node = new N();
    Register(node);
    return node;
  }

  // The node of a handle, or null when it is gone. Killed nodes resolve until swept.
  Node* Resolve(uint32_t slot, uint32_t serial) const {
    if (serial == 0 || slot >= slots_.size()) return nullptr;
    Node* n = slots_[slot].node;
    return n && n->serial == serial ? n : nullptr;
  }
  Node* ResolveLive(uint32_t slot, uint32_t serial) const {
    Node* n = Resolve(slot, serial);
    return n && !n->killed ? n : nullptr;
  }

  void Kill(Node* node, bool complete);
  void Complete(Node* node);
  // Puts `child` on `sequence`'s timeline at `at`; false (with a warning) when it can't.
  bool Nest(SequenceNode* sequence, Node* child, float at);

  int KillWhere(const std::function<bool(const Node&)>& match, bool complete);
  bool AnyTweening(const std::function<bool(const Node&)>& match) const;
  void KillAll(bool complete);
  void SetCapacity(int tweens, int sequences);
  int ActiveCount() const;

  // Called by the hook guard when the hooked world is destroyed.
  void OnWorldGone();

 private:
  Manager() = default;
  void Register(Node* node);
  void EnsureHooked();
  void Update(World& world);
  void Step(Node* node, double dt);
  void CompleteNow(Node* node, bool thenKill);
  void FinishComplete(Node* node, bool forceKill);
  void KillNow(Node* node);
  void KillQuietly(Node* node);
  void Sweep();
  void Free(Node* node);

  struct Slot {
    Node* node = nullptr;
  };
  std::vector<Slot> slots_;
  std::vector<uint32_t> freeSlots_;
  std::vector<Node*> active_;  // top-level nodes in creation order; killed and nested ones until swept
  uint32_t nextSerial_ = 1;
  int tweenCapacity_ = 200;
  int sequenceCapacity_ = 50;
  int liveTweeners_ = 0;
  int liveSequences_ = 0;
  std::weak_ptr<void> hookGuard_;
};

// Runs every end listener of the node and of the nodes nested in it, once.
void FireEndListeners(Node* node, bool nested);

}  // namespace engine::tween_internal
