#pragma once
// The win panel of a daily-challenge level. Its opening animation marks the day won,
// books the coins and the piggy-bank share, then celebrates and shows the month chest's
// and the piggy bank's meters. Next collects a chest this win filled and shows its
// rewards, shows an interstitial and returns to the menu's daily-challenge tab under the
// clouds. No stars, rank score, special goods or level change. The back key does nothing.

#include "engine/app/architecture.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/ui/selectable.h"
#include "game/ui_framework/fade_ui_panel.h"

namespace Tolvane::UI::UIComponent {
class CheerAnim;
}
namespace Tolvane::UI::UIComponent::UIWin {
class DailyChallengeChestProgress;
class PiggyBankProgress;
}  // namespace Tolvane::UI::UIComponent::UIWin

namespace Tolvane::UI::UIPanel {

class UIWinDailyChallenge final : public Fennix::UI::Panels::FadeUIPanel, public engine::IController {
 public:
  struct Parts {
    UIComponent::UIWin::DailyChallengeChestProgress* dailyChallengeChestProgress = nullptr;
    UIComponent::UIWin::PiggyBankProgress* piggyBankProgress = nullptr;
    engine::Button* btnNext = nullptr;
    // The content, scaled in after the celebration.
    engine::Transform* panel = nullptr;
  };
  // Template wiring, before the panel wakes; the celebration is found among the children.
  void SetParts(const Parts& parts);

  engine::IArchitecture& GetArchitecture() const override;
  void OnESCClick() override {}
  void OnNextClick();

  // This showing: whether its win filled the month chest, and which chest that is.
  bool DailyChallengeChestFull() const { return dailyChallengeChestFull_; }
  int Phase() const { return phase_; }

 protected:
  void Awake() override;
  engine::Task<void> OnAnimationIn(engine::CancellationToken token) override;

 private:
  engine::Task<void> OnNextAsync();
  engine::Task<void> HandleDailyChallengeChest(engine::CancellationToken token);

  engine::Handle<UIComponent::UIWin::DailyChallengeChestProgress> dailyChallengeChestProgress_;
  engine::Handle<UIComponent::UIWin::PiggyBankProgress> piggyBankProgress_;
  engine::Handle<UIComponent::CheerAnim> cheerAnim_;
  engine::Handle<engine::Button> btnNext_;
  engine::Handle<engine::Transform> panel_;

  bool dailyChallengeChestFull_ = false;
  int phase_ = 0;
  bool leaving_ = false;
};

}  // namespace Tolvane::UI::UIPanel
