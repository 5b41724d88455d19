#pragma once
// The in-level screen: level (or date) label, countdown, star bar and the pause button
// over the board. It drives the countdown's look from the level clocks, and freezes the
// three clocks while any other panel is shown over it.

#include <vector>

#include "engine/app/architecture.h"
#include "engine/app/subscription.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/foundation/timer.h"
#include "game/ui_framework/anim_mono.h"
#include "game/ui_framework/fade_ui_panel.h"

namespace Tolvane::Systems {
class GameSystem;
}

namespace Tolvane::UI::UIPanel {

class UIGame final : public Fennix::UI::Panels::FadeUIPanel, public engine::IController {
 public:
  // Countdown thresholds: red alert below the first, pulsing below the second.
  static constexpr float RedAlertSeconds = 10;
  static constexpr float PulseSeconds = 20;

  struct Parts {
    engine::Button* btnSettings = nullptr;
    engine::Text* txtTime = nullptr;
    engine::Text* txtLevel = nullptr;
    engine::RectTransform* rtTimer = nullptr;
    engine::RectTransform* rtLevel = nullptr;
    engine::GameObject* goRedAlert = nullptr;
    Fennix::AnimMono::AutoScaleAnim* clockAnim = nullptr;
    Fennix::AnimMono::AutoScaleAnim* timerTextAnim = nullptr;
    // The star bar's area, shown in normal levels only.
    engine::GameObject* starBar = nullptr;
  };
  // Template wiring, before the panel wakes.
  void SetParts(const Parts& parts);

  engine::IArchitecture& GetArchitecture() const override;
  // The back key does nothing here; the pause button is the way out.
  void OnESCClick() override {}

  engine::Text* TimeText() const { return txtTime_.Get(); }
  engine::Text* LevelText() const { return txtLevel_.Get(); }
  engine::GameObject* RedAlert() const { return goRedAlert_.Get(); }
  engine::GameObject* StarBar() const { return starBar_.Get(); }
  engine::RectTransform* TimerRect() const { return rtTimer_.Get(); }
  engine::RectTransform* LevelRect() const { return rtLevel_.Get(); }
  bool Pulsing() const;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnBoardBuilt();
  void RegisterTimers();
  void ShowRemaining(float remaining);
  void AlertOff();
  void OnPanelShow(Fennix::UI::Panels::AbstractUIPanel* panel);
  void OnPanelHide(Fennix::UI::Panels::AbstractUIPanel* panel);

  engine::Handle<engine::Button> btnSettings_;
  engine::Handle<engine::Text> txtTime_;
  engine::Handle<engine::Text> txtLevel_;
  engine::Handle<engine::RectTransform> rtTimer_;
  engine::Handle<engine::RectTransform> rtLevel_;
  engine::Handle<engine::GameObject> goRedAlert_;
  engine::Handle<Fennix::AnimMono::AutoScaleAnim> clockAnim_;
  engine::Handle<Fennix::AnimMono::AutoScaleAnim> timerTextAnim_;
  engine::Handle<engine::GameObject> starBar_;
  Systems::GameSystem* mGameSystem = nullptr;

  engine::Subscription boardBuilt_;
  engine::Subscription panelShow_;
  engine::Subscription panelHide_;
};

}  // namespace Tolvane::UI::UIPanel
