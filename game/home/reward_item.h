#pragma once
// The reward cell of every reward list: the reward's icon and its amount.

#include "engine/app/architecture.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/foundation/reward.h"

namespace Tolvane::Reward {

class RewardItem : public engine::Component, public engine::IController {
 public:
  // Template wiring.
  void SetParts(engine::Image* img, engine::Text* text);

  // Shows `reward` and scales the whole cell by `scale`.
  void Init(const Reward& reward, float scale);
  // Shows twice the amount with a bounce of the text; the kept reward stays as it was.
  void OnDouble();
  const Reward& GetReward() const { return reward_; }

  engine::IArchitecture& GetArchitecture() const override;

 private:
  engine::Handle<engine::Image> img_;
  engine::Handle<engine::Text> text_;
  Reward reward_;
};

}  // namespace Tolvane::Reward
