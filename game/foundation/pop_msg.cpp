/*
 * Builds the toast view and runs its fade. BuildPopMsg, registered as a template, assembles the
 * band, the label and the PopMsg component and hands the component its text and canvas group.
 * Awake then makes the view invisible and transparent to input, and each Show sets the text and
 * replaces the running sequence with a new one.
 */
#include "game/foundation/pop_msg.h"

#include "engine/assets/image_info.h"
#include "engine/assets/templates.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"

namespace Tolvane::PopMsg {

void PopMsg::Awake() {
  // Handles already set by the template are kept; otherwise the object is searched, and a missing
  // group is added, so `group` below has something to point to.
  if (!canvasGroup_.Get()) canvasGroup_ = GetGameObject()->GetComponent<engine::CanvasGroup>();
  if (!canvasGroup_.Get()) canvasGroup_ = GetGameObject()->AddComponent<engine::CanvasGroup>();
  if (!text_.Get()) text_ = GetGameObject()->GetComponentInChildren<engine::Text>(true);
  engine::CanvasGroup* group = canvasGroup_.Get();
  group->SetBlocksRaycasts(false);
  group->SetAlpha(0);
}

// Ends the fade with the view, so that the sequence does not go on driving a group that is being
// destroyed.
void PopMsg::OnDestroy() { sq_.Kill(); }

void PopMsg::Show(const std::string& message) {
  if (engine::Text* text = text_.Get()) text->SetText(message);
  engine::CanvasGroup* group = canvasGroup_.Get();
  if (!group) return;
  sq_.Kill();  // stops where it stands: the next fade starts from the current alpha
  sq_ = engine::Sequence::Create();
  // A full run takes 0.5 + 1.5 + 0.5 = 2.5 s. The fade-in keeps its 0.5 s even when it starts from
  // a partly visible toast, so it then climbs more slowly.
  sq_.Append(engine::Tweens::Fade(group, 1.0f, kFadeIn))
      .AppendInterval(kHold)
      .Append(engine::Tweens::Fade(group, 0.0f, kFadeOut))
      .SetTarget(engine::Handle<engine::Object>(this));
}

namespace {

// Layout in canvas units of the 1080 x 1920 reference screen.
constexpr engine::Vector2 kBandSize{880, 150};
// Taken off both sides: the text gets 880 - 2 * 40 = 800 units of width.
constexpr float kTextPadding = 40;
constexpr int kFontSize = 44;
// The kit's dim colour (#140e24), a little denser than its 0.65 so text reads on any board.
constexpr engine::Color kBandColor{20 / 255.0f, 14 / 255.0f, 36 / 255.0f, 0.8f};
constexpr const char* kBandImage = "Sprites/Board/blocker";
constexpr float kBandBorder = 36;

engine::GameObject* BuildPopMsg(engine::Transform* parent) {
  engine::GameObject* root = engine::GameObject::CreateUI("PopMsg", parent);
  engine::RectTransform* rect = root->GetRectTransform();
  rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect->SetPivot({0.5f, 0.5f});
  rect->SetAnchoredPosition({0, 0});
  rect->SetSizeDelta(kBandSize);
  auto* group = root->AddComponent<engine::CanvasGroup>();

  // Created before the label, so as the earlier sibling it is drawn behind the text.
  engine::GameObject* band = engine::GameObject::CreateUI("Bg", root->GetTransform());
  band->GetRectTransform()->StretchToParent();
  auto* bandImage = band->AddComponent<engine::Image>();
  // Without the picture the band stays a plain rectangle in the same colour, and the toast still
  // works.
  if (auto sprite = engine::SpriteFromImage(kBandImage)) {
    // The border must be set before the sprite is handed over; sliced drawing keeps the corners'
    // shape while the middle stretches to the band's size.
    sprite->border = {kBandBorder, kBandBorder, kBandBorder, kBandBorder};
    bandImage->SetSprite(*sprite);
    bandImage->SetType(engine::Image::Type::Sliced);
  }
  bandImage->SetColor(kBandColor);
  bandImage->SetRaycastTarget(false);

  engine::GameObject* label = engine::GameObject::CreateUI("Text", root->GetTransform());
  engine::RectTransform* labelRect = label->GetRectTransform();
  labelRect->StretchToParent();
  labelRect->SetOffsetMin({kTextPadding, 0});
  labelRect->SetOffsetMax({-kTextPadding, 0});
  auto* text = label->AddComponent<engine::Text>();
  text->SetFontSize(kFontSize);
  text->SetAlignment(engine::TextAnchor::MiddleCenter);
  text->SetColor(engine::Color::White());
  text->SetRaycastTarget(false);

  auto* view = root->AddComponent<PopMsg>();
  view->text_ = text;
  view->canvasGroup_ = group;
  return root;
}

}  // namespace

// The name must stay equal to the key PopMsgSystem loads, or no toast can be made.
void RegisterPopMsgTemplate() { engine::Templates::Register("PopMsg", BuildPopMsg); }

}  // namespace Tolvane::PopMsg
