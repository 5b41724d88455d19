#pragma once
// A piece of the drop-mode scenery, shown after every board build exactly while drop
// mode is on.

#include <optional>

#include "engine/app/architecture.h"
#include "engine/app/subscription.h"
#include "engine/scene/component.h"

namespace Tolvane::Game {
struct OnBoardBuiltEvent;
}

namespace Tolvane::Controllers {

class DropBoxFence : public engine::Component, public engine::IController {
 public:
  // When set, the object stands this far above the columns' lowest shelf (their base
  // height depends on the screen's aspect).
  std::optional<float> bottomOffset;

  void OnBoardBuilt(const Game::OnBoardBuiltEvent& event);
  engine::IArchitecture& GetArchitecture() const override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Subscription boardBuilt_;
};

}  // namespace Tolvane::Controllers
