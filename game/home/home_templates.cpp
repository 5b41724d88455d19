/*
 * Builds the launcher, cloud screen, main menu and tab pages in code and registers the builders
 * under template keys. A builder receives a parent, creates its object tree below it, hands the
 * finished parts to the panel component and returns the root. BuildMain does not build its pages:
 * it passes their keys to the page controller, and these keys are the ones RegisterHomeTemplates
 * fills in. The launcher and the cloud screen share the same cloud animation.
 */
#include "game/home/home_templates.h"

#include <string>
#include <vector>

#include "engine/assets/templates.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/foundation/cloud_anim.h"
#include "game/foundation/localized_text.h"
#include "game/home/hide_show_progress_bar.h"
#include "game/home/ui_cloud_loading.h"
#include "game/home/ui_launcher.h"
#include "game/home/ui_main.h"
#include "game/home/ui_main_btn.h"
#include "game/home/ui_main_pages.h"
#include "game/ui_framework/safe_area.h"
#include "game/ui_framework/single_select_group.h"
#include "game/ui_framework/sub_panel.h"
#include "game/ui_framework/ui_look.h"

namespace Tolvane::UI {

using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using Localization::LocalizedText;

namespace {

// Used for the bar and for the bottom edge of the pages, so the two meet without a gap or overlap.
constexpr float TabBarHeight = 230;

// Returns the new component so that the caller can set its key; the text passed must not be null.
LocalizedText* Localize(engine::Text* text) { return text->GetGameObject()->AddComponent<LocalizedText>(); }

// A UI object that fills its parent, used for layers that follow the parent's size.
GameObject* Stretched(Transform* parent, std::string name) {
  GameObject* o = GameObject::CreateUI(std::move(name), parent);
  o->SetLayer(5);
  o->GetRectTransform()->StretchToParent();
  return o;
}

GameObject* BuildLauncher(Transform* parent) {
  GameObject* root = Look::MakePanelRoot(parent, "UILauncher");
  auto* panel = root->AddComponent<UIPanel::UILauncher>();
  // A starting value; the boot routine sets the same name again when it shows the launcher.
  panel->SceneName = "GameScene";
  GameObject* art = Stretched(root->GetTransform(), "Panel");
  // This group covers the backdrop, logo, title and bar. The clouds are added to the root instead,
  // so changing this group's alpha leaves them untouched.
  panel->SetPanelGroup(art->AddComponent<engine::CanvasGroup>());
  Look::MakeBackdrop(art->GetTransform(), "Backdrop", Look::Colour("primary"));
  Look::MakeIcon(art->GetTransform(), "Logo", "chest", {0, 260}, {360, 360});
  engine::Text* title = Look::MakeText(art->GetTransform(), "Title", "Tolvane", "title", Look::Colour("textLight"),
                                       {0, 0}, {900, 160});
  // Doubles whatever size the "title" style gave, so it follows changes to that style.
  title->SetFontSize(title->FontSize() * 2);

  // The bar: a track with its fill, fading as one.
  constexpr Vector2 size{640, 56};
  // Margin between track and fill on each side: the full fill is 640 - 12 = 628 wide and 56 - 12 =
  // 44 high.
  constexpr float inset = 6;
  GameObject* track = Look::MakeRect(art->GetTransform(), "ProgressBar", {0, -520}, size);
  auto* trackImage = track->AddComponent<engine::Image>();
  trackImage->SetSprite(Look::KitSprite("ProgressTrack"));
  trackImage->SetType(engine::Image::Type::Sliced);
  GameObject* fill = GameObject::CreateUI("Fill", track->GetTransform());
  fill->SetLayer(5);
  engine::RectTransform* fillRect = fill->GetRectTransform();
  // Anchor and pivot both sit at the middle of the left edge, so a change in width moves only the
  // right end of the fill.
  fillRect->SetAnchors({0, 0.5f}, {0, 0.5f});
  fillRect->SetPivot({0, 0.5f});
  fillRect->SetAnchoredPosition({inset, 0});
  fillRect->SetSizeDelta({size.x - 2 * inset, size.y - 2 * inset});
  auto* fillImage = fill->AddComponent<engine::Image>();
  fillImage->SetSprite(Look::KitSprite("ProgressFill"));
  fillImage->SetType(engine::Image::Type::Sliced);
  // The component goes on the track because its canvas group is added to its own object; the fill
  // and the loading text are children of the track and fade with it.
  track->AddComponent<UIComponent::HideShowProgressBar>()->SetBar(fillRect);
  Localize(Look::MakeText(track->GetTransform(), "Loading", "Loading", "small", Look::Colour("textLight"), {0, 70},
                          {640, 60}))
      ->SetKey("loading");

  // A child of the root, beside the art and not inside it, which keeps the clouds outside the
  // panel group.
  LoadingScreen::CloudAnim::Create(root->GetTransform());
  return root;
}

// Nothing but the panel component and the clouds: this screen has no backdrop of its own.
GameObject* BuildCloudLoading(Transform* parent) {
  GameObject* root = Look::MakePanelRoot(parent, "UICloudLoading");
  root->AddComponent<UIPanel::UICloudLoading>();
  LoadingScreen::CloudAnim::Create(root->GetTransform());
  return root;
}

struct TabLook {
  const char* name;
  const char* icon;
};

// One tab of the bar: the plate, the highlight behind the icon, the icon and the label.
UIComponent::UIMainBtn* MakeTab(Transform* bar, const TabLook& look, float x, float width) {
  GameObject* tab = Look::MakeRect(bar, look.name, {x, 0}, {width, TabBarHeight});
  auto* plate = tab->AddComponent<engine::Image>();
  plate->SetSprite(Look::KitSprite("TabOff"));
  plate->SetType(engine::Image::Type::Sliced);
  tab->AddComponent<engine::Button>();
  GameObject* highlight = Stretched(tab->GetTransform(), "Highlight");
  auto* on = highlight->AddComponent<engine::Image>();
  on->SetSprite(Look::KitSprite("TabOn"));
  on->SetType(engine::Image::Type::Sliced);
  // The highlight and the icon lie over the plate; with their raycasts off, touches reach the
  // plate that carries the button.
  on->SetRaycastTarget(false);
  auto* highlightGroup = highlight->AddComponent<engine::CanvasGroup>();
  // A tab starts unselected, with its highlight invisible. The group is handed to UIMainBtn below
  // together with the icon.
  highlightGroup->SetAlpha(0);
  highlightGroup->SetBlocksRaycasts(false);
  engine::Image* icon = Look::MakeIcon(tab->GetTransform(), "Icon", look.icon, {0, 10}, {128, 128});
  icon->SetRaycastTarget(false);
  auto* button = tab->AddComponent<UIComponent::UIMainBtn>();
  button->SetParts(icon, highlightGroup);
  return button;
}

GameObject* BuildMain(Transform* parent) {
  GameObject* root = Look::MakePanelRoot(parent, "UIMain");
  auto* panel = root->AddComponent<UIPanel::UIMain>();
  Look::MakeBackdrop(root->GetTransform(), "Backdrop", Look::Colour("panel"));
  // Pages and tab bar are both children of this object, so they move together with the safe area;
  // the backdrop stays on the root and fills the whole panel.
  GameObject* safe = Stretched(root->GetTransform(), "Safe");
  safe->AddComponent<Fennix::UI::Component::SafeArea>();

  GameObject* pages = Stretched(safe->GetTransform(), "Pages");
  // Raises the bottom edge by the bar's height; the other three edges stay on the safe area.
  pages->GetRectTransform()->SetOffsetMin({0, TabBarHeight});
  auto* ctrl = pages->AddComponent<Fennix::UI::SubUI::SubUICtrl>();
  std::vector<Fennix::Interface::GameObjectTemplate> pageTemplates;
  // Gives keys such as "UI/SubUIShop". A name without a matching registration at the end of these
  // builders has no template behind it.
  for (const char* name : UIPanel::UIMain::TabPageNames()) pageTemplates.push_back({std::string("UI/") + name});
  ctrl->SetSubPanels(std::move(pageTemplates));

  GameObject* bar = GameObject::CreateUI("Tabs", safe->GetTransform());
  bar->SetLayer(5);
  engine::RectTransform* barRect = bar->GetRectTransform();
  // Anchored along the whole bottom edge. With stretched anchors the size delta is added to the
  // parent's width, so the 0 below means full width, and the bottom pivot lets the height grow
  // upwards.
  barRect->SetAnchors({0, 0}, {1, 0});
  barRect->SetPivot({0.5f, 0});
  barRect->SetAnchoredPosition({0, 0});
  barRect->SetSizeDelta({0, TabBarHeight});
  auto* group = bar->AddComponent<Fennix::UIComponents::SingleSelectGroup>();

  // The order is the order on screen, and the index also links a tab to its button and sprite. It
  // should stay in step with TabPageNames, which lists the pages separately.
  static const TabLook tabs[UIPanel::UIMain::TabCount] = {
      {"Shop", "tab_shop"}, {"Daily", "tab_daily"}, {"Home", "tab_home"}, {"Theme", "tab_themes"}, {"Rank", "tab_rank"}};
  // With five tabs this is 216 units; the 1080 is fixed and does not follow the bar's actual
  // width.
  constexpr float width = 1080.0f / UIPanel::UIMain::TabCount;
  std::vector<UIComponent::UIMainBtn*> buttons;
  std::vector<engine::Sprite> sprites;
  for (int i = 0; i < UIPanel::UIMain::TabCount; ++i) {
    // The 2 is the middle index of five, which centres the row: the tabs land at -432, -216, 0,
    // 216 and 432. Another tab count needs another middle.
    buttons.push_back(MakeTab(bar->GetTransform(), tabs[i], (static_cast<float>(i) - 2) * width, width));
    sprites.push_back(Look::Icon(tabs[i].icon));
  }
  // Both lists were filled in one loop, so entry i of each belongs to the same tab.
  panel->SetParts(group, ctrl, std::move(buttons), std::move(sprites));
  return root;
}

// A tab page's root with its title at the top.
template <class Page>
Page* PageRoot(Transform* parent, const char* name, engine::Text** title) {
  // The title is handed back through the pointer, because the callers treat it differently: most
  // give it a translation key, the home page fills it itself. The pointer must not be null.
  GameObject* root = Stretched(parent, name);
  auto* page = root->AddComponent<Page>();
  engine::Text* text = Look::MakeText(root->GetTransform(), "Title", "", "title", Look::Colour("textDark"), {0, 0},
                                      {900, 140});
  // MakeText placed the title relative to its default anchors. After moving them to the top centre
  // the position has to be set again, now 140 units below the top edge.
  text->GetRectTransform()->SetAnchors({0.5f, 1}, {0.5f, 1});
  text->GetRectTransform()->SetAnchoredPosition({0, -140});
  *title = text;
  return page;
}

// The page has only a title here; the daily challenge, theme and rank builders follow the same
// steps with their own page type and key.
GameObject* BuildShop(Transform* parent) {
  engine::Text* title = nullptr;
  auto* page = PageRoot<UISubPanel::SubUIShop>(parent, "SubUIShop", &title);
  Localize(title)->SetKey("shop");
  return page->GetGameObject();
}

GameObject* BuildDailyChallenge(Transform* parent) {
  engine::Text* title = nullptr;
  auto* page = PageRoot<UISubPanel::SubUIDailyChallenge>(parent, "SubUIDailyChallenge", &title);
  Localize(title)->SetKey("daily_challenge");
  return page->GetGameObject();
}

GameObject* BuildTheme(Transform* parent) {
  engine::Text* title = nullptr;
  auto* page = PageRoot<UISubPanel::SubUITheme>(parent, "SubUITheme", &title);
  Localize(title)->SetKey("themes");
  return page->GetGameObject();
}

GameObject* BuildRank(Transform* parent) {
  engine::Text* title = nullptr;
  auto* page = PageRoot<UISubPanel::SubUIRank>(parent, "SubUIRank", &title);
  Localize(title)->SetKey("rank");
  return page->GetGameObject();
}

GameObject* BuildHome(Transform* parent) {
  engine::Text* title = nullptr;
  auto* page = PageRoot<UISubPanel::SubUIHome>(parent, "SubUIHome", &title);
  // On this page the title serves as the level text: it gets no translation key and is passed to
  // the page, which holds it from then on.
  title->GetGameObject()->SetName("Level");
  engine::Button* start =
      Look::MakeButton(page->GetTransform(), "BtnStart", "Play", Look::ButtonColour::Green, {0, -420}, {560, 190});
  // The label is looked up among the button's children, so this relies on MakeButton having
  // created a text there.
  Localize(start->GetGameObject()->GetComponentInChildren<engine::Text>(true))->SetKey("play");
  page->SetParts(start, title);
  return page->GetGameObject();
}

}  // namespace

// Connects keys to builders; nothing is built until a template is requested. The "SubUI" keys must
// equal "UI/" plus a name from TabPageNames, since BuildMain composes them that way.
void RegisterHomeTemplates() {
  engine::Templates::Register("UI/UILauncher", BuildLauncher);
  engine::Templates::Register("UI/UICloudLoading", BuildCloudLoading);
  engine::Templates::Register("UI/UIMain", BuildMain);
  engine::Templates::Register("UI/SubUIShop", BuildShop);
  engine::Templates::Register("UI/SubUIDailyChallenge", BuildDailyChallenge);
  engine::Templates::Register("UI/SubUIHome", BuildHome);
  engine::Templates::Register("UI/SubUITheme", BuildTheme);
  engine::Templates::Register("UI/SubUIRank", BuildRank);
}

}  // namespace Tolvane::UI
