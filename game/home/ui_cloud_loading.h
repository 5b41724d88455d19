#pragma once
// The cloud cover: an overlay that whitens the screen under arriving clouds, runs its
// action while nothing of the screen shows, uncovers it again and destroys itself. Shown
// through UIManagerExtension::CloudLoad, never through the panel stack, so the back key
// never reaches it.

#include <functional>

#include "engine/scene/object.h"
#include "game/foundation/cloud_anim.h"
#include "game/ui_framework/fade_ui_panel.h"

namespace Tolvane::UI::UIPanel {

class UICloudLoading final : public Fennix::UI::Panels::FadeUIPanel {
 public:
  // Runs under the cover; may be empty. An error it raises is logged and the cover still
  // goes out and removes itself.
  std::function<void()> OnAction;

  bool DontDestroyOnClear() const override { return true; }
  void OnESCClick() override {}

  LoadingScreen::CloudAnim* GetCloudAnim() const { return cloudAnim_.Get(); }

 protected:
  void Awake() override;
  engine::Task<void> OnAnimationIn(engine::CancellationToken token) override;
  void OnAnimationInEnd() override;
  engine::Task<void> OnAnimationOut(engine::CancellationToken token) override;
  void OnAnimationOutEnd() override;

 private:
  engine::Handle<LoadingScreen::CloudAnim> cloudAnim_;
};

}  // namespace Tolvane::UI::UIPanel
