#pragma once
// The buy-a-prop pop-up: one prop for coins or for a rewarded ad. Whoever opened it hears
// after it has closed whether the prop was obtained.

#include <functional>

#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/foundation/reward.h"
#include "game/ui_framework/pop_ui_panel.h"

namespace Tolvane::UI::UIPanel {

class UIGetProp final : public Fennix::UI::Panels::PopUIPanel {
 public:
  struct Parts {
    engine::Text* txtTitle = nullptr;
    engine::Text* txtDesc = nullptr;
    engine::Text* txtCost = nullptr;
    // The offered prop: its icon and amount.
    engine::Image* rwdIcon = nullptr;
    engine::Text* rwdAmount = nullptr;
    engine::Button* btnBuy = nullptr;
    engine::Button* btnAd = nullptr;
  };
  // Template wiring, before the panel wakes.
  void SetParts(const Parts& parts);

  // From the show's initialiser: the offer and who hears the outcome (true when the
  // prop was obtained), once the panel has finished closing.
  void Init(Reward::Reward reward, std::function<void(bool)> callback);

  // Not enough coins: the toast and nothing else; otherwise pays, grants and closes.
  void OnBuyClick();
  // A rewarded ad named after the prop; only an earned reward grants it and closes.
  void OnAdClick();

  const Reward::Reward& GetReward() const { return reward_; }
  bool GetSuccess() const { return getSuccess_; }

 protected:
  void Awake() override;
  engine::Task<void> OnAnimationIn(engine::CancellationToken token) override;
  void OnAnimationOutEnd() override;

 private:
  void Grant();

  engine::Handle<engine::Text> txtTitle_;
  engine::Handle<engine::Text> txtDesc_;
  engine::Handle<engine::Text> txtCost_;
  engine::Handle<engine::Image> rwdIcon_;
  engine::Handle<engine::Text> rwdAmount_;
  engine::Handle<engine::Button> btnBuy_;
  engine::Handle<engine::Button> btnAd_;
  Reward::Reward reward_{Reward::RewardType::hammer, 1};
  std::function<void(bool)> callback_;
  bool getSuccess_ = false;
};

}  // namespace Tolvane::UI::UIPanel
