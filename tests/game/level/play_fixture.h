#pragma once
// A level on the headless app, played by pointer events only: the game's container, the
// board templates and the play scene, an event system routing the pointer, and the
// in-level screen's clock reactions (the level timer's end is a time-up, the combo
// window's end clears the combo, a freeze's end lets the clocks run on). Presses, drags
// and releases land at screen points taken from the game camera.

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/app/subscription.h"
#include "engine/base/datetime.h"
#include "engine/base/log.h"
#include "engine/headless/headless_app.h"
#include "engine/scene/game_object.h"
#include "engine/scene/input.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/event_system.h"
#include "engine/world/camera.h"
#include "engine/world/renderer.h"
#include "game/foundation/main.h"
#include "game/foundation/particle_effects.h"
#include "game/foundation/timer.h"
#include "game/level/board_model.h"
#include "game/level/board_system.h"
#include "game/level/cam_system.h"
#include "game/level/fly_templates.h"
#include "game/level/cargo_ctrl.h"
#include "game/level/game_scene.h"
#include "game/level/game_system.h"
#include "game/level/level_events.h"
#include "game/level/level_templates.h"
#include "game/level/level_timers.h"
#include "game/level/normal_box_ctrl.h"
#include "game/level/single_box_ctrl.h"
#include "game/models/level_model.h"
#include "game/models/star_model.h"

namespace Tolvane::Testing {

class PlayFixture : public ::testing::Test {
 protected:
  using Main = Architectures::Main;

  void TearDown() override {
    subscriptions.clear();
    engine::Input::Reset();
    app.GetWorld().DestroySceneObjects();
    app.Step();
    engine::Tweens::KillAll();
    Main::ResetForTests();
  }

  void Boot() {
    app.GetWorld().SetScreen(1080, 1920);
    Game::RegisterLevelTemplates();
    // Effects, flying stars and praise as the game has them.
    Effects::RegisterParticleEffectTemplates();
    Game::RegisterFlyTemplates();
    Main::Interface();
    Game::RegisterGameScene();
    ASSERT_TRUE(engine::SceneManager::LoadScene(Game::GameSceneName));
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    StandInForTheLevelScreen();
    RecordEvents();
    app.Step();
  }

  Systems::GameSystem& Flow() { return *Main::Interface().GetSystem<Systems::GameSystem>(); }
  Models::BoardModel& Board() { return *Main::Interface().GetModel<Models::BoardModel>(); }
  Systems::BoardSystem& BoardSys() { return *Main::Interface().GetSystem<Systems::BoardSystem>(); }
  Models::LevelModel& Levels() { return *Main::Interface().GetModel<Models::LevelModel>(); }

  Game::NormalBoxCtrl* Shelf(int i) { return Flow().GetNormalBoxCtrl(i); }
  Game::SingleBoxCtrl* Single(int i) {
    const auto& singles = Flow().SingleBoxes();
    return i >= 0 && i < static_cast<int>(singles.size()) ? singles[i].Get() : nullptr;
  }
  const Models::Layer& Front(int shelf) { return BoardSys().GetNormalBoxData(shelf).GetLayer(0); }

  // A shelf of a stored board, front row first.
  static Models::NormalBoxData ShelfAt(float x, float y, std::vector<Models::Layer> layers) {
    Models::NormalBoxData shelf;
    shelf.initX = x;
    shelf.initY = y;
    shelf.layers = std::move(layers);
    return shelf;
  }
  // Plays a stored board of level 1 made of these boxes.
  void StartBoard(std::vector<Models::NormalBoxData> shelves, std::vector<Models::SingleBoxData> singles = {}) {
    Models::GameSave save;
    save.level = 1;
    save.normalBoxDatas = std::move(shelves);
    save.singleBoxDatas = std::move(singles);
    Flow().StartSave(save);
    Frames(1);
  }

  void Frames(int n) { app.RunFrames(n); }
  void Seconds(float s) { app.RunSeconds(s); }

  // --- The pointer -------------------------------------------------------------------

  engine::Vector2 ScreenOf(engine::Vector3 world) {
    engine::Camera* cam = Main::Interface().GetSystem<Systems::CamSystem>()->GameCam();
    engine::Vector3 s = cam->WorldToScreenPoint(world);
    return {s.x, s.y};
  }
  engine::Vector2 CellScreen(int shelf, int cell) { return ScreenOf(Shelf(shelf)->GetCargoPosByIndex(cell)); }

  void Press(engine::Vector2 at) {
    engine::Input::PushPointer(engine::PointerAction::Down, at);
    app.Step();
  }
  void MoveTo(engine::Vector2 to) {
    engine::Input::PushPointer(engine::PointerAction::Move, to);
    app.Step();
  }
  void Release(engine::Vector2 at) {
    engine::Input::PushPointer(engine::PointerAction::Up, at);
    app.Step();
  }
  // Press at `from`, a few moves, release at `to`.
  void Drag(engine::Vector2 from, engine::Vector2 to, int steps = 6) {
    Press(from);
    for (int i = 1; i <= steps; ++i) MoveTo(from + (to - from) * (static_cast<float>(i) / steps));
    Release(to);
  }
  // The good in `cell` of shelf `from` to the free cell `toCell` of shelf `to`.
  void DragCell(int from, int cell, int to, int toCell) { Drag(CellScreen(from, cell), CellScreen(to, toCell)); }
  void Tap(engine::Vector2 at) {
    Press(at);
    Release(at);
  }

  // --- What happened -----------------------------------------------------------------

  // One line per level event, with its fields.
  std::vector<std::string> events;
  // The starts and ends again, each with the date it carried ("Win 2024-03-05T00:00:00").
  std::vector<std::string> datedEvents;
  // The view lists of the last board build, as sent.
  std::optional<Game::OnBoardBuiltEvent> lastBuilt;
  std::vector<std::string> EventsStartingWith(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const auto& e : events)
      if (e.rfind(prefix, 0) == 0) out.push_back(e);
    return out;
  }

  engine::HeadlessApp app;
  std::vector<engine::Subscription> subscriptions;

 private:
  void StandInForTheLevelScreen() {
    using Fennix::Timer::TimerEvent;
    auto& game = Flow();
    Game::TimerHelper::GetLevelTimer()->AddListener(
        Fennix::Timer::TimerListener([&game](Fennix::Timer::ITimer&, float) { game.GameTimesUp(); }),
        TimerEvent::Finish);
    Game::TimerHelper::GetComboTimer()->AddListener(
        Fennix::Timer::TimerListener([&game](Fennix::Timer::ITimer&, float) { game.ClearCombo(); }),
        {TimerEvent::Init, TimerEvent::Finish});
    Game::TimerHelper::GetFreezeTimer()->AddListener(Fennix::Timer::TimerListener([](Fennix::Timer::ITimer&, float) {
                                                       Game::TimerHelper::GetLevelTimer()->Resume();
                                                       Game::TimerHelper::GetComboTimer()->Resume();
                                                     }),
                                                     TimerEvent::Finish);
  }

  static std::string ModeName(Models::GameMode mode) { return mode == Models::GameMode::Normal ? "Normal" : "Daily"; }

  template <class E>
  void RecordEnd(const char* name) {
    subscriptions.push_back(Main::Interface().RegisterEvent<E>([this, name](const E& e) {
      events.push_back(std::string(name) + " " + std::to_string(e.level) + " " + ModeName(e.mode));
      datedEvents.push_back(std::string(name) + " " + e.date.ToIsoString());
    }));
  }

  void RecordEvents() {
    auto& main = Main::Interface();
    subscriptions.push_back(main.RegisterEvent<Game::OnBoardBuiltEvent>([this](const Game::OnBoardBuiltEvent& e) {
      events.push_back("BoardBuilt " + std::to_string(e.normalBoxes.size()) + " " +
                       std::to_string(e.singleBoxes.size()));
      lastBuilt = e;
    }));
    subscriptions.push_back(main.RegisterEvent<Game::OnGameStartEvent>([this](const Game::OnGameStartEvent& e) {
      events.push_back("Start " + std::to_string(e.level) + " " + ModeName(e.mode));
      datedEvents.push_back("Start " + e.date.ToIsoString());
    }));
    RecordEnd<Game::OnGameWinEvent>("Win");
    RecordEnd<Game::OnGameLoseEvent>("Lose");
    RecordEnd<Game::OnGameTimesUpEvent>("TimesUp");
    subscriptions.push_back(main.RegisterEvent<Game::Back2MainEvent>(
        [this](const Game::Back2MainEvent&) { events.push_back("Back2Main"); }));
    subscriptions.push_back(main.RegisterEvent<Game::ComboUIChangeEvent>(
        [this](const Game::ComboUIChangeEvent& e) { events.push_back("ComboUI " + std::to_string(e.star)); }));
    subscriptions.push_back(
        main.RegisterEvent<Game::OnNormalBoxEmptyEvent>([this](const Game::OnNormalBoxEmptyEvent& e) {
          events.push_back("BoxEmpty " + std::to_string(e.box ? e.box->id : -1));
        }));
  }
};

}  // namespace Tolvane::Testing
