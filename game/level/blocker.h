#pragma once
// A grey plate of the play scene: tints its own image at creation.

#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace engine {
class Image;
}

namespace Tolvane::Controllers {

class Blocker : public engine::Component {
 public:
  static constexpr float Grey = 0.5f;

 protected:
  void Awake() override;

 private:
  engine::Handle<engine::Image> image;
};

}  // namespace Tolvane::Controllers
