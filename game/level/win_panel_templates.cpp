/*
 * Builds the two win panels in code out of the UI kit, one builder function per panel, registered
 * by name at the end. Each builder makes a root, a dimmed backdrop, a content object with its
 * counters, meters and buttons, and last the celebration, so that it is drawn on top. The pointers
 * collected on the way go into a Parts struct, which SetParts hands to the component that will
 * drive them. That wiring has to be finished before the panel wakes. Small helpers make the
 * pictures, labels and plates and turn off their touch handling.
 */
#include "game/level/win_panel_templates.h"

#include <array>
#include <string>

#include "engine/assets/templates.h"
#include "engine/scene/game_object.h"
#include "engine/scene/sprite.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/level/cheer_anim.h"
#include "game/level/ui_win.h"
#include "game/level/ui_win_daily_challenge.h"
#include "game/level/win_widgets.h"
#include "game/models/coin_model.h"
#include "game/ui_framework/progress_bars.h"
#include "game/ui_framework/ui_look.h"

namespace Tolvane::UI {

using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using Look::ButtonColour;
namespace Widgets = UIComponent::UIWin;

namespace {

// Goods drawn around the logo, from the goods sprites.
constexpr std::array<int, UIComponent::LogoAnim::GoodsCount> FrontGoods{3, 12, 27, 40, 55};
// No index is shared with the front row, so the logo shows no goods twice. Both arrays need an
// entry for each of the GoodsCount places, because BuildLogo reads them by that count.
constexpr std::array<int, UIComponent::LogoAnim::GoodsCount> BackGoods{8, 19, 33, 47, 61};

// Pads the index to two digits to match the sprite names: 3 gives "cargo_03" and 12 gives
// "cargo_12".
engine::Sprite Good(int index) {
  engine::Sprite s;
  s.texture = std::string("Sprites/Cargo/cargo_") + (index < 10 ? "0" : "") + std::to_string(index);
  return s;
}

// A picture that never takes a touch: the celebration lies over the buttons.
engine::Image* Picture(Transform* parent, std::string name, std::string_view icon, Vector2 position, Vector2 size) {
  engine::Image* image = Look::MakeIcon(parent, std::move(name), icon, position, size);
  image->SetRaycastTarget(false);
  return image;
}

// Text that lets touches through, so a label laid over a button does not swallow the tap meant for
// it.
engine::Text* Label(Transform* parent, std::string name, std::string text, std::string_view role, Vector2 position,
                    Vector2 size, std::string_view colour = "textLight") {
  engine::Text* t = Look::MakeText(parent, std::move(name), std::move(text), role, Look::Colour(colour), position, size);
  t->SetRaycastTarget(false);
  return t;
}

// Sliced drawing keeps the sprite's border at its own size while the middle stretches, so one kit
// sprite can serve plates of very different shapes.
engine::Image* Plate(Transform* parent, std::string name, std::string_view kitSprite, Vector2 position, Vector2 size) {
  GameObject* o = Look::MakeRect(parent, std::move(name), position, size);
  auto* image = o->AddComponent<engine::Image>();
  image->SetSprite(Look::KitSprite(kitSprite));
  image->SetType(engine::Image::Type::Sliced);
  image->SetRaycastTarget(false);
  return image;
}

// Builds the logo from back to front: the panel plate, the rear goods, the word, then the front
// goods. Siblings made later are drawn over earlier ones, so changing this order would put goods
// over or under the word wrongly. The plate stays outside the group, which lets the animation move
// the two apart.
UIComponent::LogoAnim* BuildLogo(Transform* parent) {
  GameObject* logo = Look::MakeRect(parent, "Logo", {0, 120}, {760, 520});
  auto* anim = logo->AddComponent<UIComponent::LogoAnim>();
  UIComponent::LogoAnim::Parts parts;
  parts.panel = Plate(logo->GetTransform(), "Panel", "PanelBg", {0, 0}, {620, 300})->GetTransform();
  GameObject* group = Look::MakeRect(logo->GetTransform(), "Group", {0, 0}, {760, 520});
  parts.group = group->GetTransform();
  GameObject* back = Look::MakeRect(group->GetTransform(), "GoodsBack", {0, 170}, {700, 160});
  for (int i = 0; i < UIComponent::LogoAnim::GoodsCount; ++i) {
    // Centres are 120 apart starting at -240, so index 2 stands in the middle at 0 and index 4 at
    // 240. At 130 wide, neighbours overlap by 10; the front row uses 150 and overlaps by 30.
    auto* image = Look::MakeRect(back->GetTransform(), "Good" + std::to_string(i), {-240.0f + 120.0f * i, 0}, {130, 130})
                      ->AddComponent<engine::Image>();
    image->SetSprite(Good(BackGoods[static_cast<size_t>(i)]));
    image->SetRaycastTarget(false);
    parts.goodsBack[static_cast<size_t>(i)] = image->GetTransform();
  }
  parts.match = Label(group->GetTransform(), "Match", "MATCH!", "title", {0, 10}, {600, 160}, "gold")->GetTransform();
  GameObject* front = Look::MakeRect(group->GetTransform(), "GoodsFront", {0, -160}, {700, 160});
  for (int i = 0; i < UIComponent::LogoAnim::GoodsCount; ++i) {
    auto* image = Look::MakeRect(front->GetTransform(), "Good" + std::to_string(i), {-240.0f + 120.0f * i, 0}, {150, 150})
                      ->AddComponent<engine::Image>();
    image->SetSprite(Good(FrontGoods[static_cast<size_t>(i)]));
    image->SetRaycastTarget(false);
    parts.goodsFront[static_cast<size_t>(i)] = image->GetTransform();
  }
  anim->SetParts(parts);
  return anim;
}

// The celebration "Cheer": stretched over the panel, drawn over the content, never
// touched (the skip is read from the pointer itself).
UIComponent::CheerAnim* BuildCheer(Transform* root) {
  // The zero size is only a placeholder, as stretching to the parent sets the real one.
  GameObject* cheer = Look::MakeRect(root, "Cheer", {0, 0}, {0, 0});
  cheer->GetRectTransform()->StretchToParent();
  auto* anim = cheer->AddComponent<UIComponent::CheerAnim>();
  UIComponent::CheerAnim::Parts parts;
  parts.canvasGroup = cheer->AddComponent<engine::CanvasGroup>();
  parts.canvasGroup->SetBlocksRaycasts(false);
  Transform* t = cheer->GetTransform();

  parts.cheerParticle = Picture(t, "CheerParticle", "chest_light", {0, 120}, {1100, 1100})->GetGameObject();

  // The banner starts at the animation's own hidden height, so the template and CheerAnim agree on
  // the resting place.
  GameObject* banner = Look::MakeRect(t, "Banner", {0, UIComponent::CheerAnim::BannerHiddenY}, {1080, 1920});
  parts.banner = banner->GetRectTransform();
  Transform* bt = banner->GetTransform();
  // The ribbon's two ends hang from under its band and grow downwards.
  for (auto [name, x] : {std::pair{"BL", -360.0f}, std::pair{"BR", 360.0f}}) {
    engine::Image* end = Plate(bt, name, "HeaderRibbon", {x, 560}, {210, 0});
    // With the pivot on the top edge, a height of h covers y from 560 down to 560 - h. A centred
    // pivot would make the end grow upwards as well.
    end->GetRectTransform()->SetPivot({0.5f, 1});
    (x < 0 ? parts.bL : parts.bR) = end->GetRectTransform();
  }
  // The band covers y from 535 to 705, so the top of the two ends at 560 is tucked 25 units behind
  // it. It has to be made after them to hide the joint.
  Plate(bt, "Band", "HeaderRibbon", {0, 620}, {900, 170});
  Label(bt, "Text", "Well done!", "title", {0, 625}, {860, 150});
  parts.logoAnim = BuildLogo(bt);

  constexpr std::array<Vector2, UIComponent::CheerAnim::ParticleCount> places{
      Vector2{-380, 420}, Vector2{380, 420}, Vector2{-420, -180}, Vector2{420, -180}};
  // The first two places are the upper corners and get 150-unit stars; the lower two get 110.
  // Reordering the places would therefore change the sizes too.
  for (size_t i = 0; i < places.size(); ++i)
    parts.particles[i] = Picture(t, "Particle" + std::to_string(i), "star", places[i], {i < 2 ? 150.0f : 110.0f, i < 2 ? 150.0f : 110.0f})
                             ->GetTransform();

  // The hint is plain text, not a button. Its own canvas group lets it fade apart from the rest of
  // the celebration.
  engine::Text* skip = Label(t, "Skip", "Tap to skip", "body", {0, -760}, {800, 90}, "textMuted");
  parts.cgSkip = skip->GetGameObject()->AddComponent<engine::CanvasGroup>();
  anim->SetParts(parts);
  return anim;
}

// A meter row "name": the icon, then the bar (which carries the row) with its "x/y" text
// "Bar/Text" over it. The icon stands under the bar so the chest's attention animation is found.
template <class Row>
Row* BuildRow(Transform* parent, std::string name, std::string_view icon, Vector2 position) {
  // Positions are worked out from the bar's centre at x 80: the bar runs from -250 to 410 in the
  // row, and the icon, 420 to the left of that centre, ends at -260, which leaves a gap of 10.
  GameObject* row = Look::MakeRect(parent, std::move(name), position, {900, 170});
  Fennix::UIComponents::SimpleProgressBar* bar = Look::MakeProgressBar(row->GetTransform(), "Bar", {80, 0}, {660, 70});
  Picture(bar->GetTransform(), "Icon", icon, {-420, 0}, {160, 160});
  engine::Text* text = Label(bar->GetTransform(), "Text", "0/0", "body", {0, 62}, {400, 56});
  // The widget must sit on the bar's object because ProgressRow::Awake looks for the
  // SimpleProgressBar there. The text has to be wired before that Awake, which builds the fraction
  // tween from it.
  auto* widget = bar->GetGameObject()->AddComponent<Row>();
  widget->SetText(text);
  return widget;
}

// The mark is placed relative to the bar, since the row component lives there. Its box starts at x
// 200, just where the fraction text's box ends. It stays hidden until PiggyBankProgress::Play
// finds the bank full.
Widgets::PiggyBankProgress* BuildPiggyRow(Transform* parent, Vector2 position) {
  auto* row = BuildRow<Widgets::PiggyBankProgress>(parent, "PiggyBank", "piggy_bank", position);
  engine::Text* full = Label(row->GetTransform(), "Full", "FULL", "badge", {270, 62}, {140, 56}, "gold");
  full->GetGameObject()->SetActive(false);
  row->SetFullMark(full->GetGameObject());
  return row;
}

// A counter "name" with its icon and its number "name/Text".
engine::Text* BuildCounter(Transform* parent, std::string name, std::string_view icon, Vector2 position) {
  // Returns the number's text rather than the counter, so the caller can write the amount or hand
  // the text to its panel.
  GameObject* counter = Look::MakeRect(parent, std::move(name), position, {380, 150});
  Picture(counter->GetTransform(), "Icon", icon, {-110, 0}, {130, 130});
  return Label(counter->GetTransform(), "Text", "0", "number", {70, 0}, {220, 130});
}

// Builds the panel for an ordinary level. The star and coin numbers start at "0" and are handed
// over in Parts for the panel to fill in, as are both meters, the buttons and the celebration.
GameObject* BuildUIWin(Transform* parent) {
  GameObject* root = Look::MakePanelRoot(parent, "UIWin");
  auto* panel = root->AddComponent<UIPanel::UIWin>();
  UIPanel::UIWin::Parts parts;
  Look::MakeBackdrop(root->GetTransform(), "Bg", Look::Colour("dim"));

  GameObject* content = Look::MakeRect(root->GetTransform(), "Content", {0, 0}, {1080, 1920});
  parts.cgPanel = content->AddComponent<engine::CanvasGroup>();
  Transform* c = content->GetTransform();
  Label(c, "Title", "Level Complete!", "title", {0, 700}, {1000, 160}, "gold");
  parts.txtStar = BuildCounter(c, "Star", "star", {-210, 470});
  parts.txtCoin = BuildCounter(c, "Coin", "coin", {210, 470});
  parts.levelChestProgress = BuildRow<Widgets::LevelChestProgress>(c, "LevelChest", "chest", {0, 230});
  parts.piggyBankProgress = BuildPiggyRow(c, {0, 0});

  // The caption is empty because the button's face is put together from children: the star count,
  // an arrow, the doubled count and a star. None of them takes touches, so a tap on any of them
  // still reaches the button.
  parts.btnDouble = Look::MakeButton(c, "BtnDouble", "", ButtonColour::Orange, {0, -420}, {560, 160});
  Transform* d = parts.btnDouble->GetTransform();
  parts.txtOriginalStar = Label(d, "OriginalStar", "0", "button", {-150, 0}, {140, 100});
  Label(d, "Arrow", "->", "button", {-40, 0}, {80, 100});
  parts.txtDoubleStar = Label(d, "DoubleStar", "0", "button", {70, 0}, {140, 100});
  Picture(d, "Star", "star", {185, 0}, {90, 90});
  parts.btnNext = Look::MakeButton(c, "BtnNext", "Next", ButtonColour::Green, {0, -620});

  parts.cheerAnim = BuildCheer(root->GetTransform());
  panel->SetParts(parts);
  return root;
}

// Follows the same plan as BuildUIWin with fewer parts: no stars, no doubling button, and the
// month chest in place of the level chest.
GameObject* BuildUIWinDailyChallenge(Transform* parent) {
  GameObject* root = Look::MakePanelRoot(parent, "UIWinDailyChallenge");
  auto* panel = root->AddComponent<UIPanel::UIWinDailyChallenge>();
  UIPanel::UIWinDailyChallenge::Parts parts;
  Look::MakeBackdrop(root->GetTransform(), "Bg", Look::Colour("dim"));

  GameObject* content = Look::MakeRect(root->GetTransform(), "Panel", {0, 0}, {1080, 1920});
  parts.panel = content->GetTransform();
  Transform* c = content->GetTransform();
  Label(c, "Title", "Challenge Complete!", "title", {0, 640}, {1000, 160}, "gold");
  // The amount is fixed, so it is written here once (50 with the present CoinPerGame) and the text
  // is not passed to the panel.
  BuildCounter(c, "Coin", "coin", {0, 440})->SetText(std::to_string(Models::CoinModel::CoinPerGame));
  parts.dailyChallengeChestProgress =
      BuildRow<Widgets::DailyChallengeChestProgress>(c, "DailyChest", "chest", {0, 200});
  parts.piggyBankProgress = BuildPiggyRow(c, {0, -30});
  parts.btnNext = Look::MakeButton(c, "BtnNext", "Next", ButtonColour::Green, {0, -520});

  // The returned animation is dropped on purpose: this panel's Parts has no field for it, and the
  // panel finds it among its children.
  BuildCheer(root->GetTransform());
  panel->SetParts(parts);
  return root;
}

}  // namespace

// Has to run before either panel is requested by name.
void RegisterWinPanelTemplates() {
  engine::Templates::Register("UI/UIWin", BuildUIWin);
  engine::Templates::Register("UI/UIWinDailyChallenge", BuildUIWinDailyChallenge);
}

}  // namespace Tolvane::UI
