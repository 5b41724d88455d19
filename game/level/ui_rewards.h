#pragma once
// The full-screen reward reveal: grants the rewards as it is initialised (so leaving the
// app during the show loses nothing), optionally opens a chest the cells come out of,
// lays the cells out in one to three rows, offers to double everything for a rewarded
// ad, and on continue flies the icons away and closes. The back key does nothing.
//
//   ui->ShowUI<UIRewards>([&](UIRewards* p) { p->Init(rewards, true, ChestType::LevelChest); });

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/architecture.h"
#include "engine/scene/math.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/tasks/awaits.h"
#include "engine/tasks/task.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/foundation/reward.h"
#include "game/level/chest_anim.h"
#include "game/level/fly_object_system.h"
#include "game/level/ui_game_services.h"
#include "game/ui_framework/fade_ui_panel.h"
#include "game/ui_framework/ui_manager.h"

namespace Tolvane::Reward {
class RewardItem;
}

namespace Tolvane::UI::PanelCalls {

// Flies reward icons from `fromPos` to `to` (or to `toPos`; with neither, straight up).
// Nothing flies while the fly service lacks the operation.
template <class Fly = Systems::FlyObjectSystem>
void FlyRewardItem(Reward::RewardType type, int count, engine::Vector3 fromPos, engine::Transform* to,
                   engine::Vector3 toPos, bool isTrail, std::function<void()> callback) {
  if constexpr (requires(Fly& f) { f.FlyRewardItem(type, count, fromPos, to, toPos, isTrail, std::move(callback)); }) {
    if (auto* fly = Arch().GetSystem<Fly>())
      fly->FlyRewardItem(type, count, fromPos, to, toPos, isTrail, std::move(callback));
  }
}

}  // namespace Tolvane::UI::PanelCalls

namespace Tolvane::UI::UIPanel {

class UIRewards final : public Fennix::UI::Panels::FadeUIPanel, public engine::IController {
 public:
  // Rows: the width and height of a row, the room between its cells.
  static constexpr engine::Vector2 RowSize{1080, 100};
  static constexpr float RowSpacing = 300;
  // How much higher the rows stand when they come out of a chest.
  static constexpr float ChestLift = 300;

  struct Parts {
    engine::CanvasGroup* cgBlock = nullptr;
    // The template key of a reward cell.
    std::string rewardItemTemplate;
    engine::Transform* title = nullptr;
    engine::Transform* btns = nullptr;
    engine::Text* txtTitle = nullptr;
    engine::Text* txtDesc = nullptr;
    engine::RectTransform* root = nullptr;
    engine::Button* btnDouble = nullptr;
    engine::Button* btnClose = nullptr;
    // Template keys by ChestType 0 to 4.
    std::array<std::string, UIPanel::ChestTypeCount> chestAnimTemplates;
  };
  // Template wiring, before the panel wakes.
  void SetParts(const Parts& parts);

  // Builds the content and grants every reward once; random entries are drawn first.
  // No `title`: the text of "ui_rewards_title"; an empty `desc` hides the description;
  // a zero `toPos` gives the icons no target (they fly straight up). With
  // `useRealCount` a cell flies as many icons as its amount.
  void Init(const std::vector<Reward::Reward>& rewards, bool canDouble, ChestType chestType,
            std::optional<std::string> title = std::nullopt, const std::string& desc = {},
            engine::Vector3 toPos = {}, bool useRealCount = false);

  engine::IArchitecture& GetArchitecture() const override;
  void OnESCClick() override {}

  // Flies the icons, hides, waits a moment, closes; input stays locked until the close.
  void OnContinueClick();
  // A rewarded ad; a success grants everything again.
  void OnDoubleClick();
  void OnDoubleADFinished(bool success);

  // What one cell flies when the panel closes.
  struct Flight {
    Reward::RewardType type = Reward::RewardType::coin;
    int count = 1;
    engine::Vector3 fromPos;
    engine::Vector3 toPos;
  };
  // The flights of FlyAll, one per cell in row order.
  std::vector<Flight> Flights() const;

  const std::vector<Reward::Reward>& Rewards() const { return rewards_; }
  ChestType GetChestType() const { return chestType_; }
  UIComponent::ChestAnim* TargetChestAnim() const { return targetChestAnim_.Get(); }
  std::vector<engine::RectTransform*> Rows() const;
  const std::vector<engine::Vector3>& TargetPos() const { return targetPos_; }
  // The cells in list order.
  std::vector<Reward::RewardItem*> Cells() const;
  engine::Vector3 ToPos() const { return toPos_; }
  engine::RectTransform* Root() const { return root_.Get(); }

 protected:
  void Awake() override;
  void OnDisable() override;
  engine::Task<void> OnAnimationIn(engine::CancellationToken token) override;

 private:
  void InitRewards();
  engine::RectTransform* NewRow(const engine::Vector3& target);
  void Clear();
  void FlyAll();
  // Every row grows into its place from 0.1 s of `s`.
  void ShowAll(engine::Sequence& s);
  engine::Sequence HideAll();
  // With input locked: grants again and doubles the cells when `doubled`, waits
  // `waitBefore` ms, flies, hides, waits `waitAfter` ms; then unlocks and closes.
  engine::Task<void> FlyHideAndClose(int waitBefore, int waitAfter, bool doubled);

  engine::Handle<engine::CanvasGroup> cgBlock_;
  std::string rewardItemTemplate_;
  engine::Handle<engine::Transform> title_;
  engine::Handle<engine::Transform> btns_;
  engine::Handle<engine::Text> txtTitle_;
  engine::Handle<engine::Text> txtDesc_;
  engine::Handle<engine::RectTransform> root_;
  engine::Handle<engine::Button> btnDouble_;
  engine::Handle<engine::Button> btnClose_;
  std::array<std::string, UIPanel::ChestTypeCount> chestAnimTemplates_;

  std::vector<Reward::Reward> rewards_;
  ChestType chestType_ = ChestType::None;
  engine::Handle<UIComponent::ChestAnim> targetChestAnim_;
  std::vector<engine::Handle<engine::RectTransform>> rows_;
  std::vector<engine::Vector3> targetPos_;
  std::vector<engine::Handle<Reward::RewardItem>> cells_;
  engine::Vector3 toPos_;
  bool useRealCount_ = false;
  // True from a continue or a successful double until the next Init.
  bool leaving_ = false;
};

// A chest's reveal over the panel `Back`, done once `Back` is the current panel again
// (the reveal has closed). No manager: done at once.
template <class Back>
engine::Task<void> RevealThenBackTo(std::vector<Reward::Reward> rewards, bool canDouble, ChestType chest,
                                    engine::CancellationToken token) {
  Fennix::UI::UIManager* ui = Fennix::UI::UIManager::Existing();
  if (!ui) co_return;
  std::function<void(UIRewards*)> init = [rewards = std::move(rewards), canDouble, chest](UIRewards* panel) {
    panel->Init(rewards, canDouble, chest, std::nullopt, {}, {}, false);
  };
  // Made before the wait: a temporary inside a co_await expression is not safe here.
  engine::Task<void> show = ui->ShowUIAsync<UIRewards>(std::move(init));
  co_await show;
  co_await engine::WaitUntil(
      [] {
        Fennix::UI::UIManager* manager = Fennix::UI::UIManager::Existing();
        return !manager || dynamic_cast<Back*>(manager->CurrentAbstractUIPanel()) != nullptr;
      },
      token);
}

}  // namespace Tolvane::UI::UIPanel
