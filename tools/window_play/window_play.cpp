// Plays the game in its window with the system mouse, as a person would: the X pointer
// is moved and pressed through XTest, so every press travels X server -> SDL -> the
// game's input. Widgets are found by name path, moves come from the level solver, and
// the moments worth seeing are saved as screenshots.
//
//   window_play --play first --data-dir D --out SHOTS   a first launch: the prepared board
//   window_play --play menu  --data-dir D --out SHOTS   a later launch: menu, level, pause,
//                                                       restart, leave
//   window_play --play level --level 30 ...             a later launch: one level to the end
//   window_play --play timeup ...                       a later launch: a level's clock runs out
//
// Needs an X display with XTest (tools/window_play/run.sh starts one under Xvfb). Exits
// 0 when the whole script ran, 1 with the step that failed otherwise.

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/log.h"
#include "engine/sdl/sdl_app.h"
#include "engine/ui/testing/ui_driver.h"
#include "engine/world/camera.h"
#include "game/foundation/game_boot.h"
#include "game/foundation/main.h"
#include "game/home/ui_cloud_loading.h"
#include "game/home/ui_launcher.h"
#include "game/home/ui_main.h"
#include "game/level/ad_locker.h"
#include "game/level/board_model.h"
#include "game/level/board_system.h"
#include "game/level/box_drop_system.h"
#include "game/level/cam_system.h"
#include "game/level/cargo_ctrl.h"
#include "game/level/game_system.h"
#include "game/level/normal_box_ctrl.h"
#include "game/level/single_box_ctrl.h"
#include "game/level/ui_exit_confirm.h"
#include "game/level/ui_game.h"
#include "game/level/ui_game_entry.h"
#include "game/level/ui_lose.h"
#include "game/level/ui_times_up.h"
#include "game/level/ui_win.h"
#include "game/level/ui_pause.h"
#include "game/models/level_model.h"
#include "game/ui_framework/ui_manager.h"
#include "tools/bot/solver.h"
#include "tools/window_play/x_input.h"

namespace window_play {
namespace {

namespace fs = std::filesystem;
using Tolvane::Architectures::Main;
using namespace Tolvane::UI::UIPanel;

struct Failure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct Args {
  std::string play = "first";
  std::optional<int> level;
  fs::path out = "window_shots";
  engine::RuntimeOptions runtime;
};

// The game in its window, stepped in real time, and the X input that plays it.
class Player {
 public:
  explicit Player(const Args& args) : args_(args), app_(args.runtime), ui_([this] { Frame(); }) {
    if (!app_.IsOpen() || !app_.NativeWindow()) throw Failure("the window did not open");
    if (!input_.IsOpen()) throw Failure(input_.Error());
    fs::create_directories(args.out);
    Tolvane::RegisterGameContent();
    Tolvane::StartBoot(/*debugMode=*/false);
    last_ = Clock::now();
  }

  // --- Time ----------------------------------------------------------------------------

  // One frame of real time, paced at 60 per second.
  void Frame() {
    auto next = last_ + std::chrono::microseconds(16667);
    std::this_thread::sleep_until(next);
    const auto now = Clock::now();
    const float delta = std::chrono::duration<float>(now - last_).count();
    last_ = now;
    app_.Step(delta);
    // The game's clock: a frame counts for at most what the app lets it advance, so
    // waits hold on a slow machine too.
    gameTime_ += std::min(delta, engine::sdl::SdlApp::kMaxFrameDelta);
    if (app_.GetRuntime().ShouldQuit()) throw Failure("the game quit");
  }
  // Game seconds.
  void Wait(float seconds) {
    const double end = gameTime_ + seconds;
    while (gameTime_ < end) Frame();
  }
  // Up to `timeout` game seconds.
  void WaitFor(const std::string& what, const std::function<bool()>& done, float timeout = 20) {
    const double end = gameTime_ + timeout;
    while (!done()) {
      if (gameTime_ > end) throw Failure("waited " + std::to_string(static_cast<int>(timeout)) + " s for " + what);
      Frame();
    }
  }
  // Until no panel animates and nothing holds the input lock for half a second.
  void Settle() {
    double quietSince = gameTime_;
    WaitFor("the interface to settle", [&] {
      if (Fennix::UI::UIManager::LockCount() != 0) quietSince = gameTime_;
      return gameTime_ - quietSince > 0.5;
    });
  }

  // --- The pointer -----------------------------------------------------------------------

  // Engine screen points (drawable pixels, origin bottom-left) to root-window pixels.
  void PointerTo(engine::Vector2 at) {
    int wx = 0, wy = 0, ww = 1, wh = 1;
    SDL_GetWindowPosition(app_.NativeWindow(), &wx, &wy);
    SDL_GetWindowSize(app_.NativeWindow(), &ww, &wh);
    const float sx = static_cast<float>(ww) / static_cast<float>(app_.Width());
    const float sy = static_cast<float>(wh) / static_cast<float>(app_.Height());
    input_.MoveTo(wx + static_cast<int>(at.x * sx + 0.5f),
                  wy + static_cast<int>((static_cast<float>(app_.Height()) - at.y) * sy + 0.5f));
  }
  void Click(engine::Vector2 at) {
    PointerTo(at);
    Wait(0.05f);
    input_.Press();
    Wait(0.08f);
    input_.Release();
    Wait(0.05f);
  }
  // A hand's drag: press, a smooth glide, release.
  void Drag(engine::Vector2 from, engine::Vector2 to) {
    PointerTo(from);
    Wait(0.05f);
    input_.Press();
    Frame();
    constexpr int steps = 12;
    for (int i = 1; i <= steps; ++i) {
      PointerTo(from + (to - from) * (static_cast<float>(i) / steps));
      Frame();
    }
    Wait(0.03f);
    input_.Release();
    Frame();
  }
  // The widget at `path` once it can be hit, clicked at its centre.
  void ClickWidget(const std::string& path) {
    WaitFor(path, [&] { return ui_.IsHittable(path); });
    Click(*ui_.ScreenCenter(path));
    Log("clicked " + path);
  }

  // --- What is on screen -----------------------------------------------------------------

  template <class T>
  bool IsCurrent() const {
    auto* ui = Fennix::UI::UIManager::Existing();
    return ui && dynamic_cast<T*>(ui->CurrentAbstractUIPanel()) != nullptr;
  }
  template <class T>
  bool Exists() const {
    auto* ui = Fennix::UI::UIManager::Existing();
    return ui && ui->GetUI<T>() != nullptr;
  }
  void Shot(const std::string& name) {
    const fs::path path = args_.out / (name + ".png");
    if (!app_.SaveScreenshot(path.string())) throw Failure("no screenshot " + path.string());
  }
  static void Log(const std::string& line) { std::printf("window_play: %s\n", line.c_str()); std::fflush(stdout); }

  // --- The board ---------------------------------------------------------------------------

  static Tolvane::Systems::GameSystem& Game() { return *Main::Interface().GetSystem<Tolvane::Systems::GameSystem>(); }
  static Tolvane::Models::BoardModel& Board() { return *Main::Interface().GetModel<Tolvane::Models::BoardModel>(); }
  static int GoodsLeft() { return Main::Interface().GetSystem<Tolvane::Systems::BoardSystem>()->GetTotalCargoCount(); }
  static bool DropMode() { return Main::Interface().GetSystem<Tolvane::Systems::BoxDropSystem>()->On.Value(); }

  engine::Vector2 ScreenOf(engine::Vector3 world) const {
    engine::Camera* cam = Main::Interface().GetSystem<Tolvane::Systems::CamSystem>()->GameCam();
    const engine::Vector3 s = cam->WorldToScreenPoint(world);
    return {s.x, s.y};
  }
  bool OnScreen(engine::Vector2 p) const {
    return p.x > 0 && p.y > 0 && p.x < static_cast<float>(app_.Width()) && p.y < static_cast<float>(app_.Height());
  }

  // The next move on the shelves the player can see (in drop mode the columns' upper
  // shelves stand above the screen, and emptied ones are gone), in board shelf ids.
  std::optional<Tolvane::Bot::SolverMove> NextMove() {
    std::vector<Tolvane::Models::NormalBoxData> shelves;
    std::vector<int> ids;
    for (int id = 0; id < static_cast<int>(Board().NormalBoxDatas.size()); ++id) {
      Tolvane::Game::NormalBoxCtrl* shelf = Game().GetNormalBoxCtrl(id);
      if (!shelf || !shelf->GetGameObject()->ActiveInHierarchy()) continue;
      if (!OnScreen(ScreenOf(shelf->GetCargoPosByIndex(1)))) continue;
      shelves.push_back(Board().NormalBoxDatas[id]);
      ids.push_back(id);
    }
    Tolvane::Bot::SolverOptions options;
    for (const auto& handle : Game().Lockers()) {
      const Tolvane::UI::UIComponent::Game::ADLocker* locker = handle.Get();
      if (!locker || !locker->Locked() || !locker->Target()) continue;
      for (size_t i = 0; i < ids.size(); ++i)
        if (ids[i] == locker->Target()->id) options.lockedShelves.push_back(static_cast<int>(i));
    }
    Tolvane::Bot::Solver solver(shelves, Board().SingleBoxDatas, Board().SpecialTypeId, options);
    auto move = solver.NextMove();
    if (!move) return std::nullopt;
    if (move->kind == Tolvane::Bot::SolverMove::Kind::TapSpecial || move->fromType == Tolvane::Models::BoxType::Normal)
      move->from = ids[move->from];
    if (move->kind == Tolvane::Bot::SolverMove::Kind::Drag) move->to = ids[move->to];
    return move;
  }

  void PlayMove(const Tolvane::Bot::SolverMove& move) {
    auto cell = [&](int shelf, int index) { return ScreenOf(Game().GetNormalBoxCtrl(shelf)->GetCargoPosByIndex(index)); };
    if (move.kind == Tolvane::Bot::SolverMove::Kind::TapSpecial) {
      Click(cell(move.from, move.cell));
      return;
    }
    engine::Vector2 from;
    if (move.fromType == Tolvane::Models::BoxType::Single) {
      const auto& singles = Game().SingleBoxes();
      Tolvane::Game::SingleBoxCtrl* box = move.from < static_cast<int>(singles.size()) ? singles[move.from].Get() : nullptr;
      if (!box || !box->GetCargo()) throw Failure("the solver named an empty single box");
      from = ScreenOf(box->GetCargo()->GetTransform()->Position());
    } else {
      from = cell(move.from, move.cell);
    }
    const auto& front = Board().NormalBoxDatas[move.to].GetLayer(0);
    int free = 0;
    while (free < 2 && front[free] != -1) ++free;
    Drag(from, cell(move.to, free));
  }

  // Plays the board in front of the player until it is won (or `maxMoves` are made).
  // `afterMove(n, matched)` runs once the n-th move has settled.
  void PlayBoard(int maxMoves, const std::function<void(int, bool)>& afterMove = {}) {
    using Tolvane::Models::GameState;
    WaitFor("a board to play", [] { return Game().GameState() == GameState::Play && GoodsLeft() > 0; });
    Wait(0.8f);  // the goods pop into their cells
    for (int n = 1; n <= maxMoves && Game().GameState() == GameState::Play; ++n) {
      // A sliding shelf off the edge brings its goods back in a while.
      std::optional<Tolvane::Bot::SolverMove> move;
      WaitFor("a move on the board", [&] {
        move = NextMove();
        if (!move) Wait(0.25f);
        return move.has_value();
      }, 40);
      const int before = GoodsLeft();
      PlayMove(*move);
      // Squash and vanish, then the next layer comes forward (drop mode: the column falls).
      Wait(0.15f);
      if (n == 1) Shot("move_1");
      Wait(0.15f);
      // Kept once a move is seen to have matched: the squash in progress.
      if (!sawMatch_) Shot("match");
      Wait(DropMode() ? 1.0f : 0.3f);
      sawMatch_ = sawMatch_ || GoodsLeft() < before;
      if (afterMove) afterMove(n, GoodsLeft() < before);
    }
  }

  void Play() {
    if (args_.play == "first") PlayFirstLaunch();
    else if (args_.play == "menu") PlayMenuPath();
    else if (args_.play == "level") PlayOneLevel();
    else if (args_.play == "timeup") PlayTimeUp();
    else throw Failure("unknown script " + args_.play);
  }

 private:
  using Clock = std::chrono::steady_clock;

  // A new player: the launcher, the cloud cover, the prepared first board to its win, the
  // win panel and on to the next level.
  void PlayFirstLaunch() {
    WaitFor("the launcher", [&] { return Exists<UILauncher>(); });
    Wait(0.5f);
    Shot("launcher");
    WaitFor("the first board", [&] { return !Exists<UILauncher>() && IsCurrent<UIGame>(); });
    Settle();
    Wait(0.8f);
    Shot("first_board");
    PlayBoard(60);
    if (Game().GameState() != Tolvane::Models::GameState::Win) throw Failure("the first board was not won");
    Log("the first board is won");
    Wait(1.1f);
    Shot("fly_away");
    // The win panel books the win; its next button goes straight on to level 2.
    WaitFor("the win panel", [&] { return IsCurrent<UIWin>(); });
    Settle();
    Shot("win");
    ClickWidget("UIWin/Content/BtnNext");
    WaitFor("the next level", [&] {
      return IsCurrent<UIGame>() && Game().GameState() == Tolvane::Models::GameState::Play && GoodsLeft() > 0;
    });
    Settle();
    Shot("next_level");
  }

  void StartLevelFromMenu() {
    WaitFor("the main menu", [&] { return IsCurrent<UIMain>(); });
    Settle();
    if (args_.level) Main::Interface().GetModel<Tolvane::Models::LevelModel>()->CurrentLevel.SetValue(*args_.level);
    ClickWidget("SubUIHome/BtnStart");
    WaitFor("the level or its offer", [&] {
      if (Exists<UICloudLoading>() && !sawClouds_) {
        Wait(0.3f);
        Shot("clouds");
        sawClouds_ = true;
      }
      return IsCurrent<UIGame>() || IsCurrent<UIGameEntry>();
    });
    if (IsCurrent<UIGameEntry>()) {
      Settle();
      Shot("game_entry");
      ClickWidget("UIGameEntry/Window/BtnStart");
      WaitFor("the level", [&] { return IsCurrent<UIGame>(); });
    }
    Settle();
  }

  // A picture of the end panel on screen, its restart button, and the level afresh.
  void RestartFromPanel(const std::string& shot, const std::string& button) {
    Settle();
    Shot(shot);
    ClickWidget(button);
    WaitFor("the level after " + shot, [&] {
      return IsCurrent<UIGame>() && Game().GameState() == Tolvane::Models::GameState::Play;
    });
    Settle();
  }

  // The pause button, a picture of the pop-up, and its close button.
  void PauseAndResume() {
    ClickWidget("UIGame/Safe/Top/BtnSettings");
    WaitFor("the pause pop-up", [&] { return IsCurrent<UIPause>(); });
    Settle();
    Shot("pause");
    ClickWidget("UIPause/Window/BtnClose");
    WaitFor("the level again", [&] { return IsCurrent<UIGame>(); });
    Settle();
  }

  // A later launch: the menu, a level, pause and resume, a restart, the back key, a loss
  // and its restart, and back to the menu.
  void PlayMenuPath() {
    WaitFor("the main menu", [&] { return IsCurrent<UIMain>(); });
    Settle();
    Wait(0.5f);
    Shot("main_menu");
    StartLevelFromMenu();
    PlayBoard(3, [&](int n, bool) {
      if (n == 3) Shot("level");
    });

    PauseAndResume();
    PlayBoard(2);

    const int before = GoodsLeft();
    ClickWidget("UIGame/Safe/Top/BtnSettings");
    ClickWidget("UIPause/Window/BtnRestart");
    WaitFor("the restarted level", [&] { return IsCurrent<UIGame>() && GoodsLeft() > before; });
    Settle();
    Log("restarted with " + std::to_string(GoodsLeft()) + " goods");

    // The back key closes the pause as its close button does.
    ClickWidget("UIGame/Safe/Top/BtnSettings");
    WaitFor("the pause pop-up", [&] { return IsCurrent<UIPause>(); });
    Settle();
    input_.TapEscape();
    WaitFor("the back key to close the pause", [&] { return IsCurrent<UIGame>(); });
    Settle();
    Log("the back key closed the pause");

    // A loss: every front cell taken without a match, then the loss panel's restart.
    auto loss = Tolvane::Bot::FindLosingLine(Board().NormalBoxDatas, Board().SingleBoxDatas, Board().SpecialTypeId);
    if (!loss) throw Failure("found no way to lose this board");
    for (const auto& move : *loss) {
      PlayMove(move);
      Wait(0.6f);
    }
    WaitFor("the loss panel", [&] { return IsCurrent<UILose>(); });
    RestartFromPanel("lose", "UILose/Window/BtnRestart");
    Log("lost after " + std::to_string(loss->size()) + " moves and restarted");

    ClickWidget("UIGame/Safe/Top/BtnSettings");
    ClickWidget("UIPause/Window/BtnBackMenu");
    WaitFor("the exit question", [&] { return IsCurrent<UIExitConfirm>(); });
    Settle();
    Shot("exit_confirm");
    ClickWidget("UIExitConfirm/Window/BtnYes");
    WaitFor("the menu again", [&] { return IsCurrent<UIMain>() && !Exists<UICloudLoading>(); }, 30);
    Settle();
    Shot("back_to_menu");
  }

  // A later launch: one level from the menu played to its end.
  void PlayOneLevel() {
    StartLevelFromMenu();
    const bool drop = DropMode();
    Log(std::string("level ") + std::to_string(Main::Interface().GetModel<Tolvane::Models::LevelModel>()->CurrentLevel.Value()) + (drop ? " in drop mode" : ""));
    Wait(0.6f);
    Shot("level_start");
    PlayBoard(400, [&](int n, bool) {
      if (n == 6) Shot("level_play");
      // A pause half-way: the pop-up over the live board, then on.
      if (n == 8) PauseAndResume();
    });
    if (Game().GameState() != Tolvane::Models::GameState::Win) throw Failure("the level was not won");
    Log("the level is won");
    Wait(1.1f);
    Shot("level_won");
  }

  // A later launch: one move starts the clock, then the player waits it out; the time-up
  // panel's restart, and out through the pause and the exit question.
  void PlayTimeUp() {
    StartLevelFromMenu();
    PlayBoard(1);
    const float limit = static_cast<float>(Board().TimeLimit());
    Log("waiting out " + std::to_string(static_cast<int>(limit)) + " s");
    WaitFor("the time-up panel", [&] { return IsCurrent<UITimesUp>(); }, limit + 30);
    RestartFromPanel("times_up", "UITimesUp/Window/BtnRestart");
    ClickWidget("UIGame/Safe/Top/BtnSettings");
    ClickWidget("UIPause/Window/BtnBackMenu");
    ClickWidget("UIExitConfirm/Window/BtnYes");
    WaitFor("the menu again", [&] { return IsCurrent<UIMain>() && !Exists<UICloudLoading>(); }, 30);
  }

  Args args_;
  engine::sdl::SdlApp app_;
  XInput input_;
  engine::UIDriver ui_;
  Clock::time_point last_;
  double gameTime_ = 0;
  bool sawMatch_ = false;
  bool sawClouds_ = false;
};

std::optional<Args> Parse(int argc, char** argv) {
  Args args;
  std::vector<const char*> rest{argv[0]};
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--play" && i + 1 < argc) args.play = argv[++i];
    else if (a == "--level" && i + 1 < argc) args.level = std::atoi(argv[++i]);
    else if (a == "--out" && i + 1 < argc) args.out = argv[++i];
    else rest.push_back(argv[i]);
  }
  auto parsed = engine::ParseOptions(static_cast<int>(rest.size()), rest.data());
  if (!parsed.errors.empty() || parsed.options.offscreen || parsed.options.headless) {
    for (auto& e : parsed.errors) std::fprintf(stderr, "window_play: %s\n", e.c_str());
    std::fprintf(stderr, "usage: window_play [--play first|menu|level|timeup] [--level N] [--out DIR] [game options]\n");
    return std::nullopt;
  }
  args.runtime = parsed.options;
  return args;
}

}  // namespace
}  // namespace window_play

int main(int argc, char** argv) {
  auto args = window_play::Parse(argc, argv);
  if (!args) return 2;
  std::optional<window_play::Player> player;
  try {
    player.emplace(*args);
    player->Play();
    window_play::Player::Log("done: " + args->play);
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "window_play: failed: %s\n", e.what());
    // What the window showed when it went wrong.
    if (player) player->Shot("failed");
    return 1;
  }
}
