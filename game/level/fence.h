#pragma once
// The rail along the top of the floor, shown on boards where a box slides up or down.

#include "engine/app/architecture.h"
#include "engine/app/subscription.h"
#include "engine/scene/component.h"

namespace Tolvane::Game {
struct OnBoardBuiltEvent;
}

namespace Tolvane::Controllers {

class Fence : public engine::Component, public engine::IController {
 public:
  void OnBoardBuilt(const Game::OnBoardBuiltEvent& event);
  engine::IArchitecture& GetArchitecture() const override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Subscription boardBuilt_;
};

}  // namespace Tolvane::Controllers
