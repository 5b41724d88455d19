/*
 * Builds the object trees of the in-level panels and registers a builder for each under a template
 * key. A panel's builder makes the root, adds the panel's component, lays out its widgets and
 * passes the ones the panel works with through SetParts, so layout stays here and behaviour in the
 * panel classes. Popups share one frame, whose dimmer, window and close button go to the panel
 * before the rest is built. Positions are offsets of a rectangle's centre, with y growing upwards.
 */
#include "game/level/level_panel_templates.h"

#include <string>
#include <vector>

#include "engine/assets/templates.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/foundation/localized_text.h"
#include "game/level/ui_exit_confirm.h"
#include "game/level/ui_game.h"
#include "game/level/ui_game_entry.h"
#include "game/level/ui_get_prop.h"
#include "game/level/ui_lose.h"
#include "game/level/ui_pause.h"
#include "game/level/ui_times_up.h"
#include "game/ui_framework/anim_mono.h"
#include "game/ui_framework/safe_area.h"
#include "game/ui_framework/ui_look.h"

namespace Tolvane::UI {

using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using Look::ButtonColour;
using Localization::LocalizedText;

namespace {

// Used both to register the switch and to tell the pause panel which template to ask for, so the
// two cannot drift apart.
constexpr const char* PauseToggleKey = "UI/Widgets/PauseToggle";

// A text that follows the language; give it its key with SetKey.
LocalizedText* Localize(engine::Text* text) { return text->GetGameObject()->AddComponent<LocalizedText>(); }
LocalizedText* Localize(engine::Button* button) {
  return Localize(button->GetGameObject()->GetComponentInChildren<engine::Text>(true));
}

// A rectangle hung from a corner or edge of its parent: `anchor` (0..1 each way) is the
// point of the parent it hangs from, `position` its centre's offset from there.
GameObject* Hang(Transform* parent, std::string name, Vector2 anchor, Vector2 position, Vector2 size) {
  GameObject* o = Look::MakeRect(parent, std::move(name), position, size);
  // Both anchors at one point keep the size fixed whatever the parent's size. With anchor {1, 1}
  // and position {-150, -85} the centre lies 150 left of and 85 below the parent's top right
  // corner.
  o->GetRectTransform()->SetAnchors(anchor, anchor);
  return o;
}

// Text in the body colour.
engine::Text* Body(Transform* parent, std::string name, Vector2 position, Vector2 size, std::string_view role = "body") {
  engine::Text* text = Look::MakeText(parent, std::move(name), "", role, Look::Colour("textDark"), position, size);
  text->SetWrap(true);
  return text;
}

// A pulse of about a 15th of the size, there and back once per run.
Fennix::AnimMono::AutoScaleAnim* Pulse(GameObject* o) {
  auto* anim = o->AddComponent<Fennix::AnimMono::AutoScaleAnim>();
  // The scale runs from 1 to 1.15 at 0.3 seconds and is back at 1 at 0.6, so the loop joins
  // without a jump. The component starts switched off, and the pointer is returned so that its
  // owner can switch it on.
  anim->curve = engine::EaseCurve({{0, 1, 0, 0}, {0.5f, 1.15f, 0, 0}, {1, 1, 0, 0}});
  anim->duration = 0.6f;
  anim->loop = true;
  anim->SetEnabled(false);
  return anim;
}

// The bar is 1080 wide and its parts hang from its left or right end. The pause button covers 30
// to 160, the level plate 197.5 to 448.5, the timer 496 to 746 and the star bar 820 to 1040, so
// widening one part eats into the gap beside it.
GameObject* BuildUIGame(Transform* parent) {
  GameObject* root = Look::MakePanelRoot(parent, "UIGame");
  auto* panel = root->AddComponent<UIPanel::UIGame>();
  GameObject* safe = engine::GameObject::CreateUI("Safe", root->GetTransform());
  safe->SetLayer(5);
  safe->AddComponent<Fennix::UI::Component::SafeArea>();
  // The bar hangs from the safe area and not from the root, so it keeps clear of a notch. Its
  // centre is 85 below the top edge, half its height of 170, so the two top edges meet.
  GameObject* top = Hang(safe->GetTransform(), "Top", {0.5f, 1}, {0, -85}, {1080, 170});
  Transform* bar = top->GetTransform();

  UIPanel::UIGame::Parts parts;
  parts.btnSettings = Look::MakeIconButton(bar, "BtnSettings", "pause", {0, 0}, {130, 130});
  parts.btnSettings->GetRectTransform()->SetAnchors({0, 0.5f}, {0, 0.5f});
  // The offset is set again after the anchors because it now counts from the bar's left edge: a
  // centre at 95, less half of 130, leaves a margin of 30.
  parts.btnSettings->GetRectTransform()->SetAnchoredPosition({95, 0});

  GameObject* level = Hang(bar, "Level", {0, 1}, {323, -85}, {251, 81});
  Look::MakeInnerFrame(level->GetTransform(), "Plate", {0, 0}, {0, 0})->GetRectTransform()->StretchToParent();
  parts.txtLevel = Look::MakeText(level->GetTransform(), "Text", "", "header", Look::Colour("textDark"), {0, 0}, {0, 0});
  parts.txtLevel->GetRectTransform()->StretchToParent();
  parts.rtLevel = level->GetRectTransform();

  GameObject* timer = Hang(bar, "Timer", {1, 1}, {-459, -85}, {250, 81});
  parts.rtTimer = timer->GetRectTransform();
  engine::Image* plate = Look::MakeInnerFrame(timer->GetTransform(), "Plate", {0, 0}, {0, 0});
  plate->GetRectTransform()->StretchToParent();
  // Made after the plate and before the clock and digits, so it covers the first and leaves the
  // others readable. The backdrop's picture is then swapped for a sliced one, whose corners keep
  // their shape when stretched.
  parts.goRedAlert = Look::MakeBackdrop(timer->GetTransform(), "RedAlert", Look::Colour("danger"))->GetGameObject();
  parts.goRedAlert->GetComponent<engine::Image>()->SetSprite(Look::KitSprite("PanelInner"));
  parts.goRedAlert->GetComponent<engine::Image>()->SetType(engine::Image::Type::Sliced);
  parts.goRedAlert->SetActive(false);
  engine::Image* clock = Look::MakeIcon(timer->GetTransform(), "Clock", "clock", {-85, 0}, {76, 76});
  parts.clockAnim = Pulse(clock->GetGameObject());
  parts.txtTime = Look::MakeText(timer->GetTransform(), "Text", "00:00", "number", Look::Colour("textDark"), {30, 0},
                                 {160, 81});
  parts.timerTextAnim = Pulse(parts.txtTime->GetGameObject());

  // The star bar's room; its counter joins it.
  GameObject* stars = Hang(bar, "StarBar", {1, 1}, {-150, -85}, {220, 81});
  Look::MakeInnerFrame(stars->GetTransform(), "Plate", {0, 0}, {0, 0})->GetRectTransform()->StretchToParent();
  Look::MakeIcon(stars->GetTransform(), "Icon", "star", {-75, 0}, {80, 80});
  parts.starBar = stars;

  panel->SetParts(parts);
  return root;
}

// A switch: green while its setting is on; the grey "off" face (the toggle's mark) shows
// while the toggle is on, since a toggle that is on stands for a setting that is off.
// The picture (the first child) sits above it, the label below.
GameObject* BuildPauseToggle(Transform* parent) {
  // Measured from the face's centre, the picture spans 70 to 180 and the label -115 to -55, both
  // clear of the face's own -52 to 52. The picture gets no sprite here, and it has to be made
  // before the other children to stay the first.
  GameObject* o = Look::MakeRect(parent, "Toggle", {0, 0}, {176, 104});
  auto* onFace = o->AddComponent<engine::Image>();
  onFace->SetSprite(Look::KitSprite("ToggleOn"));
  Look::MakeRect(o->GetTransform(), "Icon", {0, 125}, {110, 110})->AddComponent<engine::Image>()->SetRaycastTarget(false);
  GameObject* off = Look::MakeRect(o->GetTransform(), "Off", {0, 0}, {176, 104});
  auto* offFace = off->AddComponent<engine::Image>();
  offFace->SetSprite(Look::KitSprite("ToggleOff"));
  // The off face covers the green one exactly, so it lets presses through to the face beneath,
  // which is the toggle's target graphic.
  offFace->SetRaycastTarget(false);
  Look::MakeText(o->GetTransform(), "Label", "", "small", Look::Colour("textDark"), {0, -85}, {220, 60});
  auto* toggle = o->AddComponent<engine::Toggle>();
  toggle->SetTargetGraphic(onFace);
  toggle->SetMarkGraphic(offFace);
  return o;
}

GameObject* BuildUIPause(Transform* parent) {
  GameObject* root = Look::MakePanelRoot(parent, "UIPause");
  auto* panel = root->AddComponent<UIPanel::UIPause>();
  Look::PopupParts pop = Look::MakePopup(root->GetTransform(), {860, 980}, "Paused");
  Localize(pop.title)->SetKey("pause_title");
  panel->SetBlocker(pop.dim);
  panel->SetPanel(pop.window);
  panel->SetBackButton(pop.close);

  GameObject* toggles = Look::MakeRect(pop.window, "Toggles", {0, 150}, {720, 240});
  // Three switches of 176 with two gaps of 60 take 648 of the row's 720, so a fourth would not fit
  // at this spacing. With expansion off they stay together in the middle instead of spreading over
  // the row.
  auto* row = toggles->AddComponent<engine::HorizontalLayoutGroup>();
  row->SetSpacing(60);
  row->SetChildAlignment(engine::TextAnchor::MiddleCenter);
  row->SetChildForceExpandWidth(false);
  row->SetChildForceExpandHeight(false);
  UIPanel::UIPause::Parts parts;
  parts.btnRestart = Look::MakeButton(pop.window, "BtnRestart", "Restart", ButtonColour::Green, {0, -120});
  Localize(parts.btnRestart)->SetKey("restart");
  parts.btnBackMenu = Look::MakeButton(pop.window, "BtnBackMenu", "Menu", ButtonColour::Blue, {0, -310});
  Localize(parts.btnBackMenu)->SetKey("back_to_menu");
  // The switches are not built here: the panel gets the template key, the row to put them in and
  // the pictures. A picture is told apart only by its place in the list, so keep this order in
  // step with the panel's settings.
  parts.toggleTemplate = PauseToggleKey;
  parts.toggleContent = toggles->GetTransform();
  parts.toggleSprites = {Look::Icon("sound"), Look::Icon("music"), Look::Icon("vibration")};
  panel->SetParts(parts);
  return root;
}

GameObject* BuildUIGetProp(Transform* parent) {
  GameObject* root = Look::MakePanelRoot(parent, "UIGetProp");
  auto* panel = root->AddComponent<UIPanel::UIGetProp>();
  Look::PopupParts pop = Look::MakePopup(root->GetTransform(), {860, 1000}, "-");
  panel->SetBlocker(pop.dim);
  panel->SetPanel(pop.window);
  panel->SetBackButton(pop.close);

  UIPanel::UIGetProp::Parts parts;
  parts.txtTitle = pop.title;
  GameObject* reward = Look::MakeRect(pop.window, "Reward", {0, 200}, {240, 240});
  Look::MakeInnerFrame(reward->GetTransform(), "Frame", {0, 0}, {240, 240});
  parts.rwdIcon = Look::MakeIcon(reward->GetTransform(), "Icon", "hammer", {0, 10}, {170, 170});
  parts.rwdAmount = Look::MakeText(reward->GetTransform(), "Amount", "x1", "number", Look::Colour("textDark"),
                                   {60, -85}, {120, 60});
  parts.txtDesc = Body(pop.window, "Desc", {0, -20}, {720, 160});
  parts.btnBuy = Look::MakeButton(pop.window, "BtnBuy", "", ButtonColour::Green, {-190, -300}, {340, 150});
  parts.btnBuy->GetGameObject()->GetComponentInChildren<engine::Text>(true)->SetText("");
  Look::MakeIcon(parts.btnBuy->GetTransform(), "Coin", "coin", {-90, 6}, {70, 70})->SetRaycastTarget(false);
  parts.txtCost = Look::MakeText(parts.btnBuy->GetTransform(), "Cost", "0", "button", Look::Colour("textLight"),
                                 {30, 6}, {180, 100});
  parts.btnAd = Look::MakeButton(pop.window, "BtnAd", "Free", ButtonColour::Orange, {190, -300}, {340, 150});
  Localize(parts.btnAd)->SetKey("watch_ad");
  panel->SetParts(parts);
  return root;
}

GameObject* BuildUITimesUp(Transform* parent) {
  GameObject* root = Look::MakePanelRoot(parent, "UITimesUp");
  auto* panel = root->AddComponent<UIPanel::UITimesUp>();
  Look::PopupParts pop = Look::MakePopup(root->GetTransform(), {860, 900}, "Time's up!");
  Localize(pop.title)->SetKey("times_up_title");
  panel->SetBlocker(pop.dim);
  panel->SetPanel(pop.window);
  panel->SetBackButton(pop.close);
  Look::MakeIcon(pop.window, "Clock", "clock", {0, 170}, {200, 200});
  Localize(Body(pop.window, "Desc", {0, 0}, {720, 120}))->SetKey("times_up_desc");
  engine::Button* addTime = Look::MakeButton(pop.window, "BtnAddTime", "More time", ButtonColour::Orange, {0, -170});
  Localize(addTime)->SetKey("add_time");
  engine::Button* restart = Look::MakeButton(pop.window, "BtnRestart", "Restart", ButtonColour::Green, {0, -340});
  Localize(restart)->SetKey("restart");
  // Both arguments are buttons, so swapping them would still compile and each would then do the
  // other's work.
  panel->SetParts(restart, addTime);
  return root;
}

GameObject* BuildUILose(Transform* parent) {
  GameObject* root = Look::MakePanelRoot(parent, "UILose");
  auto* panel = root->AddComponent<UIPanel::UILose>();
  Look::PopupParts pop = Look::MakePopup(root->GetTransform(), {860, 900}, "No room left!");
  Localize(pop.title)->SetKey("lose_title");
  panel->SetBlocker(pop.dim);
  panel->SetPanel(pop.window);
  panel->SetBackButton(pop.close);
  Localize(Body(pop.window, "Desc", {0, 130}, {720, 160}))->SetKey("lose_desc");
  // The shuffle offer takes this place.
  Look::MakeRect(pop.window, "ShuffleOffer", {0, -130}, {440, 150});
  engine::Button* restart = Look::MakeButton(pop.window, "BtnRestart", "Restart", ButtonColour::Green, {0, -320});
  Localize(restart)->SetKey("restart");
  panel->SetParts(restart);
  return root;
}

// One cost of leaving: an icon and its count.
GameObject* CostItem(Transform* parent, std::string name, std::string_view icon, float x) {
  GameObject* item = Look::MakeRect(parent, std::move(name), {x, 60}, {200, 200});
  Look::MakeInnerFrame(item->GetTransform(), "Frame", {0, 0}, {200, 200});
  Look::MakeIcon(item->GetTransform(), "Icon", icon, {0, 15}, {120, 120});
  Look::MakeText(item->GetTransform(), "Count", "0", "number", Look::Colour("danger"), {0, -65}, {180, 60});
  return item;
}

GameObject* BuildUIExitConfirm(Transform* parent) {
  GameObject* root = Look::MakePanelRoot(parent, "UIExitConfirm");
  auto* panel = root->AddComponent<UIPanel::UIExitConfirm>();
  Look::PopupParts pop = Look::MakePopup(root->GetTransform(), {860, 900}, "Leave level?");
  Localize(pop.title)->SetKey("exit_title");
  panel->SetBlocker(pop.dim);
  panel->SetPanel(pop.window);
  panel->SetBackButton(pop.close);
  Localize(Body(pop.window, "Desc", {0, 250}, {720, 110}))->SetKey("exit_desc");
  GameObject* costs = Look::MakeRect(pop.window, "Costs", {0, 0}, {720, 240});
  UIPanel::UIExitConfirm::Parts parts;
  // The panel receives the three item roots and not their texts, so a count can be reached only
  // through its item, as the child named Count. Take care when renaming or moving that child.
  parts.goStamina = CostItem(costs->GetTransform(), "Stamina", "stamina", -230);
  parts.goStar = CostItem(costs->GetTransform(), "Star", "star", 0);
  parts.goKey = CostItem(costs->GetTransform(), "Key", "chest", 230);
  parts.btnYes = Look::MakeButton(pop.window, "BtnYes", "Leave", ButtonColour::Orange, {0, -300});
  Localize(parts.btnYes)->SetKey("leave");
  panel->SetParts(parts);
  return root;
}

GameObject* BuildUIGameEntry(Transform* parent) {
  GameObject* root = Look::MakePanelRoot(parent, "UIGameEntry");
  auto* panel = root->AddComponent<UIPanel::UIGameEntry>();
  Look::PopupParts pop = Look::MakePopup(root->GetTransform(), {900, 1100}, "Level");
  panel->SetBlocker(pop.dim);
  panel->SetPanel(pop.window);
  panel->SetBackButton(pop.close);

  UIPanel::UIGameEntry::Parts parts;
  // The title goes to the panel and gets no language key, which would compete with the text the
  // panel writes.
  parts.txtLevel = pop.title;
  Localize(Body(pop.window, "Boosts", {0, 300}, {760, 80}, "header"))->SetKey("choose_boosts");
  GameObject* slots = Look::MakeRect(pop.window, "Props", {0, 110}, {780, 240});
  // The order here fixes the slot numbers: slot i gets icons[i] and place i in propBtns. Another
  // boost needs a longer array, a higher loop limit and more room, since centres at -260, 0 and
  // 260 with slots 220 wide already use 740 of the row's 780.
  static const char* const icons[] = {"start_cart", "start_more_time", "start_double_star"};
  for (int i = 0; i < 3; ++i) {
    GameObject* slot = Look::MakeRect(slots->GetTransform(), std::string("Prop") + std::to_string(i),
                                      {(static_cast<float>(i) - 1) * 260, 0}, {220, 220});
    Look::MakeInnerFrame(slot->GetTransform(), "Frame", {0, 0}, {220, 220});
    Look::MakeIcon(slot->GetTransform(), "Icon", icons[i], {0, 0}, {160, 160});
    parts.propBtns.push_back(slot->GetTransform());
  }
  parts.btnFreeGift = Look::MakeButton(pop.window, "BtnFreeGift", "Free boost", ButtonColour::Orange, {0, -130},
                                       {440, 130});
  Localize(parts.btnFreeGift)->SetKey("free_gift");
  // The button stands 60 right of centre to make room for the stamina icon at its left end. In the
  // window the icon spans -275 to -165 and the button -170 to 290, which keeps the pair close to
  // the middle.
  parts.btnStart = Look::MakeButton(pop.window, "BtnStart", "Play", ButtonColour::Green, {60, -330}, {460, 160});
  Localize(parts.btnStart)->SetKey("play");
  parts.goStamina = Look::MakeIcon(parts.btnStart->GetTransform(), "Stamina", "stamina", {-280, 0}, {110, 110})
                        ->GetGameObject();
  // Lies in the very place of the plain stamina icon, so showing both would stack them.
  parts.goInfiniteStamina =
      Look::MakeIcon(parts.btnStart->GetTransform(), "InfiniteStamina", "stamina_infinite", {-280, 0}, {110, 110})
          ->GetGameObject();
  panel->SetParts(parts);
  return root;
}

}  // namespace

// Only keys and functions are passed, so no panel is built here and the order does not matter: the
// pause panel holds the switch's key, not the switch. Registration has to come before the first
// request for one of these keys.
void RegisterLevelPanelTemplates() {
  engine::Templates::Register("UI/UIGame", BuildUIGame);
  engine::Templates::Register(PauseToggleKey, BuildPauseToggle);
  engine::Templates::Register("UI/UIPause", BuildUIPause);
  engine::Templates::Register("UI/UIGetProp", BuildUIGetProp);
  engine::Templates::Register("UI/UITimesUp", BuildUITimesUp);
  engine::Templates::Register("UI/UILose", BuildUILose);
  engine::Templates::Register("UI/UIExitConfirm", BuildUIExitConfirm);
  engine::Templates::Register("UI/UIGameEntry", BuildUIGameEntry);
}

}  // namespace Tolvane::UI
