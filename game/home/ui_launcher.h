#pragma once
// The launcher: shown once by the boot over everything, it loads the play scene behind a
// progress bar, then under the clouds hands over to the first board or the main menu
// (HandleMain) and removes itself.

#include <memory>
#include <string>

#include "engine/app/architecture.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "game/foundation/cloud_anim.h"
#include "game/foundation/scene_loader.h"
#include "game/home/hide_show_progress_bar.h"
#include "game/ui_framework/fade_ui_panel.h"

namespace Tolvane::UI::UIPanel {

class UILauncher final : public Fennix::UI::Panels::FadeUIPanel, public engine::IController {
 public:
  // Kept for the boot to set; the scene loaded is always "GameScene".
  std::string SceneName;

  engine::IArchitecture& GetArchitecture() const override;
  bool DontDestroyOnClear() const override { return true; }
  void OnESCClick() override {}

  // Template wiring, before the panel wakes: the group of the launcher's own artwork.
  void SetPanelGroup(engine::CanvasGroup* group) { cgPanel_ = group; }

  LoadingScreen::CloudAnim* GetCloudAnim() const { return cloudAnim_.Get(); }
  UIComponent::HideShowProgressBar* ProgressBar() const { return progressBar_.Get(); }
  engine::CanvasGroup* PanelGroup() const { return cgPanel_.Get(); }

 protected:
  void Awake() override;
  engine::Task<void> OnAnimationIn(engine::CancellationToken token) override;
  void OnAnimationInEnd() override;
  engine::Task<void> OnAnimationOut(engine::CancellationToken token) override;
  void OnAnimationOutEnd() override;

 private:
  engine::Handle<LoadingScreen::CloudAnim> cloudAnim_;
  engine::Handle<UIComponent::HideShowProgressBar> progressBar_;
  engine::Handle<engine::CanvasGroup> cgPanel_;
  std::unique_ptr<Scene::SceneLoader> sceneLoader_;
};

}  // namespace Tolvane::UI::UIPanel
