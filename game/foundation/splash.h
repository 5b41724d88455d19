#pragma once
// The boot object: brings the app up in a fixed order at start-up and hands over to the
// launcher panel.

#include "engine/app/architecture.h"
#include "engine/scene/component.h"
#include "engine/tasks/tasks.h"

namespace Tolvane::Controllers {

class Splash : public engine::Component, public engine::IController {
 public:
  // Set on the scene object: the consent step runs in its debug form and the debug
  // overlay is shown.
  bool debugMode = false;

  engine::IArchitecture& GetArchitecture() const override;
  // True once the boot routine has run to its end.
  bool Booted() const { return booted_; }

 protected:
  void Start() override;

 private:
  engine::Task<void> Boot();
  void InitUmp();

  bool booted_ = false;
};

}  // namespace Tolvane::Controllers
