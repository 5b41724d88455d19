#include "game/home/reward_item.h"

#include "engine/scene/transform.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween.h"
#include "game/foundation/main.h"
#include "game/home/reward_system.h"

namespace Tolvane::Reward {

void RewardItem::SetParts(engine::Image* img, engine::Text* text) {
  img_ = img;
  text_ = text;
}

engine::IArchitecture& RewardItem::GetArchitecture() const { return Architectures::Main::Interface(); }

void RewardItem::Init(const Reward& reward, float scale) {
  reward_ = reward;
  auto* rewards = GetSystem<RewardSystem>();
  if (engine::Image* img = img_.Get(); img && rewards) img->SetSprite(rewards->GetRewardIcon(reward.type));
  if (engine::Text* text = text_.Get()) text->SetText(RewardSystem::GetRewardAmountText(reward));
  GetTransform()->SetLocalScale({scale, scale, scale});
}

void RewardItem::OnDouble() {
  engine::Text* text = text_.Get();
  if (!text) return;
  // Minutes of infinite stamina keep their own form ("1.5h"), so the cell reads what the
  // doubled grant gives.
  text->SetText(RewardSystem::GetRewardAmountText({reward_.type, reward_.amount * 2}));
  engine::Transform* t = text->GetTransform();
  // A second double in a row starts from rest, so the text does not end up enlarged.
  engine::Tweens::Kill(t);
  t->SetLocalScale({1, 1, 1});
  engine::Tweens::Scale(t, 1.5f, 0.1f).SetLoops(2, engine::LoopType::Yoyo);
}

}  // namespace Tolvane::Reward
