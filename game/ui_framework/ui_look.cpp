/*
 * Builds UI objects in one shared look, taken from a JSON kit that maps names to colours, font
 * sizes, plates and icons. The lookups fall back to a fixed or empty value and log each distinct
 * miss once, so building goes on without the kit. The Make functions create a centred or stretched
 * rect, then add graphics and behaviour, and the larger ones are assembled from the smaller. Sizes
 * are worked out at build time from the window's rect, so a window needs its size before its title
 * or close button is made.
 */
#include "game/ui_framework/ui_look.h"

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "engine/assets/asset_catalogue.h"
#include "engine/assets/image_info.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/ui_framework/progress_bars.h"
#include "game/ui_framework/sexy_btn.h"

namespace Tolvane::UI::Look {
namespace {

constexpr char kKitKey[] = "UI/Kit/kit";
constexpr int kUILayer = 5;  // the object layer the UI camera draws
// Magenta, so that a colour the kit lacks stands out on screen.
constexpr engine::Color kMissing{1, 0, 1, 1};

// The kit, read on first use; a miss is retried later (the catalogue may not be up yet).
const engine::Json& Kit() {
  static std::optional<engine::Json> kit;
  if (!kit) {
    if (std::optional<engine::Json> json = engine::AssetCatalogue::LoadJson(kKitKey); json && json->is_object()) {
      kit = std::move(*json);
    } else {
      static bool warned = false;
      if (!warned) engine::Log::Warning(std::string("UI kit ") + kKitKey + " not found; the look falls back");
      warned = true;
      // Static because a reference to it is returned. Being an empty object, it makes the lookups
      // miss and take their fallbacks.
      static const engine::Json empty = engine::Json::object();
      return empty;
    }
  }
  return *kit;
}

void WarnOnce(const std::string& what) {
  // Keyed by the whole message: a builder that runs many times logs the same miss once, while
  // another name still gets its own line.
  static std::set<std::string> seen;
  if (seen.insert(what).second) engine::Log::Warning("UI look: " + what);
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Takes six or eight hex digits after a #, in either case. "#FF8000" has 7 characters, so three
// pairs are read: FF is 15 * 16 + 15 = 255, 80 is 128 and 00 is 0, while alpha keeps its preset
// 255. The length test comes first, so an empty string never reaches text[0].
std::optional<engine::Color> ParseHex(const std::string& text) {
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
  int bytes[4] = {0, 0, 0, 255};
  for (size_t i = 0; i < (text.size() - 1) / 2; ++i) {
    const int hi = HexDigit(text[1 + 2 * i]);
    const int lo = HexDigit(text[2 + 2 * i]);
    if (hi < 0 || lo < 0) return std::nullopt;
    bytes[i] = hi * 16 + lo;
  }
  return engine::Color::FromRGBA8(bytes[0], bytes[1], bytes[2], bytes[3]);
}

engine::Sprite SpriteOf(const std::string& key) {
  if (std::optional<engine::Sprite> sprite = engine::SpriteFromImage(key)) return *sprite;
  WarnOnce("image " + key + " not found");
  // A miss still returns a sprite naming the key, so KitSprite can go on to add its border.
  engine::Sprite s;
  s.texture = key;
  return s;
}

engine::RectTransform* Rect(engine::GameObject* o) { return o->GetRectTransform(); }

std::string_view ButtonPlate(ButtonColour colour) {
  switch (colour) {
    case ButtonColour::Green: return "ButtonGreen";
    case ButtonColour::Blue: return "ButtonBlue";
    case ButtonColour::Orange: return "ButtonOrange";
    case ButtonColour::Grey: return "ButtonGrey";
  }
  // Catches a value outside the listed colours. With no default case in the switch, a compiler can
  // warn when a new colour has no plate.
  return "ButtonGreen";
}

engine::Image* SlicedImage(engine::GameObject* o, std::string_view plate) {
  auto* image = o->AddComponent<engine::Image>();
  image->SetSprite(KitSprite(plate));
  // Sliced drawing leaves the corners marked by the sprite's border unstretched, so one plate
  // serves many sizes.
  image->SetType(engine::Image::Type::Sliced);
  return image;
}

// The bounce and the tint: a pressed kit button darkens a little and springs back.
void MakePressable(engine::GameObject* o, engine::Button* button) {
  engine::Selectable::ColorBlock colours;
  // Equal channels darken the plate without shifting its hue; the disabled tint also lowers alpha
  // to 0.6.
  colours.pressed = {0.88f, 0.88f, 0.88f, 1};
  colours.disabled = {0.75f, 0.75f, 0.75f, 0.6f};
  button->SetColors(colours);
  o->AddComponent<SexyBtn>();
}

}  // namespace

engine::Color Colour(std::string_view name) {
  const engine::Json& kit = Kit();
  auto colours = kit.find("colors");
  if (colours != kit.end() && colours->is_object()) {
    auto it = colours->find(std::string(name));
    // A missing name, a value that is not a string and bad hex text all end in the same warning
    // and kMissing.
    if (it != colours->end() && it->is_string())
      if (std::optional<engine::Color> c = ParseHex(it->get<std::string>())) return *c;
  }
  WarnOnce("no colour " + std::string(name));
  return kMissing;
}

int FontSize(std::string_view role) {
  const engine::Json& kit = Kit();
  auto sizes = kit.find("fontSizes");
  if (sizes != kit.end() && sizes->is_object()) {
    auto it = sizes->find(std::string(role));
    // A size must be a JSON integer: 40.0 counts as a float and gives the fallback of 44.
    if (it != sizes->end() && it->is_number_integer()) return it->get<int>();
  }
  WarnOnce("no font size " + std::string(role));
  return 44;
}

engine::Sprite KitSprite(std::string_view name) {
  const engine::Json& kit = Kit();
  // Plates are top-level entries beside the "colors", "fontSizes" and "icons" tables, so a plate
  // cannot share one of those names.
  auto it = kit.find(std::string(name));
  // The contains test must stay ahead of the [] lookup, because a const Json may not be indexed by
  // an absent key.
  if (it == kit.end() || !it->is_object() || !it->contains("image") || !(*it)["image"].is_string()) {
    WarnOnce("no plate " + std::string(name));
    return {};
  }
  engine::Sprite sprite = SpriteOf((*it)["image"].get<std::string>());
  const engine::Json& border = (*it).value("border", engine::Json::array());
  // A border counts only as exactly four numbers; otherwise the sprite keeps its default border
  // and nothing is logged.
  if (border.is_array() && border.size() == 4 && border[0].is_number() && border[1].is_number() &&
      border[2].is_number() && border[3].is_number())
    sprite.border = {border[0].get<float>(), border[1].get<float>(), border[2].get<float>(), border[3].get<float>()};
  return sprite;
}

engine::Sprite Icon(std::string_view name) {
  const engine::Json& kit = Kit();
  auto icons = kit.find("icons");
  if (icons != kit.end() && icons->is_object()) {
    auto it = icons->find(std::string(name));
    // An icon entry is a bare image key, so unlike a plate it carries no border.
    if (it != icons->end() && it->is_string()) return SpriteOf(it->get<std::string>());
  }
  WarnOnce("no icon " + std::string(name));
  return {};
}

engine::GameObject* MakeRect(engine::Transform* parent, std::string name, engine::Vector2 position,
                             engine::Vector2 size) {
  engine::GameObject* o = engine::GameObject::CreateUI(std::move(name), parent);
  o->SetLayer(kUILayer);
  engine::RectTransform* r = Rect(o);
  // With anchors and pivot at the centre, the position is the offset from the parent's centre and
  // the size delta is the real size. Position {0, 50} with size {200, 100} covers x from -100 to
  // 100 and y from 0 to 100.
  r->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  r->SetPivot({0.5f, 0.5f});
  r->SetAnchoredPosition(position);
  r->SetSizeDelta(size);
  return o;
}

engine::GameObject* MakePanelRoot(engine::Transform* parent, std::string name) {
  engine::GameObject* o = engine::GameObject::CreateUI(std::move(name), parent);
  o->SetLayer(kUILayer);
  Rect(o)->StretchToParent();
  // A canvas with its own sorting lets a panel be ordered apart from its place in the hierarchy,
  // and the group below gives the whole panel one alpha and one input switch.
  o->AddComponent<engine::Canvas>()->SetOverrideSorting(true);
  o->AddComponent<engine::CanvasGroup>();
  return o;
}

engine::Image* MakeBackdrop(engine::Transform* parent, std::string name, engine::Color colour) {
  engine::GameObject* o = engine::GameObject::CreateUI(std::move(name), parent);
  o->SetLayer(kUILayer);
  Rect(o)->StretchToParent();
  auto* image = o->AddComponent<engine::Image>();
  image->SetColor(colour);
  return image;
}

// Size comes before position here, the reverse of MakeInnerFrame and MakeRect. Both are Vector2,
// so swapped arguments still compile.
engine::Image* MakePanelFrame(engine::Transform* parent, engine::Vector2 size, engine::Vector2 position) {
  return SlicedImage(MakeRect(parent, "Frame", position, size), "PanelBg");
}

engine::Image* MakeInnerFrame(engine::Transform* parent, std::string name, engine::Vector2 position,
                              engine::Vector2 size) {
  return SlicedImage(MakeRect(parent, std::move(name), position, size), "PanelInner");
}

engine::Text* MakeText(engine::Transform* parent, std::string name, std::string text, std::string_view role,
                       engine::Color colour, engine::Vector2 position, engine::Vector2 size,
                       engine::TextAnchor alignment) {
  auto* t = MakeRect(parent, std::move(name), position, size)->AddComponent<engine::Text>();
  t->SetText(std::move(text));
  t->SetFontSize(FontSize(role));
  t->SetColor(colour);
  t->SetAlignment(alignment);
  t->SetBold(role == "title" || role == "header" || role == "button" || role == "number" || role == "badge");
  // Keeps a label from taking the click meant for the button beneath it.
  t->SetRaycastTarget(false);
  return t;
}

engine::Button* MakeButton(engine::Transform* parent, std::string name, std::string label, ButtonColour colour,
                           engine::Vector2 position, engine::Vector2 size) {
  engine::GameObject* o = MakeRect(parent, std::move(name), position, size);
  SlicedImage(o, ButtonPlate(colour));
  auto* button = o->AddComponent<engine::Button>();
  MakePressable(o, button);
  // The plate's darker lip takes the bottom 14 units: the label sits on the face above it.
  // White reads on the coloured plates; the pale grey one needs the dark ink.
  const engine::Color ink = colour == ButtonColour::Grey ? Colour("textDark") : Colour("textLight");
  engine::Text* text = MakeText(o->GetTransform(), "Label", std::move(label), "button", ink, {0, 0}, {0, 0});
  engine::RectTransform* r = text->GetRectTransform();
  // Replaces the zero rect passed to MakeText, so the label follows the button's size less the
  // insets below. On a 300 by 120 button it gets 300 - 24 - 24 = 252 by 120 - 14 - 4 = 102,
  // centred 5 units above the middle.
  r->StretchToParent();
  r->SetOffsetMin({24, 14});
  r->SetOffsetMax({-24, -4});
  return button;
}

engine::Button* MakeIconButton(engine::Transform* parent, std::string name, std::string_view icon,
                               engine::Vector2 position, engine::Vector2 size) {
  engine::GameObject* o = MakeRect(parent, std::move(name), position, size);
  auto* plate = o->AddComponent<engine::Image>();
  plate->SetSprite(KitSprite("BadgeDot"));
  plate->SetColor(Colour("primary"));
  auto* button = o->AddComponent<engine::Button>();
  MakePressable(o, button);
  // A 100 by 100 button gets a 70 by 70 icon with 15 units free on each side. The size is fixed
  // here and does not follow a later resize. The icon ignores raycasts so that the plate takes the
  // press.
  MakeIcon(o->GetTransform(), "Icon", icon, {0, 0}, size * 0.7f)->SetRaycastTarget(false);
  return button;
}

engine::Text* MakeTitle(engine::Transform* window, std::string title) {
  // A plain transform has no size, so 900 by 900 is assumed. SizeDelta equals the real size only
  // while the window's anchors coincide, as MakeRect sets them; a stretched window would give the
  // difference from its parent instead.
  auto* windowRect = dynamic_cast<engine::RectTransform*>(window);
  const engine::Vector2 windowSize = windowRect ? windowRect->SizeDelta() : engine::Vector2{900, 900};
  // Clear of the close button in the corner.
  const float width = std::min(680.0f, windowSize.x - 240);
  // The centre lies 20 units below the window's top edge, so the 140 high ribbon rises 50 above
  // that edge and reaches 90 into the window. Content at the top has to start below that.
  engine::GameObject* ribbon = MakeRect(window, "Title", {0, windowSize.y / 2 - 20}, {width, 140});
  SlicedImage(ribbon, "HeaderRibbon")->SetRaycastTarget(false);
  // The ribbon's face sits above its folded ends: lift the text off the middle.
  return MakeText(ribbon->GetTransform(), "Text", std::move(title), "header", Colour("textLight"), {0, 8},
                  {width - 200, 110});
}

engine::Button* MakeCloseButton(engine::Transform* window) {
  auto* windowRect = dynamic_cast<engine::RectTransform*>(window);
  const engine::Vector2 windowSize = windowRect ? windowRect->SizeDelta() : engine::Vector2{900, 900};
  // In a 900 by 900 window the centre lands at {416, 416}. Adding half of 104 and of 110 gives 468
  // and 471, so the button overhangs the corner by 18 units sideways and 21 upwards.
  engine::GameObject* o = MakeRect(window, "BtnClose", {windowSize.x / 2 - 34, windowSize.y / 2 - 34}, {104, 110});
  auto* image = o->AddComponent<engine::Image>();
  image->SetSprite(KitSprite("CloseButton"));
  auto* button = o->AddComponent<engine::Button>();
  MakePressable(o, button);
  return button;
}

engine::Image* MakeIcon(engine::Transform* parent, std::string name, std::string_view icon, engine::Vector2 position,
                        engine::Vector2 size) {
  auto* image = MakeRect(parent, std::move(name), position, size)->AddComponent<engine::Image>();
  image->SetSprite(Icon(icon));
  return image;
}

Fennix::UIComponents::SimpleProgressBar* MakeProgressBar(engine::Transform* parent, std::string name,
                                                         engine::Vector2 position, engine::Vector2 size) {
  constexpr float inset = 6;
  engine::World::ConstructionScope scope;  // the bar wakes once its fill is wired
  engine::GameObject* track = MakeRect(parent, std::move(name), position, size);
  SlicedImage(track, "ProgressTrack")->SetRaycastTarget(false);
  engine::GameObject* fill = engine::GameObject::CreateUI("Fill", track->GetTransform());
  fill->SetLayer(kUILayer);
  engine::RectTransform* r = Rect(fill);
  // Anchors and pivot on the left middle hold the fill's left edge in place while its width
  // changes.
  r->SetAnchors({0, 0.5f}, {0, 0.5f});
  r->SetPivot({0, 0.5f});
  r->SetAnchoredPosition({inset, 0});
  // This is the full-bar size: a 300 by 40 track gets a 288 by 28 fill, with 6 units of track
  // showing on each side.
  r->SetSizeDelta({size.x - 2 * inset, size.y - 2 * inset});
  SlicedImage(fill, "ProgressFill")->SetRaycastTarget(false);
  auto* bar = track->AddComponent<Fennix::UIComponents::SimpleProgressBar>();
  bar->SetBar(r);
  return bar;
}

PopupParts MakePopup(engine::Transform* root, engine::Vector2 windowSize, std::string title, bool closeButton) {
  PopupParts parts;
  engine::Image* dim = MakeBackdrop(root, "Dim", Colour("dim"));
  // The dim has a group of its own, so it can fade apart from the window.
  parts.dim = dim->GetGameObject()->AddComponent<engine::CanvasGroup>();
  // The window gets its size here because MakeTitle and MakeCloseButton read it back to place
  // themselves.
  engine::GameObject* window = MakeRect(root, "Window", {0, 0}, windowSize);
  parts.window = window->GetTransform();
  engine::Image* frame = MakePanelFrame(parts.window, windowSize);
  // Swaps the fixed size for a stretch, so the frame follows the window if that is resized later.
  frame->GetRectTransform()->StretchToParent();
  // An empty title builds no ribbon and leaves parts.title at its initial value, as parts.close is
  // left without a close button; callers should check before using either.
  if (!title.empty()) parts.title = MakeTitle(parts.window, std::move(title));
  if (closeButton) parts.close = MakeCloseButton(parts.window);
  return parts;
}

}  // namespace Tolvane::UI::Look
