/*
 * Runs the game inside a headless app and takes it down again, so that tests can drive its panels
 * and board. Construction clears the global architecture, creates the app and then registers the
 * game's content. Launch calls Boot, steps frames until a panel has replaced the launcher, and
 * ends in Settle. The static helpers reach models and systems through that one architecture, so
 * two live ShellApp objects would share state.
 */
#include "tests/game/home/shell_app.h"

#include <atomic>
#include <system_error>

#include <unistd.h>

#include "engine/base/datetime.h"
#include "engine/prefs/preference_store.h"
#include "engine/scene/input.h"
#include "engine/scene/world.h"
#include "engine/world/camera.h"
#include "game/foundation/pop_msg_system.h"
#include "game/home/handle_main.h"
#include "game/level/cam_system.h"
#include "game/level/normal_box_ctrl.h"
#include "game/models/stamina_model.h"
#include "engine/tween/tween.h"
#include "game/foundation/game_boot.h"
#include "game/foundation/particle_effects.h"
#include "game/foundation/player_pref_prefs_utility.h"
#include "game/foundation/pop_msg.h"
#include "game/home/stamina_system.h"
#include "game/home/ui_launcher.h"
#include "game/level/game_scene.h"
#include "game/level/game_system.h"
#include "game/level/level_templates.h"
#include "game/models/level_model.h"

namespace shell_test {

namespace fs = std::filesystem;
using Tolvane::Architectures::Main;

namespace {

// One counter serves all tags: the third call in process 812, with tag "assets", gives
// tolvane_shell_assets_812_2. Process ids come round again, so a folder left under the same name
// is cleared first.
fs::path FreshTemp(const std::string& tag) {
  static std::atomic<int> counter{0};
  fs::path path = fs::temp_directory_path() /
                  ("tolvane_shell_" + tag + "_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
  fs::remove_all(path);
  fs::create_directories(path);
  return path;
}

engine::RuntimeOptions OptionsFor(const ShellApp::Options& options) {
  engine::RuntimeOptions o = engine::HeadlessApp::DefaultOptions();
  if (!options.dataDir.empty()) {
    o.memoryOnlyPrefs = false;
    o.dataDir = options.dataDir;
  }
  o.assetsDir = options.assetsDir;
  return o;
}

}  // namespace

// The lambda reads app_ when it is called, so driver_ can be built while app_ is still null.
ShellApp::ShellApp(Options options) : driver_([this] { app_->Step(); }) {
  Main::ResetForTests();
  app_ = std::make_unique<engine::HeadlessApp>(OptionsFor(options));
  Tolvane::RegisterGameContent();
  Tolvane::Game::RegisterGameScene();
  Tolvane::Game::RegisterLevelTemplates();
  Tolvane::PopMsg::RegisterPopMsgTemplate();
  Tolvane::Effects::RegisterParticleEffectTemplates();
}

ShellApp::~ShellApp() {
  // Scene objects go first, while the services they talk to still stand.
  app_->GetWorld().DestroySceneObjects();
  app_->Step();
  engine::Tweens::KillAll();
  engine::Input::Reset();
  Main::ResetForTests();
  // Released by hand so that the app goes before driver_; member destruction alone would take
  // driver_ first.
  app_.reset();
}

void ShellApp::Boot() {
  Fennix::UI::UIManager::Init();
  (void)Arch();
  engine::Tweens::SetCapacity(500, 50);
  Fennix::UI::UIManager::I()->ShowUIUnmanagable<Tolvane::UI::UIPanel::UILauncher>(
      [](Tolvane::UI::UIPanel::UILauncher* launcher) { launcher->SceneName = "GameScene"; });
}

bool ShellApp::Launch(int maxFrames) {
  Boot();
  // On a timeout the && below skips Settle and the result is false.
  const bool done = app_->RunUntil(
      [this] { return !Panel<Tolvane::UI::UIPanel::UILauncher>() && Current() != nullptr; }, maxFrames);
  return done && Settle();
}

bool ShellApp::Settle(int maxFrames) {
  int quiet = 0;
  return app_->RunUntil(
      [&] {
        // A held lock sets the count back to zero, so a short gap between two locks does not end
        // the wait. If the last lock is seen at check 10, check 41 is the first to return true.
        quiet = Fennix::UI::UIManager::LockCount() == 0 ? quiet + 1 : 0;
        return quiet > 30;
      },
      maxFrames);
}

bool ShellApp::LaunchToMenu() {
  engine::PreferenceStore::Instance().SetInt(Tolvane::UI::FirstTimeInKey, 0);
  return Launch();
}

void ShellApp::SetStamina(int lives) {
  auto* model = Arch().GetModel<Tolvane::Models::StaminaModel>();
  const int64_t now = engine::Clock::Now().Ticks();
  model->StaminaInfiniteTicks.SetValue(0);
  // Lives are stored as the moment they are full again. Three lives means two recovery periods
  // from now, less 1000 ticks, which keeps the moment just inside the second period instead of on
  // its edge.
  model->StaminaFullTicks.SetValue(lives >= Tolvane::Models::StaminaModel::MaxStamina
                                       ? 0
                                       : now + (Tolvane::Models::StaminaModel::MaxStamina - lives) *
                                                   Tolvane::Models::StaminaModel::StaminaRecoverTime -
                                             1000);
}

std::string ShellApp::ToastText() {
  auto* toasts = Arch().GetSystem<Tolvane::PopMsg::PopMsgSystem>();
  auto* view = toasts ? toasts->View() : nullptr;
  return view && view->TextComponent() ? view->TextComponent()->GetText() : std::string();
}

void ShellApp::DragCell(int from, int cell, int to, int toCell) {
  auto* cam = Arch().GetSystem<Tolvane::Systems::CamSystem>()->GameCam();
  auto screen = [&](int shelf, int index) {
    engine::Vector3 p = cam->WorldToScreenPoint(Game().GetNormalBoxCtrl(shelf)->GetCargoPosByIndex(index));
    return engine::Vector2{p.x, p.y};
  };
  // Both screen points are worked out before the drag starts, so a shelf that moves during it is
  // not followed.
  driver_.Drag(screen(from, cell), screen(to, toCell), 6);
  app_->RunSeconds(0.6f);
}

Fennix::UI::Panels::AbstractUIPanel* ShellApp::Current() const {
  return UI() ? UI()->CurrentAbstractUIPanel() : nullptr;
}

Tolvane::Systems::GameSystem& ShellApp::Game() { return *Arch().GetSystem<Tolvane::Systems::GameSystem>(); }
Tolvane::Systems::StaminaSystem& ShellApp::Stamina() {
  return *Arch().GetSystem<Tolvane::Systems::StaminaSystem>();
}
Tolvane::Models::LevelModel& ShellApp::Level() { return *Arch().GetModel<Tolvane::Models::LevelModel>(); }
Tolvane::Utility::IPrefsUtility& ShellApp::Prefs() {
  return *Arch().GetUtility<Tolvane::Utility::IPrefsUtility>();
}

AssetCopy::AssetCopy() : root_(FreshTemp("assets")) {
  // The target folder already exists, so the contents of assets land directly in root_, not in a
  // nested assets folder.
  fs::copy(fs::path(TOLVANE_SOURCE_DIR) / "assets", root_, fs::copy_options::recursive);
}

AssetCopy::~AssetCopy() {
  std::error_code ec;
  // The error_code overload reports a failed removal in ec instead of throwing out of the
  // destructor.
  fs::remove_all(root_, ec);
}

TempDir::TempDir(const std::string& tag) : path_(FreshTemp(tag)) {}

TempDir::~TempDir() {
  std::error_code ec;
  fs::remove_all(path_, ec);
}

}  // namespace shell_test
