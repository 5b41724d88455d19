#pragma once
// Plays a board by the game's rules: a good moves from a front row or the head of a
// single box to a free front cell of another shelf; three equal goods in a front row
// vanish; an emptied front row brings the next non-empty layer forward; a special good
// in a front row is tapped away. The board is lost when no front cell is free or holds
// a special good, and won when no good is left.
//
// The solver sees every layer (it is a checker, not a player). NextMove gives a bot one
// move at a time; Solve plays a whole board. Referee replays moves on the model records
// with a plain transcription of the shelf rules, to check the solver's own fast model.

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "game/level/box_data.h"

namespace Tolvane::Bot {

struct SolverMove {
  enum class Kind { Drag, TapSpecial };
  Kind kind = Kind::Drag;
  Models::BoxType fromType = Models::BoxType::Normal;
  int from = 0;  // shelf or single box
  int cell = 0;  // front cell of a shelf source (0 for a single box)
  int to = 0;    // shelf receiving the good (unused for a tap)

  std::string ToString() const;
};

struct SolverOptions {
  // Greedy plays with shaken move orders before the depth-first search.
  uint32_t greedyRestarts = 40;
  // Search nodes before giving up.
  int nodeLimit = 5000;
  // Padlocked shelves (ids): they take no goods and give none until unlocked, one step
  // per match off the first still-locked entry of this list (the game opens the lowest
  // padlock first; pass them in that order). 4 steps each, as the game places them.
  std::vector<int> lockedShelves;
  int lockSteps = 4;
};

struct SolverResult {
  bool won = false;
  std::vector<SolverMove> moves;
  int nodes = 0;
};

class Solver {
 public:
  Solver(const std::vector<Models::NormalBoxData>& shelves, const std::vector<Models::SingleBoxData>& singles,
         int specialTypeId, SolverOptions options = {});

  SolverResult Solve();
  // The next move of a winning line, or the most promising move when no win was found
  // within the budget; nothing when no move is possible.
  std::optional<SolverMove> NextMove();

 private:
  struct Shelf {
    int16_t front[3];
    int16_t next;  // layer that comes forward when the front row empties
  };
  static constexpr int MaxShelves = 24;
  static constexpr int MaxSingles = 6;
  static constexpr int MaxLocks = 8;
  // Fixed size: the search copies states by the thousand.
  struct State {
    Shelf shelves[MaxShelves];
    int16_t heads[MaxSingles];  // queue position on show in each single box
    int16_t locks[MaxLocks];    // steps left per padlock entry
    int16_t shelfCount = 0;
    int16_t singleCount = 0;
    int16_t lockCount = 0;
    int goods = 0;
  };
  // One move, or a few that clear a row in front of hidden layers.
  struct Candidate {
    SolverMove moves[3];
    int count;
    int score;
    State next;
  };

  std::vector<Candidate> Moves(const State& state) const;
  int Evaluate(const State& state) const;
  bool HasNext(const State& state, int shelf) const;
  void AddDig(const State& state, int shelf, std::vector<Candidate>& out) const;
  bool Apply(State& state, const SolverMove& move) const;
  void Advance(State& state, int shelf, int& matches) const;
  void Vanish(State& state, int shelf, int& matches) const;
  bool Lost(const State& state) const;
  bool Locked(const State& state, int shelf) const;
  int SingleHead(const State& state, int box) const;
  uint64_t Hash(const State& state) const;
  bool Greedy(std::vector<SolverMove>& line, bool wholeCandidates, uint32_t noise);
  bool Search(const State& start, std::vector<SolverMove>& line, int maxDepth);

  std::vector<std::vector<Models::Layer>> layers_;
  std::vector<std::vector<int>> queues_;
  int special_;
  SolverOptions options_;
  State start_;
  std::unordered_set<uint64_t> visited_;
  int nodes_ = 0;
};

// Applies moves to model records the way the shelf views change them.
class Referee {
 public:
  Referee(std::vector<Models::NormalBoxData> shelves, std::vector<Models::SingleBoxData> singles, int specialTypeId);

  // False when the move is not allowed on this board.
  bool Play(const SolverMove& move);
  bool Won() const;
  bool Lost() const;
  int Goods() const;
  const std::vector<Models::NormalBoxData>& Shelves() const { return shelves_; }

 private:
  void UpdateBox(int shelf);
  void OnTopEmpty(int shelf);

  std::vector<Models::NormalBoxData> shelves_;
  std::vector<Models::SingleBoxData> singles_;
  int special_;
};

// A shortest line of drags that loses the board (every front cell taken), trying the
// moves that match nothing first; nothing when none turns up within `nodeLimit` positions.
std::optional<std::vector<SolverMove>> FindLosingLine(const std::vector<Models::NormalBoxData>& shelves,
                                                      const std::vector<Models::SingleBoxData>& singles,
                                                      int specialTypeId, int nodeLimit = 20000);

}  // namespace Tolvane::Bot
