#pragma once
// Covers its parent with a splash picture's aspect: stretched over the parent, then
// inset (negatively) so the picture keeps its proportions and fills the screen.

#include "engine/scene/component.h"
#include "engine/scene/math.h"

namespace Fennix::UIComponents {

class RectFitSplash final : public engine::Component {
 public:
  engine::Vector2 splashImageSize{1080, 1920};

 protected:
  void Awake() override;
};

}  // namespace Fennix::UIComponents
