/*
 * Builds a board by simulating play with goods that have no type yet and recording a type for each
 * as it is cleared. Generate and GenerateRefresh retry whole attempts: Init resets the simulation,
 * GenerateNormalBoxCargos plays moves until enough goods are typed, and the result list is then
 * copied to the shelves. GenerateSingleBoxCargos must follow the shelf simulation, since it fits
 * its leftovers around the positions already taken. In board and result, ids from 0 to nBoxCount -
 * 1 are shelves and higher ones are single boxes.
 */
#include "game/level/board_generator.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "game/level/board_system.h"

namespace Tolvane::Game::BoardGenerator {
namespace {

bool Approximately(float a, float b) {
  const float scale = std::max(std::fabs(a), std::fabs(b));
  return std::fabs(b - a) < std::max(0.000001f * scale, std::numeric_limits<float>::denorm_min() * 8.0f);
}

}  // namespace

std::string Cargo::ToString() const {
  return "[" + std::to_string(id) + ", " + std::to_string(initBoxId) + ", " + std::to_string(initLayerId) +
         ", " + std::to_string(initIndex) + "]";
}

std::string BoxData::ToString() const {
  std::string text = "Box: " + std::to_string(id) + ", Layer:" + std::to_string(currentLayer);
  for (const Cargo& cargo : topLayer) text += "\n" + cargo.ToString();
  return text;
}

std::string Board::ToString() const {
  std::string text;
  for (const BoxData& box : boxDatas) text += box.ToString() + "\n";
  return text;
}

BoardGenerator::BoardGenerator(Models::LevelConfig config, std::vector<Models::BoxConfig> boxes,
                               const Systems::BoardSystem& boardSystem)
    : config(config), boxes(std::move(boxes)), boardSystem(boardSystem) {}

float BoardGenerator::GetMoveWeight(int layer) {
  return std::max(100.0f / std::pow(2.0f, static_cast<float>(layer)), 1.0f);
}

// Layers get thinner as the goods run out. With a total of 60, 30 left gives 3, 29 gives 2 and 5
// gives 1; the min stops a layer from taking more than is left, as with 1 left of 3.
int BoardGenerator::NewLayerSize(int left, int total) {
  const float x = static_cast<float>(left) / static_cast<float>(total);
  if (x < 0.1f) return 1;
  return std::min(left, x < 0.5f ? 2 : 3);
}

// With 6 triples, diff 0.5 gives 6 - 3 = 3 greedy clears, while diff 0.1 gives 6 - 1 = 5, as the
// deduction is never below 1.
int BoardGenerator::GreedyThreshold(int frontTriples, float diff) {
  return frontTriples - static_cast<int>(std::max(1.0f, diff * static_cast<float>(frontTriples)));
}

bool BoardGenerator::FromSameInitBoxAndLayer(const std::vector<Cargo>& cargoes) {
  for (const Cargo& cargo : cargoes)
    if (cargo.initBoxId != cargoes.front().initBoxId || cargo.initLayerId != cargoes.front().initLayerId)
      return false;
  return true;
}

bool BoardGenerator::Generate(std::vector<Models::NormalBoxData>& normalBoxes,
                              std::vector<Models::SingleBoxData>& singleBoxes) {
  normalBoxes.clear();
  singleBoxes.clear();
  // Shelves and single boxes each keep their configured order, so a shelf's id is its index in
  // normalBoxes and a single box's id is nBoxCount plus its index.
  for (const Models::BoxConfig& box : boxes) {
    auto data = box.ParseToBoxData();
    if (auto* single = std::get_if<Models::SingleBoxData>(&data))
      singleBoxes.push_back(std::move(*single));
    else
      normalBoxes.push_back(std::get<Models::NormalBoxData>(std::move(data)));
  }
  nBoxCount = static_cast<int>(normalBoxes.size());
  sBoxCount = static_cast<int>(singleBoxes.size());
  attemptCount_ = 0;

  // The first layer's empty cells are taken from a list of 3 entries per shelf.
  if (nBoxCount < 1 || config.firstLayerEmptyCount < 0 || config.firstLayerEmptyCount > 3 * nBoxCount) {
    engine::Log::Error("Generate failed: " + std::to_string(nBoxCount) + " shelves cannot hold " +
                       std::to_string(config.firstLayerEmptyCount) + " empty front cells");
    normalBoxes.clear();
    singleBoxes.clear();
    return false;
  }

  bool generated = false;
  while (!generated && attemptCount_ < MaxGenerateAttempts) {
    ++attemptCount_;
    Init();
    generated = GenerateBoard();
  }
  if (!generated) {
    engine::Log::Error("Generate failed after " + std::to_string(attemptCount_) + " tries");
    normalBoxes.clear();
    singleBoxes.clear();
    return false;
  }
  engine::Log::Info("Generate try count: " + std::to_string(attemptCount_));

  WriteResultToShelves(normalBoxes);
  for (const Cargo& cargo : result) {
    if (cargo.initBoxId >= nBoxCount)
      singleBoxes[static_cast<size_t>(cargo.initBoxId - nBoxCount)].InsertCargo(cargo.initLayerId, cargo.id);
  }
  for (Models::SingleBoxData& single : singleBoxes) single.initLayerCount = single.GetTotalCargoCount();
  return true;
}

// Writes each typed good to the cell it started in, not to where the simulation moved it. Cells
// without a result keep what parsing gave them.
void BoardGenerator::WriteResultToShelves(std::vector<Models::NormalBoxData>& normalBoxes) const {
  for (const Cargo& cargo : result) {
    if (cargo.initBoxId < nBoxCount)
      normalBoxes[static_cast<size_t>(cargo.initBoxId)].GetLayer(cargo.initLayerId)[static_cast<size_t>(
          cargo.initIndex)] = cargo.id;
  }
}

// Keeps the single boxes as they are and makes the new shelves supply whatever their types lack
// for full triples. Those goods are left out of the simulation and dropped into reserved front
// cells afterwards.
bool BoardGenerator::GenerateRefresh(const std::vector<Models::SingleBoxData>& currentSingleBoxData,
                                     std::vector<Models::NormalBoxData>& normalBoxDatas) {
  std::vector<std::pair<int, int>> counts;  // type, goods; in order of first appearance
  for (const Models::SingleBoxData& single : currentSingleBoxData) {
    for (int type : single.cargos) {
      if (type == Models::SingleBoxData::Empty) continue;
      auto it = std::find_if(counts.begin(), counts.end(), [type](const auto& c) { return c.first == type; });
      if (it == counts.end())
        counts.emplace_back(type, 1);
      else
        ++it->second;
    }
  }
  std::vector<std::pair<int, int>> needs;  // type, goods missing to complete its triples
  int sum = 0;
  for (const auto& [type, count] : counts) {
    if (count % 3 == 0) continue;
    needs.emplace_back(type, 3 - count % 3);
    sum += 3 - count % 3;
  }

  normalBoxDatas.clear();
  for (const Models::BoxConfig& box : boxes) {
    auto data = box.ParseToBoxData();
    if (auto* normal = std::get_if<Models::NormalBoxData>(&data)) normalBoxDatas.push_back(std::move(*normal));
  }
  nBoxCount = static_cast<int>(normalBoxDatas.size());
  sBoxCount = 0;
  // The missing goods are taken off the amount to simulate, rounded down to whole triples: 60
  // goods with a sum of 4 leave 60 - 4 + 1 = 57. The change goes into config because Init and
  // GenerateNewLayer read the count there.
  config.nCargoCount = config.nCargoCount - sum + sum % 3;
  // Extra front cells stay open for the missing goods, so firstLayerEmptyCount cells are still
  // free once those are filled in.
  const int emptyCount = sum + config.firstLayerEmptyCount;
  attemptCount_ = 0;

  if (nBoxCount < 1 || emptyCount < 0 || emptyCount > 3 * nBoxCount) {
    engine::Log::Error("GenerateRefresh failed: " + std::to_string(nBoxCount) + " shelves cannot hold " +
                       std::to_string(emptyCount) + " empty front cells");
    normalBoxDatas.clear();
    return false;
  }

  bool generated = false;
  while (!generated && attemptCount_ < MaxRefreshAttempts) {
    ++attemptCount_;
    Init();
    generated = GenerateNormalBoxCargos(emptyCount);
  }
  if (!generated) {
    engine::Log::Error("GenerateRefresh try count > 1000");
    normalBoxDatas.clear();
    return false;
  }

  WriteResultToShelves(normalBoxDatas);
  std::vector<std::pair<int, int>> emptyCells;  // shelf, cell
  for (int b = 0; b < nBoxCount; ++b) {
    Models::Layer& front = normalBoxDatas[static_cast<size_t>(b)].GetLayer(0);
    for (int c = 0; c < 3; ++c)
      if (front[static_cast<size_t>(c)] == -1) emptyCells.emplace_back(b, c);
  }
  for (const auto& [type, need] : needs) {
    for (int k = 0; k < need && !emptyCells.empty(); ++k) {
      const int pick = engine::Random::Range(0, static_cast<int>(emptyCells.size()));
      const auto [b, c] = emptyCells[static_cast<size_t>(pick)];
      emptyCells.erase(emptyCells.begin() + pick);
      normalBoxDatas[static_cast<size_t>(b)].GetLayer(0)[static_cast<size_t>(c)] = type;
    }
  }
  return true;
}

void BoardGenerator::Init() {
  sCargoLeft = config.sCargoCount;
  nCargoLeft = config.nCargoCount;
  board = Board();
  result.clear();
  resultIndex_.clear();
}

bool BoardGenerator::GenerateBoard() {
  if (!GenerateNormalBoxCargos(config.firstLayerEmptyCount)) return false;
  GenerateSingleBoxCargos();
  engine::Log::Info("货物总数：" + std::to_string(result.size()));
  return true;
}

// The list holds each shelf twice, shuffled, then each once more, so no shelf loses its last front
// good until all have lost two. With 4 shelves, the first 8 empties take two from each and only
// the ninth clears a shelf.
void BoardGenerator::InitNormalBoxesFirstLayer(int emptyCount) {
  std::vector<int> order;
  for (int id = 0; id < nBoxCount; ++id) {
    order.push_back(id);
    order.push_back(id);
    board.boxDatas.emplace_back(id);
    AddWhiteCargoToNormalBox(id, 0, 0);
    AddWhiteCargoToNormalBox(id, 0, 1);
    AddWhiteCargoToNormalBox(id, 0, 2);
  }
  const int length = static_cast<int>(order.size());
  for (int k = 0; k < length; ++k) {
    const int j = engine::Random::Range(0, length);
    std::swap(order[static_cast<size_t>(k)], order[static_cast<size_t>(j)]);
  }
  for (int id = 0; id < nBoxCount; ++id) order.push_back(id);
  for (int k = 0; k < emptyCount; ++k) {
    board.boxDatas[static_cast<size_t>(order[static_cast<size_t>(k)])].topLayer.pop_back();
    // The removed good goes back into the number still to be created, so it returns in a later
    // layer.
    ++nCargoLeft;
  }
}

bool BoardGenerator::GenerateNormalBoxCargos(int emptyCount) {
  InitNormalBoxesFirstLayer(emptyCount);
  const int t = (3 * nBoxCount - emptyCount) / 3;
  const int threshold = GreedyThreshold(t, config.diff);
  coloredCount = 0;
  for (int i = 0; i < MaxStepsPerAttempt; ++i) {
    if (static_cast<int>(result.size()) >= config.nCargoCount) return true;
    const std::vector<Move> moves = GetAllMoves();
    if (moves.empty()) return false;
    const std::vector<Cargo> left = GetAllCargos();
    // Three goods that began in one layer may not be cleared together, so the attempt is given up
    // when they are all that is on the shelves.
    if (left.size() == 3 && FromSameInitBoxAndLayer(left)) return false;
    // Greedy moves come first; the weighted random choice takes over after enough clears or past
    // step 1000, which also breaks up greedy play that goes round in circles.
    const Move move = (i > 1000 || coloredCount >= threshold) ? GetRandomMove(moves) : GetHighestWeightMove(moves);
    MoveCargo(move);
  }
  return false;
}

std::vector<Move> BoardGenerator::GetAllMoves() const {
  std::vector<Move> moves;
  for (int from = 0; from < nBoxCount; ++from) {
    const BoxData& source = board.boxDatas[static_cast<size_t>(from)];
    for (const Cargo& cargo : source.topLayer) {
      for (int to = 0; to < nBoxCount; ++to) {
        if (to == from) continue;
        const BoxData& target = board.boxDatas[static_cast<size_t>(to)];
        if (target.topLayer.size() > 2) continue;
        // With no more goods to create, moving a lone good to an empty shelf would only swap which
        // shelf is empty.
        if (target.topLayer.empty() && source.topLayer.size() == 1) continue;
        // Favours early layers on both sides: a good from layer 1 going to a shelf at layer 0
        // weighs 100 * 50 = 5000.
        moves.push_back({cargo, from, to, GetMoveWeight(target.currentLayer) * GetMoveWeight(cargo.initLayerId)});
      }
    }
  }
  return moves;
}

std::vector<Cargo> BoardGenerator::GetAllCargos() const {
  std::vector<Cargo> cargos;
  for (int b = 0; b < nBoxCount; ++b) {
    const auto& top = board.boxDatas[static_cast<size_t>(b)].topLayer;
    cargos.insert(cargos.end(), top.begin(), top.end());
  }
  return cargos;
}

Move BoardGenerator::GetHighestWeightMove(const std::vector<Move>& moves) const {
  // Weights are at least 1, so the first move replaces this 0 and the candidate list cannot stay
  // empty. The caller must pass at least one move.
  float best = 0.0f;
  std::vector<const Move*> candidates;
  for (const Move& move : moves) {
    if (Approximately(move.weight, best)) {
      candidates.push_back(&move);
    } else if (move.weight > best) {
      candidates.assign(1, &move);
      best = move.weight;
    }
  }
  return *candidates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
}

Move BoardGenerator::GetRandomMove(const std::vector<Move>& moves) const {
  float total = 0.0f;
  for (const Move& move : moves) total += move.weight;
  // Picks in proportion to weight: for weights 100 and 50, r = 120 passes the first sum of 100 and
  // stops at 150, the second move.
  const float r = engine::Random::Range(0.0f, total);
  float sum = 0.0f;
  for (const Move& move : moves) {
    sum += move.weight;
    if (sum >= r) return move;
  }
  return moves.back();
}

void BoardGenerator::MoveCargo(const Move& move) {
  BoxData& from = board.boxDatas[static_cast<size_t>(move.from)];
  BoxData& to = board.boxDatas[static_cast<size_t>(move.to)];
  const Position moved = move.cargo.GetInitPosition();
  // The move carries a copy of the good, so the real one is found by its start position, which is
  // unique.
  auto it = std::find_if(from.topLayer.begin(), from.topLayer.end(),
                         [&moved](const Cargo& c) { return c.GetInitPosition() == moved; });
  if (it == from.topLayer.end()) return;
  to.topLayer.push_back(*it);
  from.topLayer.erase(it);
  // A higher diff clears fewer full shelves; an uncleared one stays full until a good moves out.
  // The target is refilled before the source, so it draws first on the goods still to be created.
  if (to.topLayer.size() == 3 && engine::Random::Value() > config.diff) ColorBoxLayerAndGenerateNewLayer(to);
  if (from.topLayer.empty()) GenerateNewLayer(from);
}

void BoardGenerator::ColorBoxLayerAndGenerateNewLayer(BoxData& box) {
  // A layer as it was dealt must not become a ready-made triple, which would need no play.
  if (FromSameInitBoxAndLayer(box.topLayer)) return;
  const int type = GetRandomType();
  for (Cargo& cargo : box.topLayer) {
    cargo.id = type;
    AddResult(cargo);
  }
  box.topLayer.clear();
  GenerateNewLayer(box);
  ++coloredCount;
}

void BoardGenerator::GenerateNewLayer(BoxData& box) {
  // With nothing left to create, the shelf stays empty and its layer number does not advance.
  if (nCargoLeft == 0) return;
  ++box.currentLayer;
  const int count = NewLayerSize(nCargoLeft, config.nCargoCount);
  for (int index = 0; index < count; ++index) AddWhiteCargoToNormalBox(box.id, box.currentLayer, index);
}

void BoardGenerator::AddWhiteCargoToNormalBox(int boxId, int layerId, int index) {
  board.boxDatas[static_cast<size_t>(boxId)].topLayer.push_back({-1, boxId, layerId, index});
  --nCargoLeft;
}

int BoardGenerator::GetRandomType() {
  if (colors.empty()) colors = boardSystem.GetColors();
  if (colors.empty()) {
    // Without a type pool every good gets type 0: the board stays solvable.
    engine::Log::Error("BoardGenerator: the goods type pool is empty");
    return 0;
  }
  const int pick = engine::Random::Range(0, static_cast<int>(colors.size()));
  const int type = colors[static_cast<size_t>(pick)];
  colors.erase(colors.begin() + pick);
  return type;
}

void BoardGenerator::AddResult(const Cargo& cargo) {
  resultIndex_.emplace(cargo.GetInitPosition(), result.size());
  result.push_back(cargo);
}

bool BoardGenerator::InResult(const Position& position) const { return resultIndex_.count(position) != 0; }

// Deals one good per layer to the single boxes in turn, in threes of one type. When the count is
// not a multiple of 3, the rest of the last triple goes to the shelves: 10 goods need 4 draws, or
// 12 goods, so 2 are left over.
void BoardGenerator::GenerateSingleBoxCargos() {
  if (sBoxCount == 0) return;
  for (int i = 0; i < sBoxCount; ++i) board.boxDatas.emplace_back(nBoxCount + i);
  std::vector<int> stack;
  int k = 0;
  while (sCargoLeft > 0) {
    if (stack.empty()) {
      const int type = GetRandomType();
      stack.assign(3, type);
    }
    const int type = stack.back();
    stack.pop_back();
    BoxData& box = board.boxDatas[static_cast<size_t>(nBoxCount + k)];
    AddResult({type, box.id, box.currentLayer, 0});
    ++box.currentLayer;
    --sCargoLeft;
    k = (k + 1) % sBoxCount;
  }
  for (int type : stack) {
    const int s = engine::Random::Range(0, nBoxCount);
    Position position{s, board.boxDatas[static_cast<size_t>(s)].currentLayer, 0};
    // Starts at the shelf's current layer and steps past cells already used: after index 2 of
    // layer 5 comes index 0 of layer 6.
    while (InResult(position)) {
      if (++position.index > 2) {
        position.index = 0;
        ++position.layer;
      }
    }
    AddResult({type, position.box, position.layer, position.index});
  }
}

}  // namespace Tolvane::Game::BoardGenerator
