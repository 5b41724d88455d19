/*
 * Keeps three counters in step with the board: a newly built board decides whether they are
 * visible at all, and each row change moves the group and rewrites the numbers. Both handlers run
 * from subscriptions taken in Awake and given up in OnDestroy, because their callbacks capture
 * this component.
 */
#include "game/level/row_count.h"

#include <string>

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/world/world_text.h"
#include "game/level/box_drop_system.h"
#include "game/level/internal/level_services.h"
#include "game/level/level_events.h"

namespace Tolvane::Controllers {

engine::IArchitecture& RowCount::GetArchitecture() const { return Game::LevelServices::ViewArchitecture(); }

void RowCount::Awake() {
  rowChange_ = RegisterEvent<Game::RowChangeEvent>([this](const Game::RowChangeEvent& e) { OnRowChange(e); });
  boardBuilt_ = RegisterEvent<Game::OnBoardBuiltEvent>([this](const Game::OnBoardBuiltEvent& e) { OnBoardBuilt(e); });
}

void RowCount::OnDestroy() {
  rowChange_.UnRegister();
  boardBuilt_.UnRegister();
}

void RowCount::OnBoardBuilt(const Game::OnBoardBuiltEvent&) {
  auto* drop = GetSystem<Systems::BoxDropSystem>();
  const float width = static_cast<float>(engine::Screen::Width());
  // A 1080 by 2400 screen gives 2.22 and passes MinRatio, while 1080 by 1920 gives 1.78 and hides
  // the counters. A width of zero counts as ratio 0, which avoids the division and hides them too.
  const float ratio = width > 0 ? static_cast<float>(engine::Screen::Height()) / width : 0.0f;
  GetGameObject()->SetActive(drop && drop->On.Value() && ratio >= MinRatio);
}

void RowCount::OnRowChange(const Game::RowChangeEvent& event) {
  engine::Transform* t = GetTransform();
  engine::Vector3 p = t->LocalPosition();
  // Only y follows the event: a btmY of -3 puts the group at local y -4.3.
  t->SetLocalPosition({p.x, event.btmY - BelowBottom, p.z});
  auto show = [](const engine::Handle<engine::GameObject>& row, int count) {
    engine::GameObject* object = row.Get();
    if (!object) return;
    object->SetActive(count > 0);
    if (auto* text = object->GetComponentInChildren<engine::WorldText>(true)) text->SetText(std::to_string(count));
  };
  show(row1, event.row1);
  show(row2, event.row2);
  show(row3, event.row3);
}

}  // namespace Tolvane::Controllers
