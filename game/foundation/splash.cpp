#include "game/foundation/splash.h"

#include "engine/base/log.h"
#include "engine/base/platform.h"
#include "engine/tasks/routines.h"
#include "engine/tween/tween.h"
#include "game/foundation/addressables_utility.h"
#include "game/foundation/main.h"
#include "game/home/ui_launcher.h"
#include "game/ui_framework/ui_manager.h"

namespace Tolvane::Controllers {

engine::IArchitecture& Splash::GetArchitecture() const { return Architectures::Main::Interface(); }

void Splash::Start() {
  engine::StartRoutine(this, [this] { return Boot(); });
}

engine::Task<void> Splash::Boot() {
  // 1. The asset catalogue, whatever its outcome.
  co_await Utility::AddressablesUtility::Init();
  engine::Log::Debug("Splash: assets ready");
  // 2. The UI root.
  Fennix::UI::UIManager::Init();
  engine::Log::Debug("Splash: UI manager");
  // 3. Consent, on the device only.
  InitUmp();
  // 4. The first request to the container builds and initialises every service.
  auto* loader = GetUtility<Utility::AddressablesUtility>();
  (void)loader;
  engine::Log::Debug("Splash: services ready");
  // 5. Room for the game's tweens.
  engine::Tweens::SetCapacity(500, 50);
  // 6. Text settings before any text is drawn.
  Utility::AddressablesUtility::InitTextSettings();
  engine::Log::Debug("Splash: text settings");
  // 7. The debug overlay.
  if (debugMode) engine::Log::Debug("Splash: debug overlay");
  // 8. The launcher, outside the panel stack.
  if (auto* ui = Fennix::UI::UIManager::I())
    ui->ShowUIUnmanagable<UI::UIPanel::UILauncher>([](UI::UIPanel::UILauncher* launcher) {
      launcher->SceneName = "GameScene";
    });
  engine::Log::Debug("Splash: launcher");
  booted_ = true;
}

void Splash::InitUmp() {
  if (engine::Platform::IsEditor() || !engine::Platform::IsMobile()) {
    engine::Log::Debug("Splash: consent skipped off the device");
    return;
  }
}

}  // namespace Tolvane::Controllers
