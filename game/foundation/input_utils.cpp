#include "game/foundation/input_utils.h"

#include "engine/scene/input.h"
#include "engine/ui/draw_list.h"

namespace Tolvane::Utility {

// Every canvas of this engine draws in screen space through the UI camera, so every UI
// hit counts; the board is hit-tested separately, by the world raycaster.
bool InputUtils::IsPointerOverUIObject() { return !engine::RaycastUI(engine::Input::PointerPosition()).empty(); }

}  // namespace Tolvane::Utility
