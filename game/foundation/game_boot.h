#pragma once
// What the game binary calls: register the game's templates and scenes, then build the
// boot scene, whose one object runs the start-up routine.

namespace engine {
class GameObject;
}

namespace Tolvane {

void RegisterGameContent();
// The boot scene's object with its boot component.
engine::GameObject* StartBoot(bool debugMode);

}  // namespace Tolvane
