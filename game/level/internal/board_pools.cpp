/*
 * Takes a board's objects from the pools of the PublicPool system and hands them back. The typed
 * functions pass a pointer to one pool member into Take or Give, which look the system up on every
 * call, so nothing is cached here. With no system or no pool a take yields null, while a return
 * destroys the object; either way the caller must drop its pointer after a return.
 */
#include "game/level/internal/board_pools.h"

#include "game/level/public_pool.h"

namespace Tolvane::Game::BoardPools {

namespace {

// The pool is named by a pointer to member, so T is deduced from it and a box cannot be drawn from
// the cargo pool.
template <class T>
T* Take(const engine::IArchitecture& arch, std::unique_ptr<Systems::PublicPool::Pool<T>> Systems::PublicPool::*pool) {
  auto* pools = arch.GetSystem<Systems::PublicPool>();
  if (!pools || !(pools->*pool)) return nullptr;
  return (pools->*pool)->Allocate();
}

template <class T>
void Give(const engine::IArchitecture& arch, std::unique_ptr<Systems::PublicPool::Pool<T>> Systems::PublicPool::*pool,
          T* item) {
  // Returning null is a no-op, so callers may pass on the result of a failed take.
  if (!item) return;
  auto* pools = arch.GetSystem<Systems::PublicPool>();
  if (pools && pools->*pool) {
    (pools->*pool)->Recycle(item);
  } else {
    // Without its pool an object has nowhere to wait: it goes.
    engine::Destroy(item->GetGameObject());
  }
}

}  // namespace

NormalBoxCtrl* TakeNormalBox(const engine::IArchitecture& arch) { return Take(arch, &Systems::PublicPool::BoxPool); }
void ReturnNormalBox(const engine::IArchitecture& arch, NormalBoxCtrl* box) {
  Give(arch, &Systems::PublicPool::BoxPool, box);
}

SingleBoxCtrl* TakeSingleBox(const engine::IArchitecture& arch) {
  return Take(arch, &Systems::PublicPool::SingleBoxPool);
}
void ReturnSingleBox(const engine::IArchitecture& arch, SingleBoxCtrl* box) {
  Give(arch, &Systems::PublicPool::SingleBoxPool, box);
}

CargoCtrl* TakeCargo(const engine::IArchitecture& arch) { return Take(arch, &Systems::PublicPool::CargoPool); }
void ReturnCargo(const engine::IArchitecture& arch, CargoCtrl* cargo) {
  Give(arch, &Systems::PublicPool::CargoPool, cargo);
}

UI::UIComponent::Game::ADLocker* TakeLocker(const engine::IArchitecture& arch) {
  return Take(arch, &Systems::PublicPool::ADLockerPool);
}
void ReturnLocker(const engine::IArchitecture& arch, UI::UIComponent::Game::ADLocker* locker) {
  Give(arch, &Systems::PublicPool::ADLockerPool, locker);
}

// The sparkle is a bare GameObject without a controller, so Give, which calls GetGameObject() on
// its item, does not fit it.
engine::GameObject* TakeCargoBlink(const engine::IArchitecture& arch) {
  auto* pools = arch.GetSystem<Systems::PublicPool>();
  return pools && pools->SpecialCargoPsPool ? pools->SpecialCargoPsPool->Allocate() : nullptr;
}
void ReturnCargoBlink(const engine::IArchitecture& arch, engine::GameObject* sparkle) {
  if (!sparkle) return;
  auto* pools = arch.GetSystem<Systems::PublicPool>();
  if (pools && pools->SpecialCargoPsPool) {
    pools->SpecialCargoPsPool->Recycle(sparkle);
  } else {
    engine::Destroy(sparkle);
  }
}

// Lends the pool itself, not an object: PublicPool keeps ownership, so the caller must not delete
// it.
Fennix::Pool::IPool<engine::GameObject*>* StarPool(const engine::IArchitecture& arch) {
  auto* pools = arch.GetSystem<Systems::PublicPool>();
  return pools ? pools->StarPool.get() : nullptr;
}

}  // namespace Tolvane::Game::BoardPools
