#pragma once
// Drop mode: on some normal levels the shelves are taken apart layer by layer and stacked
// into three columns of one-layer shelves. Only the six lowest shelves of each column
// count for the loss test and the props; when a shelf runs out of goods it leaves its
// column and the shelves above it fall into place.

#include <array>
#include <map>
#include <vector>

#include "engine/app/architecture.h"
#include "engine/app/bindable_property.h"
#include "engine/app/subscription.h"
#include "engine/scene/object.h"
#include "game/level/box_data.h"

namespace Tolvane::Models {
class BoardModel;
}

namespace Tolvane::Game {
class AbstractBoxCtrl;
struct OnBoardBuiltEvent;
struct OnNormalBoxEmptyEvent;
}  // namespace Tolvane::Game

namespace Tolvane::Systems {

class BoxDropSystem : public engine::ISystem {
 public:
  // Where a split shelf came from and where it went.
  struct DropBoxInfo {
    int sourceIndex = 0;  // its source shelf's place in the column's sorted source list
    int id = 0;           // its own id (index in the board's shelf list)
    int column = 0;       // 0 left, 1 middle, 2 right
  };

  // What splitting a board gives: the new shelf list and the record of each split shelf.
  struct SplitBoard {
    std::vector<Models::NormalBoxData> boxes;
    std::map<int, DropBoxInfo> infos;
  };

  static constexpr std::array<int, 5> onLevels{11, 12, 13, 19, 20};
  // Height of one place in a column.
  static constexpr float RowStep = 1.365f;
  // Places 0 to CountedPlaces - 1 of each column take part in the loss test and the props.
  static constexpr int CountedPlaces = 6;

  // Drop mode for the level on the board.
  engine::BindableProperty<bool> On{false};
  // World y of the lowest shelf of every column.
  float btmY = 0;
  // Shelf views of the left, middle and right column, lowest first.
  std::vector<engine::Handle<Game::AbstractBoxCtrl>> row1, row2, row3;
  std::map<int, DropBoxInfo> dropBoxInfoMap;

  void Init() override;

  // Decides drop mode at the start of a normal level (the level before looping).
  void SetOn(int level);
  static bool IsDropLevel(int level);
  // Rearranges the board's shelves into columns when drop mode is on; a board with a
  // single box turns drop mode off.
  void TryParseDropBoxLevel();
  // Front-row cells of the counted places that are empty or hold the special good.
  int GetEmptyAndSpecialCount() const;
  // Ids of the shelves above the counted places, left column first.
  std::vector<int> GetExcludeBoxIds() const;

  void OnBoardBuilt(const Game::OnBoardBuiltEvent& event);
  void OnNormalBoxTopEmpty(const Game::OnNormalBoxEmptyEvent& event);

  // btmY for a screen of height / width `ratio`.
  static float BottomY(float ratio);
  // Column of a shelf standing at x: 0 left, 1 middle (exactly 0), 2 right.
  static int ColumnOf(float x);
  // The column layout of `boxes` with its lowest shelf at `bottomY`. Layers that hold no
  // goods are left out; every other layer becomes a shelf of its own.
  static SplitBoard Split(const std::vector<Models::NormalBoxData>& boxes, float bottomY);

 private:
  std::vector<engine::Handle<Game::AbstractBoxCtrl>>* Column(int column);
  const std::vector<engine::Handle<Game::AbstractBoxCtrl>>* Column(int column) const;
  void UpdateRow(int column, int place);
  void SendRowChange();

  Models::BoardModel* Board() const;

  engine::Subscription boardBuilt_;
  engine::Subscription boxEmpty_;
};

}  // namespace Tolvane::Systems
