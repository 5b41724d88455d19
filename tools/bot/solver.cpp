/*
 * Looks for a line of moves that clears a board of shelves and single boxes, and for the shortest
 * line that loses it. The solver keeps the fixed layout once, in layers_ and queues_, and copies a
 * small state that holds only what changes. Moves builds candidates with Apply, rates them with
 * Evaluate and sorts them; Solve runs several greedy passes over them and falls back on a
 * depth-first search. Referee plays the same kind of moves on the game's own box data, and the
 * search for a losing line runs on it rather than on the solver.
 */
#include "tools/bot/solver.h"

#include <algorithm>
#include <random>
#include <stdexcept>

#include "game/level/game_model_helper.h"

namespace Tolvane::Bot {

using Models::BoxType;
using Models::GameModelHelper;
using Models::Layer;

std::string SolverMove::ToString() const {
  if (kind == Kind::TapSpecial) return "tap shelf " + std::to_string(from) + " cell " + std::to_string(cell);
  return std::string(fromType == BoxType::Single ? "single " : "shelf ") + std::to_string(from) +
         (fromType == BoxType::Single ? "" : " cell " + std::to_string(cell)) + " -> shelf " + std::to_string(to);
}

Solver::Solver(const std::vector<Models::NormalBoxData>& shelves, const std::vector<Models::SingleBoxData>& singles,
               int specialTypeId, SolverOptions options)
    : special_(specialTypeId), options_(std::move(options)) {
  // Checked before anything is stored, because the loops below fill the arrays of start_ by count
  // with no check of their own.
  if (shelves.size() > MaxShelves || singles.size() > MaxSingles || options_.lockedShelves.size() > MaxLocks)
    throw std::length_error("board too large for the solver");
  for (const auto& shelf : shelves) {
    layers_.push_back(shelf.layers);
    // next is the index of the layer that follows the front one, so it starts at 1. A shelf
    // without layers starts with three free cells.
    Shelf s{{-1, -1, -1}, 1};
    if (!shelf.layers.empty())
      for (int c = 0; c < 3; ++c) s.front[c] = static_cast<int16_t>(shelf.layers[0][static_cast<size_t>(c)]);
    start_.shelves[start_.shelfCount++] = s;
    start_.goods += shelf.CargoCount();
  }
  for (const auto& single : singles) {
    queues_.push_back(single.cargos);
    start_.heads[start_.singleCount++] = 0;
    // A queue ends at its first empty entry: the box shows nothing after it.
    for (int cargo : single.cargos) {
      if (cargo == -1) break;
      ++start_.goods;
    }
  }
  for (size_t i = 0; i < options_.lockedShelves.size(); ++i)
    start_.locks[start_.lockCount++] = static_cast<int16_t>(options_.lockSteps);
}

// Returns -1 both past the end of the queue and at an empty entry. Apply refuses to take -1 and so
// never moves the head past it: with {4, -1, 6} the box is finished after the 4, which agrees with
// the one good the constructor counts for it.
int Solver::SingleHead(const State& state, int box) const {
  const auto& queue = queues_[static_cast<size_t>(box)];
  const int head = state.heads[static_cast<size_t>(box)];
  return head < static_cast<int>(queue.size()) ? queue[static_cast<size_t>(head)] : -1;
}

// Entry i of lockedShelves goes with locks[i], the matches still needed to open that shelf; at 0
// it is open for good.
bool Solver::Locked(const State& state, int shelf) const {
  for (int i = 0; i < state.lockCount; ++i)
    if (options_.lockedShelves[static_cast<size_t>(i)] == shelf && state.locks[i] > 0) return true;
  return false;
}

// Takes a matched row away and brings the next one forward. Vanish and Advance call each other, so
// one move can set off a chain on a shelf; each round adds to matches, which Apply turns into lock
// steps at the end.
void Solver::Vanish(State& state, int shelf, int& matches) const {
  Shelf& s = state.shelves[static_cast<size_t>(shelf)];
  s.front[0] = s.front[1] = s.front[2] = -1;
  state.goods -= 3;
  ++matches;
  Advance(state, shelf, matches);
}

// The front row must be empty on entry, since it is overwritten. Empty layers are skipped, and if
// none with goods is left the front stays empty. next only grows, which ends any chain with
// Vanish.
void Solver::Advance(State& state, int shelf, int& matches) const {
  Shelf& s = state.shelves[static_cast<size_t>(shelf)];
  const auto& layers = layers_[static_cast<size_t>(shelf)];
  while (s.next < static_cast<int>(layers.size())) {
    const Layer& layer = layers[static_cast<size_t>(s.next)];
    ++s.next;
    if (GameModelHelper::NormalLayerIsEmpty(layer)) continue;
    for (int c = 0; c < 3; ++c) s.front[c] = static_cast<int16_t>(layer[static_cast<size_t>(c)]);
    if (GameModelHelper::NormalLayerCanVanish(layer)) Vanish(state, shelf, matches);
    return;
  }
}

// Makes one move in place or returns false. The refusals come before the first write, so a refused
// move leaves the state as it was. An emptied source row is replaced by its next layer before the
// good lands, the order Referee::Play keeps too.
bool Solver::Apply(State& state, const SolverMove& move) const {
  int matches = 0;
  if (move.kind == SolverMove::Kind::TapSpecial) {
    Shelf& s = state.shelves[static_cast<size_t>(move.from)];
    if (Locked(state, move.from) || s.front[move.cell] != special_) return false;
    s.front[move.cell] = -1;
    --state.goods;
    if (s.front[0] == -1 && s.front[1] == -1 && s.front[2] == -1) Advance(state, move.from, matches);
  } else {
    if (Locked(state, move.to)) return false;
    if (move.fromType == BoxType::Normal && (move.from == move.to || Locked(state, move.from))) return false;
    Shelf& target = state.shelves[static_cast<size_t>(move.to)];
    int free = -1;
    for (int c = 0; c < 3 && free < 0; ++c)
      if (target.front[c] == -1) free = c;
    if (free < 0) return false;
    int good = -1;
    if (move.fromType == BoxType::Single) {
      good = SingleHead(state, move.from);
      if (good == -1) return false;
      ++state.heads[static_cast<size_t>(move.from)];
    } else {
      Shelf& source = state.shelves[static_cast<size_t>(move.from)];
      good = source.front[move.cell];
      if (good == -1 || good == special_) return false;
      source.front[move.cell] = -1;
      if (source.front[0] == -1 && source.front[1] == -1 && source.front[2] == -1)
        Advance(state, move.from, matches);
    }
    target.front[free] = static_cast<int16_t>(good);
    if (target.front[0] == good && target.front[1] == good && target.front[2] == good)
      Vanish(state, move.to, matches);
  }
  // Each match takes one step off the first lock still closed. With two locks of 3 steps, four
  // matches leave 0 and 2. This comes after the move, so a shelf it opens can be used from the
  // next move on.
  for (; matches > 0; --matches) {
    for (int i = 0; i < state.lockCount; ++i) {
      if (state.locks[i] > 0) {
        --state.locks[i];
        break;
      }
    }
  }
  return true;
}

// Full rows alone do not lose: a special good can be tapped away, so one in a front row keeps the
// board alive just as a free cell does.
bool Solver::Lost(const State& state) const {
  if (state.goods <= 0) return false;
  for (int i = 0; i < state.shelfCount; ++i)
    for (int16_t cell : state.shelves[i].front)
      if (cell == -1 || cell == special_) return false;
  return true;
}

uint64_t Solver::Hash(const State& state) const {
  uint64_t h = 1469598103934665603ull;
  auto mix = [&h](uint64_t v) {
    h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    h *= 1099511628211ull;
  };
  for (int i = 0; i < state.shelfCount; ++i) {
    const Shelf& s = state.shelves[i];
    int16_t f[3] = {s.front[0], s.front[1], s.front[2]};
    std::sort(f, f + 3);  // cells of a row are interchangeable for the rules
    // The cast to uint16_t keeps -1 within its 16 bits; widened directly it would set all the bits
    // above. The rows {7, -1, 3} and {3, 7, -1} both sort to {-1, 3, 7} and hash alike when next
    // is the same.
    mix(static_cast<uint64_t>(static_cast<uint16_t>(f[0])) | static_cast<uint64_t>(static_cast<uint16_t>(f[1])) << 16 |
        static_cast<uint64_t>(static_cast<uint16_t>(f[2])) << 32 | static_cast<uint64_t>(s.next) << 48);
  }
  for (int i = 0; i < state.singleCount; ++i) mix(static_cast<uint64_t>(state.heads[i]));
  for (int i = 0; i < state.lockCount; ++i) mix(static_cast<uint64_t>(state.locks[i]) + 7);
  return h;
}

// Clears a row that stands in front of hidden layers, each good to the best free cell
// elsewhere, so that the next layer comes forward in one step of the search.
void Solver::AddDig(const State& state, int shelf, std::vector<Candidate>& out) const {
  if (Locked(state, shelf) || !HasNext(state, shelf)) return;
  Candidate candidate{{}, 0, 0, state};
  State& next = candidate.next;
  const int16_t* front = next.shelves[shelf].front;
  int goods = 0;
  for (int c = 0; c < 3; ++c) {
    if (front[c] == special_) return;  // tapping comes first
    if (front[c] != -1) ++goods;
  }
  if (goods < 2) return;  // a single move covers it
  for (int c = 0; c < 3; ++c) {
    const int good = next.shelves[shelf].front[c];
    if (good == -1) continue;
    int best = -1, bestRank = -1;
    for (int t = 0; t < next.shelfCount; ++t) {
      // Locks and cells are read from next, not state, because an earlier move of this dig may
      // have filled a cell or opened a lock.
      if (t == shelf || Locked(next, t)) continue;
      int free = 0, same = 0, others = 0;
      for (int16_t cell : next.shelves[t].front) {
        if (cell == -1)
          ++free;
        else if (cell == good)
          ++same;
        else
          ++others;
      }
      if (free == 0) continue;
      // Rank 6 completes three of a type, 5 makes a pair, 3 takes a bare row and 1 mixes with
      // other types; a shelf with nothing behind gets 1 more. So a bare row with nothing behind
      // (4) loses to a pair in front of hidden layers (5). On a tie the lower shelf index stays.
      int rank = 0;
      if (others == 0) rank = same == 2 ? 6 : same == 1 ? 5 : 3;
      else rank = 1;
      if (!HasNext(next, t)) rank += 1;  // park where nothing waits behind
      if (rank > bestRank) {
        bestRank = rank;
        best = t;
      }
    }
    if (best < 0) return;
    const SolverMove move{SolverMove::Kind::Drag, BoxType::Normal, shelf, c, best};
    if (!Apply(next, move) || Lost(next)) return;
    candidate.moves[candidate.count++] = move;
    // With a row {5, 7, -1} the second move empties it and Advance refills the cells; going on to
    // cell 2 could then carry off a good of the new row.
    if (next.shelves[shelf].next != state.shelves[shelf].next) break;  // the row came forward already
  }
  candidate.score = Evaluate(next) - candidate.count;
  out.push_back(candidate);
}

// Empty layers do not count, since Advance skips them: a shelf whose remaining layers are all
// empty has nothing behind it.
bool Solver::HasNext(const State& state, int shelf) const {
  const auto& layers = layers_[static_cast<size_t>(shelf)];
  for (int l = state.shelves[shelf].next; l < static_cast<int>(layers.size()); ++l)
    if (!GameModelHelper::NormalLayerIsEmpty(layers[static_cast<size_t>(l)])) return true;
  return false;
}

// Higher is better: goods gone first, then rows that are building one type, room to
// work, and types whose goods all show.
int Solver::Evaluate(const State& state) const {
  // Counts the goods of each type within reach, in front rows and at the heads of single boxes.
  // Types from 128 up are not counted and so miss the bonuses built on this.
  int visible[128] = {};
  for (int i = 0; i < state.shelfCount; ++i)
    for (int16_t cell : state.shelves[i].front)
      if (cell >= 0 && cell < 128) ++visible[cell];
  for (int b = 0; b < state.singleCount; ++b) {
    const int head = SingleHead(state, b);
    if (head >= 0 && head < 128) ++visible[head];
  }
  int score = -1000 * state.goods;
  int free = 0;
  int shown = 0;
  for (int i = 0; i < state.shelfCount; ++i) {
    const Shelf& s = state.shelves[i];
    int goods = 0, first = -1, distinct = 0;
    bool special = false;
    int types[3] = {-1, -1, -1};
    for (int16_t cell : s.front) {
      if (cell == -1) {
        ++free;
        continue;
      }
      if (cell == special_) {
        special = true;
        continue;
      }
      ++goods;
      if (first < 0) first = cell;
      bool seen = false;
      for (int k = 0; k < distinct; ++k) seen = seen || types[k] == cell;
      if (!seen) types[distinct++] = cell;
    }
    if (special) score += 20;  // a tap away from a free cell
    shown += goods + (special ? 1 : 0);
    // Goods standing in front of hidden layers are in the way of what comes next.
    if (goods > 0 && HasNext(state, i)) score -= 6 * goods;
    if (goods == 0) {
      score += HasNext(state, i) ? 15 : 35;
    } else if (distinct == 1) {
      // A pair is worth 60, or 100 when a third of its type shows. A row {5, 5, -1} with nothing
      // behind it and another 5 in sight earns 100, plus 20 for the free cell and 15 for the type:
      // 135 in all.
      if (goods == 2) score += 60 + (first < 128 && visible[first] >= 3 ? 40 : 0);
      if (goods == 1) score += 5;
    } else {
      score -= 30 * (distinct - 1);
    }
  }
  score += 20 * free;
  for (int b = 0; b < state.singleCount; ++b)
    if (SingleHead(state, b) != -1) ++shown;
  score -= 10 * (state.goods - shown);  // still hidden
  for (int t = 0; t < 128; ++t)
    if (visible[t] >= 3) score += 15;
  return score;
}

std::vector<Solver::Candidate> Solver::Moves(const State& state) const {
  std::vector<Candidate> moves;
  const int shelves = state.shelfCount;
  auto add = [this, &state, &moves](const SolverMove& move) {
    Candidate candidate{{move}, 1, 0, state};
    if (!Apply(candidate.next, move) || Lost(candidate.next)) return;
    candidate.score = Evaluate(candidate.next);
    moves.push_back(candidate);
  };
  for (int f = 0; f < shelves; ++f) AddDig(state, f, moves);

  for (int f = 0; f < shelves; ++f) {
    if (Locked(state, f)) continue;
    for (int c = 0; c < 3; ++c)
      if (state.shelves[f].front[c] == special_) add({SolverMove::Kind::TapSpecial, BoxType::Normal, f, c, 0});
  }

  struct Source {
    BoxType type;
    int box;
    int cell;
    int good;
    int same;    // other goods of its type in its row
    int others;  // goods of other types in its row
    bool restPure;  // the goods it leaves behind are of one type
  };
  std::vector<Source> sources;
  for (int f = 0; f < shelves; ++f) {
    if (Locked(state, f)) continue;
    const Shelf& s = state.shelves[f];
    for (int c = 0; c < 3; ++c) {
      const int good = s.front[c];
      if (good == -1 || good == special_) continue;
      bool duplicate = false;  // an equal good earlier in the row moves the same way
      for (int k = 0; k < c; ++k) duplicate = duplicate || s.front[k] == good;
      if (duplicate) continue;
      int same = 0, others = 0, rest = -1;
      bool restPure = true;
      for (int k = 0; k < 3; ++k) {
        if (k == c || s.front[k] == -1) continue;
        if (rest >= 0 && s.front[k] != rest) restPure = false;
        rest = s.front[k];
        if (s.front[k] == good)
          ++same;
        else
          ++others;
      }
      // restPure is false when nothing stays behind or when only special goods do. Taking the 4
      // out of {4, 7, 7} sets it, and so does taking it out of {4, 7, -1}, where a single 7 stays.
      sources.push_back({BoxType::Normal, f, c, good, same, others, restPure && rest >= 0 && rest != special_});
    }
  }
  for (int b = 0; b < state.singleCount; ++b) {
    const int good = SingleHead(state, b);
    if (good != -1) sources.push_back({BoxType::Single, b, 0, good, 0, 0, false});
  }

  for (const Source& src : sources) {
    bool bareTargetTried = false;
    const bool emptiesSource = src.type == BoxType::Normal && src.same == 0 && src.others == 0;
    for (int t = 0; t < shelves; ++t) {
      if (src.type == BoxType::Normal && t == src.box) continue;
      if (Locked(state, t)) continue;
      const Shelf& target = state.shelves[t];
      int free = 0, same = 0, others = 0;
      for (int16_t cell : target.front) {
        if (cell == -1)
          ++free;
        else if (cell == src.good)
          ++same;
        else
          ++others;
      }
      if (free == 0) continue;
      if (same + others == 0 && !HasNext(state, t)) {
        // Bare rows with nothing behind are interchangeable.
        if (bareTargetTried) continue;
        bareTargetTried = true;
      }
      // Parking among other goods only pays when it reveals a layer, unloads a single
      // box or leaves a pair behind.
      const bool digs = src.type == BoxType::Normal && HasNext(state, src.box);
      // From {4, 4, 7} with nothing behind, the 7 may be parked among other types, as it leaves
      // the pair, while a 4 may go only to a row that is bare or holds nothing but 4s.
      if (others > 0 && !emptiesSource && !digs && src.type == BoxType::Normal && !(src.same == 0 && src.restPure))
        continue;
      // A pair with nothing behind it is never split towards a row holding fewer of its type.
      if (src.type == BoxType::Normal && !digs && src.same > 0 && src.others == 0 && same < 2) continue;
      add({SolverMove::Kind::Drag, src.type, src.box, src.cell, t});
    }
  }
  // The sort is stable, so equal scores keep the order in which they were added: digs, then taps,
  // then drags.
  std::stable_sort(moves.begin(), moves.end(), [](const Candidate& a, const Candidate& b) { return a.score > b.score; });
  return moves;
}

bool Solver::Search(const State& start, std::vector<SolverMove>& line, int maxDepth) {
  // Depth first without recursion: one frame per move on the current line.
  struct Frame {
    State state;
    std::vector<Candidate> moves;
    size_t next = 0;
  };
  std::vector<Frame> stack;
  std::vector<int> lengths;  // moves each frame added to the line
  stack.push_back({start, Moves(start), 0});
  while (!stack.empty()) {
    Frame& frame = stack.back();
    if (frame.state.goods <= 0) return true;
    if (frame.next >= frame.moves.size() || static_cast<int>(stack.size()) > maxDepth) {
      // line and lengths follow the stack: each frame but the first has an entry in lengths, the
      // number of moves it put at the end of line. Leaving a frame takes off just those, up to
      // three for a dig.
      stack.pop_back();
      if (!lengths.empty()) {
        line.resize(line.size() - static_cast<size_t>(lengths.back()));
        lengths.pop_back();
      }
      continue;
    }
    const Candidate& candidate = frame.moves[frame.next++];
    // frame and candidate point into the stack, which the push_back below may reallocate. So next
    // is a copy, and neither reference is used after the push.
    State next = candidate.next;
    if (!visited_.insert(Hash(next)).second) continue;
    // nodes_ still holds the count from the greedy passes, so they use up part of the same limit.
    // Stopping here leaves a partial line, which Solve clears.
    if (++nodes_ > options_.nodeLimit) return false;
    lengths.push_back(candidate.count);
    line.insert(line.end(), candidate.moves, candidate.moves + candidate.count);
    if (next.goods <= 0) return true;
    std::vector<Candidate> moves = Moves(next);
    stack.push_back({std::move(next), std::move(moves), 0});
  }
  return false;
}

bool Solver::Greedy(std::vector<SolverMove>& line, bool wholeCandidates, uint32_t noise) {
  // The best candidate each time: only its first move (re-planned after each move) or
  // all of its moves.
  State state = start_;
  // Boards met in this pass, the start among them. Without it, moves that undo each other could
  // alternate until the move cap.
  std::unordered_set<uint64_t> seen{Hash(state)};
  const int maxMoves = 4 * start_.goods + 40;
  std::mt19937 random(noise);
  while (state.goods > 0 && static_cast<int>(line.size()) < maxMoves) {
    bool moved = false;
    std::vector<Candidate> moves = Moves(state);
    // Adds -20 to 20 to each score, so two candidates more than 40 apart keep their order. The
    // noise number is the seed and the output of mt19937 is fixed by the standard, so the same
    // board and options give the same line again.
    if (noise != 0) {
      // Restarts shake the order of candidates that score alike.
      for (Candidate& candidate : moves) candidate.score += static_cast<int>(random() % 41) - 20;
      std::stable_sort(moves.begin(), moves.end(),
                       [](const Candidate& a, const Candidate& b) { return a.score > b.score; });
    }
    for (const Candidate& candidate : moves) {
      State next = state;
      if (wholeCandidates) {
        next = candidate.next;
      } else if (!Apply(next, candidate.moves[0]) || Lost(next)) {
        continue;
      }
      if (!seen.insert(Hash(next)).second) continue;
      ++nodes_;
      line.insert(line.end(), candidate.moves, candidate.moves + (wholeCandidates ? candidate.count : 1));
      state = next;
      moved = true;
      break;
    }
    // There is no stepping back: when each candidate is refused or leads to a board already seen,
    // the pass has failed.
    if (!moved) return false;
  }
  return state.goods <= 0;
}

SolverResult Solver::Solve() {
  SolverResult result;
  nodes_ = 0;
  // Passes alternate between first moves and whole candidates, and each pair shares a noise
  // number. With greedyRestarts at 2 there are up to 6 passes with noise 0, 0, 1, 1, 2, 2, so the
  // first two use the plain scores.
  for (uint32_t attempt = 0; attempt < 2 * (options_.greedyRestarts + 1) && !result.won; ++attempt) {
    result.moves.clear();
    result.won = Greedy(result.moves, attempt % 2 == 1, attempt / 2);
  }
  if (!result.won) {
    result.moves.clear();
    visited_.clear();
    visited_.insert(Hash(start_));
    result.won = Search(start_, result.moves, 3 * start_.goods + 30);
  }
  result.nodes = nodes_;
  if (!result.won) result.moves.clear();
  return result;
}

// Plans from the starting board and gives only the first move. Without a winning line it falls
// back on the best-rated candidate; nullopt means there was none, as on a board with no goods
// left.
std::optional<SolverMove> Solver::NextMove() {
  SolverResult result = Solve();
  if (result.won && !result.moves.empty()) return result.moves.front();
  std::vector<Candidate> moves = Moves(start_);
  if (moves.empty()) return std::nullopt;
  return moves.front().moves[0];
}

Referee::Referee(std::vector<Models::NormalBoxData> shelves, std::vector<Models::SingleBoxData> singles,
                 int specialTypeId)
    : shelves_(std::move(shelves)), singles_(std::move(singles)), special_(specialTypeId) {}

// A matched or empty front row ends in OnTopEmpty, which drops it and calls back here, so one call
// runs a chain of matches to its end. It stops at a front row that holds goods but no match, or
// when no layer with goods is left.
void Referee::UpdateBox(int shelf) {
  Models::NormalBoxData& box = shelves_[static_cast<size_t>(shelf)];
  if (box.layers.size() > 2 && GameModelHelper::NormalLayerIsEmpty(box.GetLayer(1))) box.GetNotEmptyLayer(1);
  Layer& front = box.GetLayer(0);
  if (GameModelHelper::NormalLayerCanVanish(front)) {
    front = Models::NormalBoxData::EmptyLayer();
    UpdateBox(shelf);  // the vanish ends with another update
  } else if (GameModelHelper::NormalLayerIsEmpty(front)) {
    OnTopEmpty(shelf);
  }
}

void Referee::OnTopEmpty(int shelf) {
  Models::NormalBoxData& box = shelves_[static_cast<size_t>(shelf)];
  box.RemoveTopLayer();
  if (box.GetNotEmptyLayer(0) == nullptr) return;
  box.GetNotEmptyLayer(1);
  UpdateBox(shelf);
}

// Unlike Solver::Apply this knows no locks, so it plays drags to and from shelves the solver holds
// locked. Refusals return before a cell is written. Even for a tap, to must name an existing
// shelf; Moves puts 0 there.
bool Referee::Play(const SolverMove& move) {
  if (move.from < 0 || move.to < 0 || move.to >= static_cast<int>(shelves_.size())) return false;
  if (move.kind == SolverMove::Kind::TapSpecial) {
    if (move.from >= static_cast<int>(shelves_.size())) return false;
    Layer& front = shelves_[static_cast<size_t>(move.from)].GetLayer(0);
    if (front[static_cast<size_t>(move.cell)] != special_) return false;
    front[static_cast<size_t>(move.cell)] = -1;
    UpdateBox(move.from);
    return true;
  }
  Layer& target = shelves_[static_cast<size_t>(move.to)].GetLayer(0);
  if (GameModelHelper::NormalLayerIsFull(target)) return false;
  int good = -1;
  if (move.fromType == BoxType::Single) {
    if (move.from >= static_cast<int>(singles_.size())) return false;
    Models::SingleBoxData& single = singles_[static_cast<size_t>(move.from)];
    good = single.GetFirst();
    if (good == -1) return false;
    single.RemoveFirst();  // the box shows its next good as this one lands
  } else {
    if (move.from >= static_cast<int>(shelves_.size()) || move.from == move.to) return false;
    Layer& front = shelves_[static_cast<size_t>(move.from)].GetLayer(0);
    good = front[static_cast<size_t>(move.cell)];
    if (good == -1 || good == special_) return false;
    front[static_cast<size_t>(move.cell)] = -1;
    if (GameModelHelper::NormalLayerIsEmpty(front)) OnTopEmpty(move.from);
  }
  Layer& landing = shelves_[static_cast<size_t>(move.to)].GetLayer(0);
  for (int& cell : landing) {
    if (cell == -1) {
      cell = good;
      break;
    }
  }
  UpdateBox(move.to);
  return true;
}

int Referee::Goods() const {
  int goods = 0;
  for (const auto& shelf : shelves_) goods += shelf.CargoCount();
  for (const auto& single : singles_) {
    for (int cargo : single.cargos) {
      if (cargo == -1) break;
      ++goods;
    }
  }
  return goods;
}

bool Referee::Won() const { return Goods() == 0; }

namespace {

struct LossSearch {
  int shelves;
  int singles;
  int nodeLimit;
  int nodes = 0;
  std::vector<SolverMove> line;

  // Each move is played on a copy, so board stays as it was. The loss test comes before the depth
  // test, so the board after the last allowed move still counts. On success line keeps the moves;
  // otherwise each one is taken off again.
  bool From(const Referee& board, int movesLeft) {
    if (board.Lost()) return true;
    if (board.Won() || nodes >= nodeLimit || movesLeft == 0) return false;
    // Every legal drag, the ones that match nothing first.
    std::vector<std::pair<SolverMove, Referee>> quiet, matching;
    auto consider = [&](const SolverMove& move) {
      Referee next = board;
      if (!next.Play(move)) return;
      (next.Goods() < board.Goods() ? matching : quiet).emplace_back(move, std::move(next));
    };
    // With 4 shelves and 2 single boxes this tries 4 * 4 * 3 + 4 * 2 = 56 drags, and Play turns
    // down the illegal ones, such as those from an empty cell. Taps are not tried.
    for (int to = 0; to < shelves; ++to) {
      for (int from = 0; from < shelves; ++from)
        for (int cell = 0; cell < 3; ++cell) consider({SolverMove::Kind::Drag, BoxType::Normal, from, cell, to});
      for (int box = 0; box < singles; ++box) consider({SolverMove::Kind::Drag, BoxType::Single, box, 0, to});
    }
    for (auto* moves : {&quiet, &matching}) {
      for (auto& [move, next] : *moves) {
        if (++nodes > nodeLimit) return false;
        line.push_back(move);
        if (From(next, movesLeft - 1)) return true;
        line.pop_back();
      }
    }
    return false;
  }
};

}  // namespace

std::optional<std::vector<SolverMove>> FindLosingLine(const std::vector<Models::NormalBoxData>& shelves,
                                                      const std::vector<Models::SingleBoxData>& singles,
                                                      int specialTypeId, int nodeLimit) {
  // Deeper and deeper, so the line found is a shortest one.
  LossSearch search{static_cast<int>(shelves.size()), static_cast<int>(singles.size()), nodeLimit};
  const Referee start(shelves, singles, specialTypeId);
  // nodes runs on from depth to depth, so nodeLimit bounds the whole search and nullopt can mean
  // either that the limit was reached or that no loss was found within 60 moves. A board that is
  // already lost gives an empty line.
  for (int depth = 1; depth <= 60 && search.nodes < nodeLimit; ++depth)
    if (search.From(start, depth)) return search.line;
  return std::nullopt;
}

bool Referee::Lost() const {
  if (Goods() == 0) return false;
  for (const auto& shelf : shelves_) {
    // A shelf without layers has room for goods, so it rules out a loss just as a free cell does.
    if (shelf.layers.empty()) return false;
    for (int cell : shelf.layers.front())
      if (cell == -1 || cell == special_) return false;
  }
  return true;
}

}  // namespace Tolvane::Bot
