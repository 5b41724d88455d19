/*
 * Shows or hides its object at each board build by the state of drop mode, and sets its height
 * first when an offset is given.
 */
#include "game/level/drop_box_fence.h"

#include "engine/scene/game_object.h"
#include "game/level/box_drop_system.h"
#include "game/level/internal/level_services.h"
#include "game/level/level_events.h"

namespace Tolvane::Controllers {

engine::IArchitecture& DropBoxFence::GetArchitecture() const { return Game::LevelServices::ViewArchitecture(); }

void DropBoxFence::Awake() {
  // The handler captures this, so OnDestroy has to end the subscription.
  boardBuilt_ = RegisterEvent<Game::OnBoardBuiltEvent>([this](const Game::OnBoardBuiltEvent& e) { OnBoardBuilt(e); });
}

void DropBoxFence::OnDestroy() { boardBuilt_.UnRegister(); }

void DropBoxFence::OnBoardBuilt(const Game::OnBoardBuiltEvent&) {
  auto* drop = GetSystem<Systems::BoxDropSystem>();
  const bool on = drop && drop->On.Value();
  if (on && bottomOffset) {
    engine::Transform* t = GetTransform();
    engine::Vector3 p = t->Position();
    // Set from btmY afresh, so repeated builds don't add up: btmY -3 and offset 0.5 give -2.5.
    t->SetPosition({p.x, drop->btmY + *bottomOffset, p.z});
  }
  GetGameObject()->SetActive(on);
}

}  // namespace Tolvane::Controllers
