/*
 * Tints the image on its own object mid grey when it awakes, at full alpha.
 */
#include "game/level/blocker.h"

#include "engine/scene/game_object.h"
#include "engine/ui/image.h"

namespace Tolvane::Controllers {

void Blocker::Awake() {
  image = GetComponent<engine::Image>();
  if (engine::Image* plate = image.Get()) plate->SetColor(engine::Color(Grey, Grey, Grey, 1));
}

}  // namespace Tolvane::Controllers
