#pragma once
// Drop mode's counters under the columns: how many shelves each column still holds.
// Shown only on tall screens, where the columns leave room below them.

#include "engine/app/architecture.h"
#include "engine/app/subscription.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace engine {
class GameObject;
}

namespace Tolvane::Game {
struct OnBoardBuiltEvent;
struct RowChangeEvent;
}  // namespace Tolvane::Game

namespace Tolvane::Controllers {

class RowCount : public engine::Component, public engine::IController {
 public:
  // Screens at least this much taller than wide show the counters.
  static constexpr float MinRatio = 2.05f;
  // The counters stand this far below the columns' lowest shelf.
  static constexpr float BelowBottom = 1.3f;

  // One per column, each with a world text among its children.
  engine::Handle<engine::GameObject> row1, row2, row3;

  void OnBoardBuilt(const Game::OnBoardBuiltEvent& event);
  void OnRowChange(const Game::RowChangeEvent& event);
  engine::IArchitecture& GetArchitecture() const override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Subscription boardBuilt_;
  engine::Subscription rowChange_;
};

}  // namespace Tolvane::Controllers
