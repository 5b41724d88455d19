#include "game/home/reward_templates.h"

#include "engine/assets/templates.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/image.h"
#include "game/home/reward_item.h"
#include "game/ui_framework/ui_look.h"

namespace Tolvane::UI {

namespace {

engine::GameObject* BuildRewardItem(engine::Transform* parent) {
  // Narrower than its icon: rows lay cells out 300 apart plus their width, and three
  // must fit across the screen.
  engine::GameObject* root = Look::MakeRect(parent, "RewardItem", {0, 0}, {120, 170});
  auto* item = root->AddComponent<Reward::RewardItem>();
  engine::Image* icon = Look::MakeIcon(root->GetTransform(), "Icon", "coin", {0, 20}, {150, 150});
  icon->SetRaycastTarget(false);
  // A dark pill under the amount reads on the dark reveal and on light pop-ups alike.
  engine::GameObject* pill = Look::MakeRect(root->GetTransform(), "AmountPlate", {0, -62}, {132, 54});
  auto* plate = pill->AddComponent<engine::Image>();
  plate->SetSprite(Look::KitSprite("Badge"));
  plate->SetColor(Look::Colour("textOutline"));
  plate->SetRaycastTarget(false);
  engine::Text* amount = Look::MakeText(root->GetTransform(), "Amount", "", "small", Look::Colour("textLight"),
                                        {0, -62}, {132, 54});
  amount->SetRaycastTarget(false);
  item->SetParts(icon, amount);
  return root;
}

}  // namespace

void RegisterRewardTemplates() { engine::Templates::Register(RewardItemKey, BuildRewardItem); }

}  // namespace Tolvane::UI
