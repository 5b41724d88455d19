#pragma once
// The win panel of a normal level. Its opening animation books the win (coins, stars,
// the weekly rank score, piggy-bank progress, the level's special goods, the next level)
// before anything moves, then celebrates and shows the meters. Next opens the level
// chest when one is due, shows an interstitial and goes on: straight into level 2, else
// back to the menu under the clouds. The double button doubles the stars for a rewarded
// ad and then goes on by itself. The back key does nothing.

#include <memory>

#include "engine/app/architecture.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/home/tween_num_text.h"
#include "game/ui_framework/fade_ui_panel.h"

namespace Tolvane::Models {
class LevelModel;
}
namespace Tolvane::Systems {
class BoardSystem;
}
namespace Tolvane::UI::UIComponent {
class CheerAnim;
}
namespace Tolvane::UI::UIComponent::UIWin {
class LevelChestProgress;
class PiggyBankProgress;
}  // namespace Tolvane::UI::UIComponent::UIWin

namespace Tolvane::UI::UIPanel {

class UIWin final : public Fennix::UI::Panels::FadeUIPanel, public engine::IController {
 public:
  static constexpr float CountTime = 1.0f;
  static constexpr float DoubleCountTime = 0.5f;
  // Levels up to this one start straight from the win panel.
  static constexpr int DirectStartLevel = 2;

  struct Parts {
    UIComponent::UIWin::LevelChestProgress* levelChestProgress = nullptr;
    UIComponent::UIWin::PiggyBankProgress* piggyBankProgress = nullptr;
    UIComponent::CheerAnim* cheerAnim = nullptr;
    engine::Button* btnNext = nullptr;
    engine::Button* btnDouble = nullptr;
    engine::Text* txtStar = nullptr;
    engine::Text* txtCoin = nullptr;
    engine::Text* txtOriginalStar = nullptr;
    engine::Text* txtDoubleStar = nullptr;
    engine::CanvasGroup* cgPanel = nullptr;
  };
  // Template wiring, before the panel wakes.
  void SetParts(const Parts& parts);
  ~UIWin() override;

  engine::IArchitecture& GetArchitecture() const override;
  void OnESCClick() override {}

  void OnNextClick();
  void OnDoubleClick();
  void OnDoubleAdFinish(bool success);

  // This showing's stars and whether its level chest is due.
  int StarCountOnWin() const { return starCountOnWin_; }
  bool LevelChestFull() const { return levelChestFull_; }

 protected:
  void Awake() override;
  engine::Task<void> OnAnimationIn(engine::CancellationToken token) override;

 private:
  // The win into the player's state; nothing in it waits.
  void Book();
  engine::Task<void> OnNextAsync();
  engine::Task<void> HandleLevelChest(engine::CancellationToken token);
  engine::Task<void> DoubleAsync();

  engine::Handle<UIComponent::UIWin::LevelChestProgress> levelChestProgress_;
  engine::Handle<UIComponent::UIWin::PiggyBankProgress> piggyBankProgress_;
  engine::Handle<UIComponent::CheerAnim> cheerAnim_;
  engine::Handle<engine::Button> btnNext_;
  engine::Handle<engine::Button> btnDouble_;
  engine::Handle<engine::Text> txtStar_;
  engine::Handle<engine::Text> txtCoin_;
  engine::Handle<engine::Text> txtOriginalStar_;
  engine::Handle<engine::Text> txtDoubleStar_;
  engine::Handle<engine::CanvasGroup> cgPanel_;
  engine::Handle<engine::Component> rankUpAnim_;
  std::unique_ptr<Reward::TweenNumText> starTweenTxt_;
  std::unique_ptr<Reward::TweenNumText> coinTweenTxt_;
  Models::LevelModel* levelModel_ = nullptr;
  Systems::BoardSystem* mBoardSystem_ = nullptr;

  int starCountOnWin_ = 0;
  bool levelChestFull_ = false;
  // Set once next or a successful double has started leaving; cleared by each showing.
  bool leaving_ = false;
};

}  // namespace Tolvane::UI::UIPanel
