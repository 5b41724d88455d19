/*
 * Builds the reward panel, the reward preview popup and the chest objects in code and registers
 * each builder under an asset key. A builder makes the object tree, adds the controlling component
 * and hands it the child references through SetParts. The reward panel does not build its chests:
 * it receives their keys, one per chest type, made by the same function that makes the keys for
 * registration.
 */
#include "game/level/reward_panel_templates.h"

#include <string>

#include "engine/assets/templates.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "game/home/reward_templates.h"
#include "game/level/chest_anim.h"
#include "game/level/ui_rewards.h"
#include "game/level/ui_rewards_preview.h"
#include "game/ui_framework/ui_look.h"

namespace Tolvane::UI {

using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using Look::ButtonColour;
using UIPanel::ChestType;

namespace {

constexpr Vector2 ChestSize{360, 360};

// One row drives both the key given to the reward panel and the builder registered for it. A new
// chest type needs a row here, with `gift` choosing the lidded box over the picture that swaps
// sprites.
struct ChestEntry {
  ChestType type;
  const char* name;
  bool gift;
};
constexpr ChestEntry Chests[] = {
    {ChestType::StarChest, "StarChest", false},          {ChestType::SpecialCargoChest, "SpecialCargoChest", true},
    {ChestType::DailyChallengeChest, "DailyChallengeChest", false}, {ChestType::LevelChest, "LevelChest", false},
    {ChestType::DailyRwdChest, "DailyRwdChest", true},
};

// "StarChest" becomes "UI/Chests/StarChest". Registration and the panel both go through here, so
// the two cannot drift apart.
std::string ChestKey(const char* name) { return std::string("UI/Chests/") + name; }

// The chest picture over its glow; the glow shows once it is open.
GameObject* BuildNormalChest(Transform* parent, const char* name) {
  GameObject* root = Look::MakeRect(parent, name, {0, 0}, ChestSize);
  auto* anim = root->AddComponent<UIComponent::NormalChestAnim>();
  UIComponent::NormalChestAnim::Parts parts;
  // Made before the picture so that it lies behind it; at 640 against 360 it reaches out on all
  // sides.
  parts.goLight = Look::MakeIcon(root->GetTransform(), "Light", "chest_light", {0, 20}, {640, 640})->GetGameObject();
  parts.goLight->GetComponent<engine::Image>()->SetRaycastTarget(false);
  parts.img = Look::MakeIcon(root->GetTransform(), "Img", "chest", {0, 0}, ChestSize);
  parts.img->SetRaycastTarget(false);
  parts.closedSprite = Look::Icon("chest");
  parts.openSprite = Look::Icon("chest_open");
  anim->SetParts(parts);
  return root;
}

// A box whose lid sits on top of it and moves with it until it flies off.
GameObject* BuildGiftChest(Transform* parent, const char* name) {
  GameObject* root = Look::MakeRect(parent, name, {0, 0}, ChestSize);
  auto* anim = root->AddComponent<UIComponent::GiftChestAnim>();
  engine::Image* body = Look::MakeIcon(root->GetTransform(), "Body", "gift_box", {0, -20}, {320, 320});
  body->SetRaycastTarget(false);
  // Parented to the body, not the root, so its offset of 80 is measured from the body, which
  // itself sits 20 below the root's centre.
  engine::Image* lid = Look::MakeIcon(body->GetTransform(), "Lid", "gift_lid", {0, 80}, {320, 320});
  lid->SetRaycastTarget(false);
  anim->SetParts(body->GetRectTransform(), lid->GetRectTransform());
  return root;
}

GameObject* BuildUIRewards(Transform* parent) {
  GameObject* root = Look::MakePanelRoot(parent, "UIRewards");
  auto* panel = root->AddComponent<UIPanel::UIRewards>();
  UIPanel::UIRewards::Parts parts;
  engine::Image* block = Look::MakeBackdrop(root->GetTransform(), "Block", Look::Colour("dim"));
  parts.cgBlock = block->GetGameObject()->AddComponent<engine::CanvasGroup>();

  GameObject* title = Look::MakeRect(root->GetTransform(), "Title", {0, 700}, {1000, 260});
  parts.title = title->GetTransform();
  // The 120 high title at 40 and the 100 high description at -70 meet at -20, so neither covers
  // the other.
  parts.txtTitle = Look::MakeText(title->GetTransform(), "Text", "", "title", Look::Colour("gold"), {0, 40}, {1000, 120});
  parts.txtDesc = Look::MakeText(title->GetTransform(), "Desc", "", "body", Look::Colour("textLight"), {0, -70},
                                 {960, 100});
  parts.txtDesc->SetWrap(true);

  // Rows stand at heights above the bottom edge, the chest just below it.
  GameObject* rows = Look::MakeRect(root->GetTransform(), "Root", {0, 0}, {1080, 400});
  // With the pivot on the bottom edge, the anchored position below places that edge and not the
  // middle: the area starts at -330 and reaches 400 up, to 70.
  rows->GetRectTransform()->SetPivot({0.5f, 0});
  rows->GetRectTransform()->SetAnchoredPosition({0, -330});
  parts.root = rows->GetRectTransform();

  GameObject* btns = Look::MakeRect(root->GetTransform(), "Btns", {0, -740}, {1080, 340});
  parts.btns = btns->GetTransform();
  // The offset of 85 is a quarter of the group's 340 height, which centres each button in its own
  // half.
  parts.btnDouble = Look::MakeButton(btns->GetTransform(), "BtnDouble", "Double", ButtonColour::Orange, {0, 85});
  parts.btnClose = Look::MakeButton(btns->GetTransform(), "BtnClose", "Continue", ButtonColour::Green, {0, -85});

  parts.rewardItemTemplate = RewardItemKey;
  // Stored by the enum's value, so the order of the table does not matter, but each ChestType
  // value listed there must be a valid index into this array.
  for (const ChestEntry& c : Chests) parts.chestAnimTemplates[static_cast<size_t>(c.type)] = ChestKey(c.name);
  panel->SetParts(parts);
  return root;
}

GameObject* BuildUIRewardsPreview(Transform* parent) {
  GameObject* root = Look::MakePanelRoot(parent, "UIRewardsPreview");
  auto* panel = root->AddComponent<UIPanel::UIRewardsPreview>();
  Look::PopupParts pop = Look::MakePopup(root->GetTransform(), {900, 800}, "-");
  // The popup helper makes the dimmer, window, close button and title; the panel has to be told of
  // each, as it does not search for them.
  panel->SetBlocker(pop.dim);
  panel->SetPanel(pop.window);
  panel->SetBackButton(pop.close);
  UIPanel::UIRewardsPreview::Parts parts;
  parts.txtTitle = pop.title;
  parts.txtDesc = Look::MakeText(pop.window, "Desc", "", "body", Look::Colour("textDark"), {0, 190}, {760, 120});
  parts.txtDesc->SetWrap(true);
  GameObject* content = Look::MakeRect(pop.window, "Content", {0, -90}, {780, 300});
  auto* row = content->AddComponent<engine::HorizontalLayoutGroup>();
  row->SetSpacing(40);
  row->SetChildAlignment(engine::TextAnchor::MiddleCenter);
  // Without forced expansion the items are not spread over the 780 width: a short row stays
  // together in the middle, 40 apart.
  row->SetChildForceExpandWidth(false);
  row->SetChildForceExpandHeight(false);
  parts.content = content->GetTransform();
  parts.rewardItemTemplate = RewardItemKey;
  panel->SetParts(parts);
  return root;
}

}  // namespace

void RegisterRewardPanelTemplates() {
  engine::Templates::Register("UI/UIRewards", BuildUIRewards);
  engine::Templates::Register("UI/UIRewardsPreview", BuildUIRewardsPreview);
  for (const ChestEntry& c : Chests) {
    // The pointer is copied into the lambdas, which outlive this loop; it points to a string
    // literal, so it stays valid whenever a chest is built.
    const char* name = c.name;
    if (c.gift)
      engine::Templates::Register(ChestKey(name), [name](Transform* parent) { return BuildGiftChest(parent, name); });
    else
      engine::Templates::Register(ChestKey(name), [name](Transform* parent) { return BuildNormalChest(parent, name); });
  }
}

}  // namespace Tolvane::UI
