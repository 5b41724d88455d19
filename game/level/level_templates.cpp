/*
 * Builds the scene objects the board is made of and registers a builder for each. A builder makes
 * the root, adds its controller, collider and pictures, and hands the controller the parts it has
 * to change later. Pictures are stacked by local depth, a smaller z being nearer the viewer.
 * Picture and collider sizes belong together: at 200 pixels per unit, a shelf of 388 by 224 is
 * 1.94 by 1.12 units.
 */
#include "game/level/level_templates.h"

#include <string>

#include "engine/assets/image_info.h"
#include "engine/assets/templates.h"
#include "engine/scene/game_object.h"
#include "engine/scene/sprite.h"
#include "engine/world/collider.h"
#include "engine/world/renderer.h"
#include "engine/world/world_text.h"
#include "game/level/ad_locker.h"
#include "game/level/cam_system.h"
#include "game/level/cargo_ctrl.h"
#include "game/level/normal_box_ctrl.h"
#include "game/level/single_box_ctrl.h"
#include "game/level/single_box_progress_bar.h"

namespace Tolvane::Game {

namespace {

// Board pieces are drawn at 200 pixels per world unit.
constexpr float BoardPixelsPerUnit = 200;
// Goods are drawn this wide, a little less than the 0.625 between cells.
constexpr float CargoSize = 0.58f;

// A board picture by key; the size stands in when the image cannot be read (no catalogue).
engine::Sprite BoardSprite(const std::string& key, float width, float height) {
  engine::Sprite sprite;
  if (auto read = engine::SpriteFromImage(key)) {
    sprite = *read;
  } else {
    sprite.texture = key;
    sprite.name = key;
    sprite.nativeSize = {width, height};
  }
  // Set on both paths, so the stated size gives the right world size even without the image: 340
  // pixels become 1.7 units.
  sprite.pixelsPerUnit = BoardPixelsPerUnit;
  return sprite;
}

// The picture is centred on its parent, since only the depth is given; the renderer is returned so
// a caller can move or change it.
engine::SpriteRenderer* AddPicture(engine::GameObject* parent, const char* name, const engine::Sprite& sprite,
                                   float localZ) {
  engine::GameObject* child = engine::GameObject::Create(name, parent->GetTransform());
  child->GetTransform()->SetLocalPosition({0, 0, localZ});
  auto* renderer = child->AddComponent<engine::SpriteRenderer>();
  renderer->SetSprite(sprite);
  return renderer;
}

// The shelf front (with its clear window) stands before the goods; its back wall lies
// behind the standby row.
engine::GameObject* BuildNormalBox(engine::Transform* parent) {
  engine::GameObject* root = engine::GameObject::Create("NormalBox", parent);
  root->SetLayer(Systems::CamSystem::BoxLayer);
  auto* box = root->AddComponent<NormalBoxCtrl>();
  root->AddComponent<engine::BoxCollider2D>()->SetSize({1.94f, 1.12f});
  const engine::Sprite still = BoardSprite("Sprites/Board/shelf.png", 388, 224);
  const engine::Sprite sliding = BoardSprite("Sprites/Board/shelf_slide.png", 388, 224);
  engine::SpriteRenderer* front = AddPicture(root, "Front", still, 0);
  AddPicture(root, "Back", BoardSprite("Sprites/Board/shelf_back.png", 388, 224), 0.3f);
  // The argument order counts: the first sprite is the resting face, the second the face of
  // shelves that move left or right. Both are made ready here, so the controller's Init only picks
  // between them.
  box->SetMeshes(front, still, sliding);
  return root;
}

engine::GameObject* BuildSingleBox(engine::Transform* parent) {
  engine::GameObject* root = engine::GameObject::Create("SingleBox", parent);
  root->SetLayer(Systems::CamSystem::BoxLayer);
  auto* box = root->AddComponent<SingleBoxCtrl>();
  root->AddComponent<engine::BoxCollider2D>()->SetSize({1.7f, 1.16f});
  AddPicture(root, "Front", BoardSprite("Sprites/Board/single_box.png", 340, 232), 0);
  AddPicture(root, "Back", BoardSprite("Sprites/Board/single_box_back.png", 340, 232), 0.3f);

  engine::GameObject* count = engine::GameObject::Create("Count", root->GetTransform());
  // Near the upper right corner of the box, whose half sizes are 0.85 and 0.58, and slightly
  // before the front picture, which lies at 0.
  count->GetTransform()->SetLocalPosition({0.68f, 0.42f, -0.02f});
  auto* text = count->AddComponent<engine::WorldText>();
  text->SetWorldSize(0.24f);

  engine::GameObject* progress = engine::GameObject::Create("Progress", root->GetTransform());
  auto* bar = progress->AddComponent<UI::UIComponent::SingleBoxProgressBar>();
  bar->Setup(text, BoardSprite("Sprites/Board/single_dot_end.png", 48, 36),
             BoardSprite("Sprites/Board/single_dot_mid.png", 48, 36), {0, -0.41f, -0.01f});
  // The bar and the box controller both get the count text, so a change to it has two possible
  // writers.
  box->SetProgressViews(bar, text);
  return root;
}

engine::GameObject* BuildCargo(engine::Transform* parent) {
  engine::GameObject* root = engine::GameObject::Create("Cargo", parent);
  auto* mesh = root->AddComponent<engine::MeshRenderer>();
  // Three goods 0.625 apart take 2 x 0.625 + 0.58 = 1.83 of the shelf's 1.94, so a larger size
  // soon reaches past its edges.
  mesh->SetMesh(engine::QuadMesh{{CargoSize, CargoSize}});
  auto* collider = root->AddComponent<engine::BoxCollider2D>();
  collider->SetSize({CargoSize, CargoSize});
  collider->SetIsTrigger(true);
  root->AddComponent<CargoCtrl>();
  return root;
}

// The padlock lies over the whole shelf, in front of its goods, so a locked shelf's
// goods cannot be taken: a press there asks for the ad that opens it.
engine::GameObject* BuildADLocker(engine::Transform* parent) {
  engine::GameObject* root = engine::GameObject::Create("ADLocker", parent);
  auto* locker = root->AddComponent<UI::UIComponent::Game::ADLocker>();
  UI::UIComponent::Game::ADLocker::Parts parts;
  // Meant for the lock as a whole, on top of the small depth steps between its pictures, which run
  // from 0 for the blocker to -0.04 for the number. The steps give overlapping pictures a fixed
  // order.
  parts.offset = {0, 0, -0.1f};
  parts.blocker = AddPicture(root, "Blocker", BoardSprite("Sprites/Board/shelf_blocker.png", 388, 224), 0);
  parts.chainL = AddPicture(root, "ChainL", BoardSprite("Sprites/Board/chain_l.png", 388, 224), -0.01f);
  parts.chainR = AddPicture(root, "ChainR", BoardSprite("Sprites/Board/chain_r.png", 388, 224), -0.012f);
  parts.adLock = AddPicture(root, "Lock", BoardSprite("Sprites/Board/padlock.png", 128, 148), -0.02f);
  parts.crack = AddPicture(root, "Crack", BoardSprite("Sprites/Board/padlock_crack.png", 128, 148), -0.03f);
  for (engine::SpriteRenderer* dissolving : {parts.chainL, parts.chainR, parts.crack})
    dissolving->GetMaterial()->SetFloat(UI::UIComponent::Game::ADLocker::DissolveAmount, 1);
  parts.numPanel = AddPicture(root, "NumPanel", BoardSprite("Sprites/Board/padlock_number.png", 72, 72), -0.04f);
  // AddPicture set the depth alone. This moves the panel to the lower right and has to repeat
  // -0.04, or the number would fall behind the padlock at -0.02.
  parts.numPanel->GetTransform()->SetLocalPosition({0.3f, -0.3f, -0.04f});
  parts.numText = parts.numPanel->GetGameObject()->AddComponent<engine::WorldText>();
  parts.numText->SetWorldSize(0.22f);

  // The hit area is a child so that it can have its own depth: -0.02 here and the offset of -0.1
  // together make -0.12. Its size equals the shelf's collider, so no edge of the shelf stays
  // uncovered.
  engine::GameObject* hit = engine::GameObject::Create("Hit", root->GetTransform());
  hit->GetTransform()->SetLocalPosition({0, 0, -0.02f});
  hit->AddComponent<engine::BoxCollider2D>()->SetSize({1.94f, 1.12f});
  locker->SetParts(parts);
  return root;
}

}  // namespace

void RegisterLevelTemplates() {
  engine::Templates::Register("NormalBox", BuildNormalBox);
  engine::Templates::Register("SingleBox", BuildSingleBox);
  engine::Templates::Register("Cargo", BuildCargo);
  engine::Templates::Register("ADLocker", BuildADLocker);
}

}  // namespace Tolvane::Game
