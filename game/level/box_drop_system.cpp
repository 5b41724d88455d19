/*
 * Drop mode rebuilds a board as three columns of one-layer shelves, where emptying a shelf removes
 * it and lets those above fall. SetOn decides whether the mode applies, TryParseDropBoxLevel
 * rewrites the model's boxes, and the board-built event then fills the columns with views; they
 * have to run in that order. From then on each empty-shelf event takes a view out of its column,
 * starts the falls and announces the new column heights. Shelf records stay in the model after
 * removal, so the column lists, not the model, tell which shelves are still standing.
 */
#include "game/level/box_drop_system.h"

#include <algorithm>
#include <numeric>
#include <string>

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween.h"
#include "game/level/abstract_box_ctrl.h"
#include "game/level/board_model.h"
#include "game/level/board_system.h"
#include "game/level/game_model_helper.h"
#include "game/level/internal/level_services.h"
#include "game/level/level_events.h"
#include "game/level/normal_box_ctrl.h"

namespace Tolvane::Systems {

using engine::Handle;
using Models::NormalBoxData;

namespace {
constexpr float BoxZ = 0.1f;
// A fall starts this long after the shelf below left, and each next one 0.1 s later.
constexpr float FirstFallDelay = 0.3f;
constexpr float FallStagger = 0.1f;
constexpr float FallDuration = 0.2f;
}  // namespace

// Can be null, which is why the callers test the result before using it.
Models::BoardModel* BoxDropSystem::Board() const { return Game::LevelServices::BoardModelOf(GetArchitecture()); }

// The hooks capture this, so the board system must not call them after this object is gone. They
// read On at call time, so switching the mode needs no new wiring.
void BoxDropSystem::Init() {
  // The board answers the loss test and the camera through drop mode while it is on.
  if (auto* board = GetSystem<BoardSystem>()) {
    auto& hooks = board->GetHooks();
    hooks.isDropModeOn = [this] { return On.Value(); };
    hooks.getDropEmptyAndSpecialCount = [this] { return GetEmptyAndSpecialCount(); };
  }
  boardBuilt_ = RegisterEvent<Game::OnBoardBuiltEvent>([this](const Game::OnBoardBuiltEvent& e) { OnBoardBuilt(e); });
  boxEmpty_ =
      RegisterEvent<Game::OnNormalBoxEmptyEvent>([this](const Game::OnNormalBoxEmptyEvent& e) { OnNormalBoxTopEmpty(e); });
}

// Besides the listed levels, those from 30 on whose last digit is 0 or 1 qualify: 30, 31, 40 and
// 41 do, 32 does not.
bool BoxDropSystem::IsDropLevel(int level) {
  if (std::find(onLevels.begin(), onLevels.end(), level) != onLevels.end()) return true;
  return level >= 30 && level % 10 < 2;
}

void BoxDropSystem::SetOn(int level) { On.SetValue(IsDropLevel(level)); }

// Height of the lowest shelf for a screen's height-to-width ratio. The pieces meet at their
// borders, so the board does not jump between similar screens: 1.9 gives about -2.97, 2.0 gives
// -2.92 and 2.2 gives -2.32.
float BoxDropSystem::BottomY(float ratio) {
  if (ratio < 1.77777f) return -3.03f;
  if (ratio < 2.0f) return engine::Mathf::Lerp(-3.03f, -2.92f, (ratio - 1.77777f) / 0.22222f);
  return (ratio - 2.0f) * 3.0f - 2.92f;
}

// The middle column needs an x of exactly 0. Split copies initX unchanged, so a shelf lands in the
// same column again when the views are sorted in.
int BoxDropSystem::ColumnOf(float x) {
  if (x < 0) return 0;
  if (x == 0) return 1;
  return 2;
}

// Within a column, take a lower source with layers a0, a1 and an upper one with b0, an empty layer
// and b2. The new shelves from the bottom up are a0, b0, a1, b2, so the goods that were in front
// are the first within reach. The input is only read; pointers into it are used until the layers
// are copied out.
BoxDropSystem::SplitBoard BoxDropSystem::Split(const std::vector<NormalBoxData>& boxes, float bottomY) {
  // Source shelves by column, each column from its lowest shelf up.
  std::array<std::vector<const NormalBoxData*>, 3> sources;
  for (const NormalBoxData& box : boxes) sources[ColumnOf(box.initX)].push_back(&box);
  for (auto& list : sources)
    std::stable_sort(list.begin(), list.end(),
                     [](const NormalBoxData* a, const NormalBoxData* b) { return a->initY < b->initY; });

  SplitBoard out;
  for (int column = 0; column < 3; ++column) {
    const auto& list = sources[column];
    // Every source's front row from the lowest source up, then every second layer, ...
    struct Piece {
      int source;
      const Models::Layer* layer;
    };
    std::vector<std::vector<Piece>> groups;
    for (int j = 0; j < static_cast<int>(list.size()); ++j) {
      const auto& layers = list[j]->layers;
      if (groups.size() < layers.size()) groups.resize(layers.size());
      for (size_t k = 0; k < layers.size(); ++k) {
        // An empty layer would only make an empty shelf; a shelf whose front row is
        // empty still brings the goods behind it.
        if (Models::GameModelHelper::NormalLayerIsEmpty(layers[k])) continue;
        // The source number is the place in the sorted column, not the index in the model.
        groups[k].push_back({j, &layers[k]});
      }
    }
    // Ids run on through all three columns and equal the index in out.boxes, while places restart
    // at 0 in each column. If column 0 made four shelves, the first of column 1 has id 4 and place
    // 0.
    const int first = static_cast<int>(out.boxes.size());
    for (const auto& group : groups) {
      for (const Piece& piece : group) {
        const int id = static_cast<int>(out.boxes.size());
        const int place = id - first;
        NormalBoxData shelf;
        shelf.initX = list[piece.source]->initX;
        shelf.initY = bottomY + static_cast<float>(place) * RowStep;
        shelf.moveType = Models::MoveType::None;
        shelf.layers.push_back(*piece.layer);
        out.boxes.push_back(std::move(shelf));
        out.infos[id] = DropBoxInfo{piece.source, id, column};
      }
    }
  }
  return out;
}

void BoxDropSystem::TryParseDropBoxLevel() {
  Models::BoardModel* boardModel = Board();
  if (!On.Value() || !boardModel) return;
  // Split handles shelves only, so a board with single boxes switches the mode off and is played
  // as loaded.
  if (!boardModel->SingleBoxDatas.empty()) {
    On.SetValue(false);
    return;
  }
  const float width = static_cast<float>(engine::Screen::Width());
  const float ratio = width > 0 ? static_cast<float>(engine::Screen::Height()) / width : 0.0f;
  btmY = BottomY(ratio);
  // The split must be finished before the next line replaces the list it reads from.
  SplitBoard split = Split(boardModel->NormalBoxDatas, btmY);
  boardModel->NormalBoxDatas = std::move(split.boxes);
  dropBoxInfoMap = std::move(split.infos);
}

std::vector<Handle<Game::AbstractBoxCtrl>>* BoxDropSystem::Column(int column) {
  switch (column) {
    case 0:
      return &row1;
    case 1:
      return &row2;
    case 2:
      return &row3;
    default:
      return nullptr;
  }
}

const std::vector<Handle<Game::AbstractBoxCtrl>>* BoxDropSystem::Column(int column) const {
  return const_cast<BoxDropSystem*>(this)->Column(column);
}

// Counts the front cells of the lowest CountedPlaces shelves of each column that are free or
// special. It goes through the views because the model still holds the shelves already removed.
int BoxDropSystem::GetEmptyAndSpecialCount() const {
  const Models::BoardModel* boardModel = Board();
  if (!boardModel) return 0;
  int count = 0;
  for (int column = 0; column < 3; ++column) {
    const auto& views = *Column(column);
    const int places = std::min(static_cast<int>(views.size()), CountedPlaces);
    for (int p = 0; p < places; ++p) {
      const Game::AbstractBoxCtrl* view = views[p].Get();
      if (!view || view->id < 0 || view->id >= boardModel->NormalBoxCount()) continue;
      const NormalBoxData& record = boardModel->NormalBoxDatas[view->id];
      // A shelf without layers reads as an empty front row.
      const Models::Layer front = record.layers.empty() ? NormalBoxData::EmptyLayer() : record.layers[0];
      for (int cell : front)
        if (cell == -1 || cell == boardModel->SpecialTypeId) ++count;
    }
  }
  return count;
}

// The counterpart to the count above: the shelves from CountedPlaces upward, which are not yet in
// play. The list is empty while the mode is off.
std::vector<int> BoxDropSystem::GetExcludeBoxIds() const {
  std::vector<int> ids;
  if (!On.Value()) return ids;
  for (int column = 0; column < 3; ++column) {
    const auto& views = *Column(column);
    for (size_t p = CountedPlaces; p < views.size(); ++p)
      if (const Game::AbstractBoxCtrl* view = views[p].Get()) ids.push_back(view->id);
  }
  return ids;
}

void BoxDropSystem::OnBoardBuilt(const Game::OnBoardBuiltEvent& event) {
  // Columns of an earlier drop level would name views the pools have handed on since.
  row1.clear();
  row2.clear();
  row3.clear();
  const Models::BoardModel* boardModel = Board();
  if (!On.Value() || !boardModel) return;
  for (const auto& handle : event.normalBoxes) {
    Game::NormalBoxCtrl* view = handle.Get();
    if (!view || view->id < 0 || view->id >= boardModel->NormalBoxCount()) continue;
    // Views are appended in event order, so a column runs from the bottom up when the event lists
    // them in the order of the records Split made.
    Column(ColumnOf(boardModel->NormalBoxDatas[view->id].initX))->push_back(Handle<Game::AbstractBoxCtrl>(view));
  }
  SendRowChange();
}

// A repeated event for the same shelf does nothing, because its view is no longer found in the
// column.
void BoxDropSystem::OnNormalBoxTopEmpty(const Game::OnNormalBoxEmptyEvent& event) {
  if (!On.Value()) return;
  Game::NormalBoxCtrl* box = event.box.Get();
  if (!box) return;
  auto info = dropBoxInfoMap.find(box->id);
  if (info == dropBoxInfoMap.end()) return;
  auto* column = Column(info->second.column);
  if (!column) return;
  auto it = std::find_if(column->begin(), column->end(),
                         [box](const Handle<Game::AbstractBoxCtrl>& h) { return h.Get() == box; });
  if (it == column->end()) return;
  // The place has to be taken before the erase, which invalidates the iterator. Afterwards the
  // same index names the shelf that stood above, and that is where UpdateRow starts.
  const int place = static_cast<int>(it - column->begin());
  column->erase(it);
  box->GetGameObject()->SetActive(false);
  if (box->Locked()) box->Unlock();
  UpdateRow(info->second.column, place);
  SendRowChange();
}

void BoxDropSystem::UpdateRow(int column, int place) {
  auto* views = Column(column);
  if (!views || place >= static_cast<int>(views->size()) || place > CountedPlaces) return;
  // Starts one stagger early because the loop adds it first, so the falls begin after 0.3, 0.4,
  // 0.5 seconds and so on.
  float delay = FirstFallDelay - FallStagger;
  // The bound includes the place just above the counted ones, so the next shelf moves up close in
  // time. Shelves higher still are left alone until they come within this range.
  for (int p = place; p < static_cast<int>(views->size()) && p <= CountedPlaces; ++p) {
    delay += FallStagger;
    Game::AbstractBoxCtrl* view = (*views)[p].Get();
    if (!view) continue;
    engine::Transform* transform = view->GetTransform();
    const std::string id = "drop_box_" + std::to_string(view->GetGameObject()->GetInstanceID());
    const float x = transform->Position().x;
    // A shelf still falling from an earlier gap goes on from where it is.
    if (engine::Tweens::IsTweening(id))
      engine::Tweens::Kill(id);
    else
      transform->SetPosition({x, btmY + static_cast<float>(p + 1) * RowStep, BoxZ});
    engine::Tweens::Move(transform, {x, btmY + static_cast<float>(p) * RowStep, BoxZ}, FallDuration)
        .SetDelay(delay)
        .SetId(id);
  }
}

// Sent after the columns have changed, so listeners get the current heights, including zeros for a
// board without drop columns.
void BoxDropSystem::SendRowChange() {
  SendEvent(Game::RowChangeEvent{btmY, static_cast<int>(row1.size()), static_cast<int>(row2.size()),
                                 static_cast<int>(row3.size())});
}

}  // namespace Tolvane::Systems
