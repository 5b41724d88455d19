/*
 * Fills a pop-up with a title, a description and one cell per reward, dropping the cells of the
 * previous fill. SetParts has to come before Init, which works from the handles and the template
 * key stored there.
 */
#include "game/level/ui_rewards_preview.h"

#include "engine/assets/templates.h"
#include "engine/base/log.h"
#include "engine/scene/game_object.h"
#include "game/home/reward_item.h"

namespace Tolvane::UI::UIPanel {

void UIRewardsPreview::SetParts(const Parts& parts) {
  txtTitle_ = parts.txtTitle;
  txtDesc_ = parts.txtDesc;
  content_ = parts.content;
  rewardItemTemplate_ = parts.rewardItemTemplate;
}

void UIRewardsPreview::Init(const std::string& title, const std::string& desc,
                            const std::vector<Reward::Reward>& rewards) {
  if (engine::Text* text = txtTitle_.Get()) text->SetText(title);
  if (engine::Text* text = txtDesc_.Get()) text->SetText(desc);
  engine::Transform* content = content_.Get();
  // Without a parent for the cells the texts are still updated, but nothing is removed or built.
  if (!content) return;
  // Destroyed children leave the hierarchy only at the end of the frame: collect first.
  std::vector<engine::GameObject*> old;
  for (int i = 0; i < content->ChildCount(); ++i) old.push_back(content->GetChild(i)->GetGameObject());
  for (engine::GameObject* o : old) engine::Destroy(o);
  for (const Reward::Reward& reward : rewards) {
    engine::GameObject* copy = engine::Templates::Instantiate(rewardItemTemplate_, content);
    auto* cell = copy ? copy->GetComponent<Reward::RewardItem>() : nullptr;
    // A copy without the component is destroyed so no blank cell stays in the list; the remaining
    // rewards still get theirs.
    if (!cell) {
      if (copy) engine::Destroy(copy);
      engine::Log::Error("UIRewardsPreview: the reward cell template " + rewardItemTemplate_ + " has no RewardItem");
      continue;
    }
    cell->Init(reward, 1);
  }
}

}  // namespace Tolvane::UI::UIPanel
