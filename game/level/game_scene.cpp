/*
 * Assembles the play scene in code. BuildGameScene first makes the backdrop quads, then the camera
 * whose GameCamCtrl receives handles to them, then the root with the play area and drop-mode
 * scenery below it. Handles between components are assigned inside a construction scope, since
 * components such as GameController use theirs as early as Awake. The backdrop and camera stand
 * outside the root, so hiding the root between levels does not hide them.
 */
#include "game/level/game_scene.h"

#include <string>

#include "engine/scene/game_object.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/world.h"
#include "engine/world/camera.h"
#include "engine/world/renderer.h"
#include "engine/world/world_text.h"
#include "game/level/drop_box_fence.h"
#include "game/level/fence.h"
#include "game/level/floor.h"
#include "game/level/game_cam_ctrl.h"
#include "game/level/game_controller.h"
#include "game/level/row_count.h"
#include "game/level/wall.h"

namespace Tolvane::Game {

using engine::GameObject;

namespace {

// Board pieces are drawn at this many pixels per world unit.
constexpr float BoardPixelsPerUnit = 200;
// x of the drop-mode columns.
constexpr float ColumnX = 1.98f;
// The picket fence in front of the columns' foot: as wide as the three columns, its top
// over the lowest shelf's bottom rail, clear of the counters below.
constexpr engine::Vector3 DropFenceScale{1.16f, 1.0f, 1};
// Handed to DropBoxFence as its bottom offset; the drop-mode band uses the same component and
// keeps that component's default.
constexpr float DropFenceBelowBottom = -0.76f;
constexpr float DropFenceZ = 0.05f;
constexpr float RowCountTextSize = 0.36f;
// The kit's dark text colour (#4a3a66): the counters stand on the light wall.
constexpr engine::Color RowCountColor{0x4a / 255.0f, 0x3a / 255.0f, 0x66 / 255.0f, 1};

// A unit quad drawn with one texture; the camera fit scales and places it.
GameObject* Backdrop(const char* name, const char* texture, int sortingOrder) {
  GameObject* object = GameObject::Create(name);
  auto* mesh = object->AddComponent<engine::MeshRenderer>();
  mesh->SetMesh(engine::QuadMesh{});
  // A null name leaves the material's main texture as it is, which is how the wall and floor are
  // made.
  if (texture) mesh->GetMaterial()->SetMainTexture(texture);
  mesh->SetSortingOrder(sortingOrder);
  return object;
}

engine::Sprite BoardSprite(const char* texture, float width, float height) {
  engine::Sprite sprite;
  sprite.texture = texture;
  sprite.name = texture;
  sprite.nativeSize = {width, height};
  // Size in the world is pixels over this value: the 1024 x 160 drop fence is 5.12 x 0.8 units,
  // and its x scale of 1.16 brings the width to about 5.94, three columns of 1.98.
  sprite.pixelsPerUnit = BoardPixelsPerUnit;
  return sprite;
}

void BuildDropScenery(engine::Transform* parent) {
  {
    // Closed at the end of the block, so the fence is complete before the counters are begun in a
    // scope of their own.
    engine::World::ConstructionScope scope;
    GameObject* fence = GameObject::Create("DropBoxFence", parent);
    fence->GetTransform()->SetLocalPosition({0, 0, DropFenceZ});
    fence->GetTransform()->SetLocalScale(DropFenceScale);
    fence->AddComponent<engine::SpriteRenderer>()->SetSprite(BoardSprite("Sprites/Board/drop_fence", 1024, 160));
    fence->AddComponent<Controllers::DropBoxFence>()->bottomOffset = DropFenceBelowBottom;
  }
  engine::World::ConstructionScope scope;
  GameObject* counters = GameObject::Create("RowCount", parent);
  auto* rowCount = counters->AddComponent<Controllers::RowCount>();
  // Pointers to the three handles let the loop fill them by column: column 0 goes to row1, column
  // 2 to row3.
  engine::Handle<GameObject>* rows[] = {&rowCount->row1, &rowCount->row2, &rowCount->row3};
  for (int column = 0; column < 3; ++column) {
    GameObject* row = GameObject::Create("Row" + std::to_string(column + 1), counters->GetTransform());
    // Columns 0, 1 and 2 land at x -1.98, 0 and 1.98.
    row->GetTransform()->SetLocalPosition({(column - 1) * ColumnX, 0, 0});
    GameObject* count = GameObject::Create("Count", row->GetTransform());
    auto* text = count->AddComponent<engine::WorldText>();
    text->SetWorldSize(RowCountTextSize);
    text->SetColor(RowCountColor);
    *rows[column] = row;
  }
}

}  // namespace

void BuildGameScene() {
  // Declared outside the blocks because the camera block needs all four after their own scope has
  // closed.
  GameObject* wall;
  GameObject* floor;
  GameObject* fence;
  GameObject* dropBand;
  {
    // The sorting orders run from 0 for the wall to 3 for the fence, so the fence is drawn over
    // the floor and the drop band.
    engine::World::ConstructionScope scope;
    wall = Backdrop("Wall", nullptr, 0);
    wall->AddComponent<Controllers::Wall>();
    floor = Backdrop("Floor", nullptr, 1);
    floor->AddComponent<Controllers::Floor>();
    dropBand = Backdrop("BoxDropBg", "Sprites/Board/drop_backdrop", 2);
    dropBand->AddComponent<Controllers::DropBoxFence>();
    fence = Backdrop("Fence", "Sprites/Board/fence", 3);
    fence->AddComponent<Controllers::Fence>();
  }
  {
    engine::World::ConstructionScope scope;
    GameObject* cameraObject = GameObject::Create("GameCamera");
    // The field of view is computed from this position's distance to the origin, 20 units.
    cameraObject->GetTransform()->SetPosition(GameCameraPosition);
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetOrthographic(false);
    camera->SetTaggedMain(true);
    camera->SetBackgroundColor(engine::Color(0.96f, 0.91f, 0.82f, 1));
    auto* fit = cameraObject->AddComponent<Controllers::GameCamCtrl>();
    // The camera fit skips a piece whose handle is empty, so one left out here would stay an
    // unscaled quad.
    fit->bg = wall;
    fit->floor = floor;
    fit->fence = fence;
    fit->boxDropBg = dropBand;
  }
  // Kept beside the root instead of under it, so that idle pooled objects are not tied to the root
  // being shown or hidden.
  GameObject* bin = GameObject::Create("Bin");
  // Stays open to the end of the function: GameController's Awake passes both the play area and
  // the bin on, so they must be assigned by then.
  engine::World::ConstructionScope scope;
  GameObject* root = GameObject::Create("GameController");
  GameObject* playArea = GameObject::Create("PlayArea", root->GetTransform());
  // Placed under the root, which makes the fence and counters come and go with the board.
  BuildDropScenery(root->GetTransform());
  auto* controller = root->AddComponent<Controllers::GameController>();
  controller->mPlayArea = playArea->GetTransform();
  controller->bin = bin->GetTransform();
}

// Stores the builder under the scene's name; nothing is built until that scene is loaded.
void RegisterGameScene() { engine::SceneManager::RegisterScene(GameSceneName, BuildGameScene); }

}  // namespace Tolvane::Game
