/*
 * Moves a sliding box by reading its transform, computing the next position and writing it back.
 * The arithmetic sits in the static Step, which needs no scene and keeps no state, so the box's
 * own position is the sole record of its progress.
 */
#include "game/level/box_basic_move_system.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "game/level/abstract_box_ctrl.h"

namespace Tolvane::Systems {

using engine::Vector3;
using Models::MoveType;

Vector3 BoxBasicMoveSystem::Step(Vector3 position, MoveType moveType, float dt) {
  const float step = MoveSpeed * dt;
  const float width = max.x - min.x;
  const float height = max.y - min.y;
  switch (moveType) {
    case MoveType::Left:
      position.x -= step;
      // Adding the full width keeps the overshoot instead of snapping to the edge: -4.9376 becomes
      // 4.9374. One wrap is enough as long as a step is shorter than the area.
      if (position.x < min.x) position.x += width;
      break;
    case MoveType::Right:
      position.x += step;
      if (position.x > max.x) position.x -= width;
      break;
    case MoveType::Up:
      position.y += step;
      if (position.y > max.y) position.y -= height;
      break;
    case MoveType::Down:
      position.y -= step;
      if (position.y < min.y) position.y += height;
      break;
    case MoveType::None:
      break;
  }
  return position;
}

void BoxBasicMoveSystem::OnMove(Game::AbstractBoxCtrl* box) {
  if (!box || box->MoveType == MoveType::None) return;
  engine::Transform* transform = box->GetTransform();
  transform->SetPosition(Step(transform->Position(), box->MoveType, engine::Time::DeltaTime()));
}

}  // namespace Tolvane::Systems
