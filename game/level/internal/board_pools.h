#pragma once
// The pooled scene objects of a board (shelves, single boxes, goods, padlocks and the
// special good's sparkle), taken from and returned to the shared pools.

#include "engine/app/architecture.h"
#include "game/foundation/pool.h"

namespace engine {
class GameObject;
}

namespace Tolvane::UI::UIComponent::Game {
class ADLocker;
}

namespace Tolvane::Game {
class NormalBoxCtrl;
class SingleBoxCtrl;
class CargoCtrl;
}  // namespace Tolvane::Game

namespace Tolvane::Game::BoardPools {

// Null when the pool cannot make one (its template is missing). Taken objects are not
// activated; returned ones are reset by their pool.
NormalBoxCtrl* TakeNormalBox(const engine::IArchitecture& arch);
void ReturnNormalBox(const engine::IArchitecture& arch, NormalBoxCtrl* box);
SingleBoxCtrl* TakeSingleBox(const engine::IArchitecture& arch);
void ReturnSingleBox(const engine::IArchitecture& arch, SingleBoxCtrl* box);
CargoCtrl* TakeCargo(const engine::IArchitecture& arch);
void ReturnCargo(const engine::IArchitecture& arch, CargoCtrl* cargo);
UI::UIComponent::Game::ADLocker* TakeLocker(const engine::IArchitecture& arch);
void ReturnLocker(const engine::IArchitecture& arch, UI::UIComponent::Game::ADLocker* locker);
engine::GameObject* TakeCargoBlink(const engine::IArchitecture& arch);
void ReturnCargoBlink(const engine::IArchitecture& arch, engine::GameObject* sparkle);
// The stars that fly to the star bar; null while there is no star pool.
Fennix::Pool::IPool<engine::GameObject*>* StarPool(const engine::IArchitecture& arch);

}  // namespace Tolvane::Game::BoardPools
