#pragma once
// Types the goods of a level by playing it forward with untyped goods: whenever three
// meet in one shelf they may be given one type and vanish, and the shelf brings a new
// layer forward. Each type is written back where its good started, so the recorded
// play is a solution of the board it produces.

#include <compare>
#include <map>
#include <string>
#include <vector>

#include "game/level/box_config.h"
#include "game/level/box_data.h"
#include "game/level/level_config.h"

namespace Tolvane::Systems {
class BoardSystem;
}

namespace Tolvane::Game::BoardGenerator {

struct Position {
  int box = 0;
  int layer = 0;
  int index = 0;
  auto operator<=>(const Position&) const = default;
};

struct Cargo {
  int id = -1;
  int initBoxId = 0;
  int initLayerId = 0;
  int initIndex = 0;

  Position GetInitPosition() const { return {initBoxId, initLayerId, initIndex}; }
  std::string ToString() const;
};

struct Move {
  Cargo cargo;
  int from = 0;
  int to = 0;
  float weight = 0.0f;
};

// The simulation's own box state, not the model's record.
class BoxData {
 public:
  explicit BoxData(int id) : id(id) {}

  int id;
  std::vector<Cargo> topLayer;
  int currentLayer = 0;

  std::string ToString() const;
};

class Board {
 public:
  std::vector<BoxData> boxDatas;
  std::string ToString() const;
};

class BoardGenerator {
 public:
  // Far above what any shipped level needs (see the level data test); reaching it
  // means the row and layout cannot be generated.
  static constexpr int MaxGenerateAttempts = 5000;
  static constexpr int MaxRefreshAttempts = 1001;
  // An attempt that has not finished after this many moves is given up.
  static constexpr int MaxStepsPerAttempt = 100000;

  BoardGenerator(Models::LevelConfig config, std::vector<Models::BoxConfig> boxes,
                 const Systems::BoardSystem& boardSystem);

  // Builds both lists for a level load. False, with an error logged, when the input
  // cannot be generated; the lists are then left empty.
  bool Generate(std::vector<Models::NormalBoxData>& normalBoxes,
                std::vector<Models::SingleBoxData>& singleBoxes);
  // New shelves around the goods still in the single boxes (the shuffle).
  bool GenerateRefresh(const std::vector<Models::SingleBoxData>& currentSingleBoxData,
                       std::vector<Models::NormalBoxData>& normalBoxDatas);

  // Attempts made by the last Generate or GenerateRefresh.
  int AttemptCount() const { return attemptCount_; }

  // Weight of a move by layer: 100, 50, 25, ... and 1 from layer 7 on.
  static float GetMoveWeight(int layer);
  // Goods in a new layer with `left` of `total` still to create.
  static int NewLayerSize(int left, int total);
  static bool FromSameInitBoxAndLayer(const std::vector<Cargo>& cargoes);
  // Triples made greedily before moves turn random: t front-row triples less a diff
  // share of them, at least one.
  static int GreedyThreshold(int frontTriples, float diff);

 private:
  void Init();
  bool GenerateBoard();
  bool GenerateNormalBoxCargos(int emptyCount);
  void InitNormalBoxesFirstLayer(int emptyCount);
  void GenerateSingleBoxCargos();
  std::vector<Move> GetAllMoves() const;
  std::vector<Cargo> GetAllCargos() const;
  Move GetHighestWeightMove(const std::vector<Move>& moves) const;
  Move GetRandomMove(const std::vector<Move>& moves) const;
  void MoveCargo(const Move& move);
  void ColorBoxLayerAndGenerateNewLayer(BoxData& box);
  void GenerateNewLayer(BoxData& box);
  void AddWhiteCargoToNormalBox(int boxId, int layerId, int index);
  int GetRandomType();
  void AddResult(const Cargo& cargo);
  bool InResult(const Position& position) const;
  void WriteResultToShelves(std::vector<Models::NormalBoxData>& normalBoxes) const;

  Models::LevelConfig config;
  std::vector<Models::BoxConfig> boxes;
  const Systems::BoardSystem& boardSystem;

  Board board;
  int nBoxCount = 0;
  int sBoxCount = 0;
  int nCargoLeft = 0;
  int sCargoLeft = 0;
  // Typed goods in the order they were typed, and where each one sits in that list.
  std::vector<Cargo> result;
  std::map<Position, size_t> resultIndex_;
  int coloredCount = 0;
  std::vector<int> colors;
  int attemptCount_ = 0;
};

}  // namespace Tolvane::Game::BoardGenerator
