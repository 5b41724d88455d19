/*
 * Drives one good from the moment it gets a type until it returns to the pool. Init sets the type,
 * picture and parent; pointer events then go to the special-goods system or the drag system, and
 * tweens move, grow, shake or remove the good. Move and show tweens carry ids built from the
 * object's instance id, which is how CanClick sees that the good is busy and how a new animation
 * replaces the old one. The vanish sequences end by handing the good back to the pool, and OnReset
 * restores the state the next Init relies on.
 */
#include "game/level/cargo_ctrl.h"

#include <stdexcept>

#include "engine/base/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/sprite.h"
#include "engine/tween/transform_tweens.h"
#include "engine/world/collider.h"
#include "engine/world/renderer.h"
#include "engine/world/world_tweens.h"
#include "game/foundation/input_utils.h"
#include "game/home/special_cargo_system.h"
#include "game/home/theme_system.h"
#include "game/level/abstract_box_ctrl.h"
#include "game/level/cam_system.h"
#include "game/level/drag_system.h"
#include "game/level/internal/board_pools.h"
#include "game/level/internal/level_calls.h"
#include "game/level/internal/level_services.h"

namespace Tolvane::Game {

namespace {

// Gives null for the untyped -1 and for a type the theme has no picture for. The exception is
// caught and logged here, so one missing picture does not stop the board from being built.
const engine::Sprite* CargoSpriteOf(const Systems::ThemeSystem* theme, int type) {
  if (!theme || type < 0) return nullptr;
  try {
    return &theme->GetCargoSprite(type);
  } catch (const std::out_of_range&) {
    engine::Log::Error("No goods picture for type " + std::to_string(type));
    return nullptr;
  }
}

// Every sequence here is made after its steps: the tween library frees a sequence killed
// in the frame it was made (a restart right after a drop) cleanly only in that order.

// Local z toward the camera of a good settling into its cell.
constexpr float PlacePopZ = 2;

}  // namespace

engine::IArchitecture& CargoCtrl::GetArchitecture() const { return LevelServices::ViewArchitecture(); }

void CargoCtrl::Awake() {
  mDragSystem = GetSystem<Systems::DragSystem>();
  mSpecialCargoSystem = GetSystem<Systems::SpecialCargoSystem>();
  mThemeSystem = GetSystem<Systems::ThemeSystem>();
  mMeshRenderer = GetComponent<engine::MeshRenderer>();
  mCollider2D = GetComponent<engine::Collider2D>();
  if (auto* collider = mCollider2D.Get()) collider->SetIsTrigger(true);
  // The scale found on waking is the normal size that ShowTween and OnReset return to. Only x is
  // read, as SetScale applies one value to all three axes.
  mScale = GetTransform()->LocalScale().x;
}

std::string CargoCtrl::IdWith(const char* suffix) const {
  // Instance 42 gives "42_move", so killing by id stops this good's tween and leaves those of
  // other goods running.
  return std::to_string(GetGameObject()->GetInstanceID()) + suffix;
}
std::string CargoCtrl::MoveId() const { return IdWith("_move"); }
std::string CargoCtrl::ShowId() const { return IdWith("_show"); }
std::string CargoCtrl::ShakeId() const { return IdWith("_shake"); }

void CargoCtrl::Init(int id, AbstractBoxCtrl* parent) {
  typeId = id;
  Models::BoardModel* board = LevelServices::BoardModelOf(GetArchitecture());
  SpecialCargo = board && id == board->SpecialTypeId;

  // A good that already carries a sparkle keeps it and only switches it on or off; a new one is
  // taken from the pool just for a special good that has none.
  if (engine::GameObject* sparkle = cargoBlinkPs.Get()) {
    sparkle->SetActive(SpecialCargo);
  } else if (SpecialCargo) {
    if (engine::GameObject* taken = BoardPools::TakeCargoBlink(GetArchitecture())) {
      cargoBlinkPs = taken;
      taken->GetTransform()->SetParent(GetTransform(), false);
      // A slightly smaller z puts the sparkle nearer the camera than the picture, so the two do
      // not share a plane.
      taken->GetTransform()->SetLocalPosition({0, 0, -0.01f});
      taken->SetActive(true);
    }
  }

  if (parent) GetTransform()->SetParent(parent->GetTransform(), true);

  // The parent is set before this test, so a hidden good still belongs to its box.
  if (id == -1) {
    GetGameObject()->SetActive(false);
    return;
  }
  GetGameObject()->SetActive(true);
  UpdateSprite();
}

void CargoCtrl::UpdateSprite() {
  engine::MeshRenderer* renderer = mMeshRenderer.Get();
  if (!renderer) return;
  // With no picture found, the material keeps the texture it had.
  if (const engine::Sprite* sprite = CargoSpriteOf(mThemeSystem, typeId))
    renderer->GetMaterial()->SetMainTexture(sprite->texture);
}

void CargoCtrl::UpdateSprite(int id) {
  // Only the type and picture change here; SpecialCargo and the sparkle stay as Init left them.
  typeId = id;
  UpdateSprite();
}

bool CargoCtrl::CanClick() const {
  if (typeId == -1) return false;
  if (Utility::InputUtils::IsPointerOverUIObject()) return false;
  // MoveTo, LocalMoveTo and PlaceTween share the move id, so a tap is refused until whichever of
  // them is running has ended.
  return !engine::Tweens::IsTweening(MoveId()) && !engine::Tweens::IsTweening(ShowId());
}

AbstractBoxCtrl* CargoCtrl::ParentBox() const {
  engine::Transform* parent = GetTransform()->GetParent();
  return parent ? parent->GetGameObject()->GetComponent<AbstractBoxCtrl>() : nullptr;
}

void CargoCtrl::MoveTo(engine::Vector3 position, float duration) {
  // Killing the old move first runs its OnKill, which jumps to the old end. A good on its way to B
  // that is sent to C therefore starts from B, and the old callback cannot disturb the new move
  // later.
  engine::Tweens::Kill(MoveId());
  engine::Transform* t = GetTransform();
  engine::Tweens::Move(t, position, duration).SetId(MoveId()).OnKill([t, position] { t->SetPosition(position); });
}

void CargoCtrl::LocalMoveTo(engine::Vector3 localPosition, float duration) {
  engine::Tweens::Kill(MoveId());
  engine::Transform* t = GetTransform();
  engine::Tweens::LocalMove(t, localPosition, duration).SetId(MoveId()).OnKill([t, localPosition] {
    t->SetLocalPosition(localPosition);
  });
}

void CargoCtrl::PlaceTween(engine::Vector3 target) {
  engine::Tweens::Kill(MoveId());
  engine::Transform* t = GetTransform();
  // For a target at z 0 the good goes to z -2 in 0.1 s and back to 0 in another 0.1 s.
  engine::Tween up = engine::Tweens::LocalMove(t, {target.x, target.y, target.z - PlacePopZ}, 0.1f);
  engine::Tween down = engine::Tweens::LocalMove(t, target, 0.1f);
  engine::Sequence::Create()
      .Append(up)
      .Append(down)
      .SetId(MoveId())
      .SetTarget(engine::Handle<engine::Object>(t))
      .OnKill([t, target] { t->SetLocalPosition(target); });
}

void CargoCtrl::ShowTween() {
  engine::Tweens::Kill(ShowId());
  // Ending a move puts the good at its destination, so it grows in place. The starting scale is
  // not set here: the caller must have shrunk the good for the growth to show.
  engine::Tweens::Kill(MoveId());
  engine::Tween grow = engine::Tweens::Scale(GetTransform(), mScale, 0.2f);
  engine::Sequence::Create().Append(grow).SetId(ShowId()).SetTarget(engine::Handle<engine::Object>(GetTransform()));
}

engine::Sequence CargoCtrl::VanishTween() {
  engine::Tweens::Kill(ShowId());
  engine::Tweens::Kill(MoveId());
  engine::Transform* t = GetTransform();
  // Squash and dip start together, then stretch and rise start at 0.15 s, which makes 0.25 s in
  // all. The scales and heights are absolute local values, not multiples of mScale.
  engine::Tween squash = engine::Tweens::Scale(t, engine::Vector3(1.1f, 0.8f, 1), 0.15f);
  engine::Tween dip = engine::Tweens::LocalMoveY(t, -0.1f, 0.1f);
  engine::Tween stretch = engine::Tweens::Scale(t, engine::Vector3(0.9f, 1.1f, 1), 0.1f);
  engine::Tween rise = engine::Tweens::LocalMoveY(t, 0.0f, 0.1f);
  // The callback holds a handle instead of a bare pointer, because the good may be destroyed
  // before the sequence completes.
  engine::Handle<CargoCtrl> self(this);
  return engine::Sequence::Create()
      .Append(squash)
      .Join(dip)
      .Append(stretch)
      .Join(rise)
      .SetTarget(engine::Handle<engine::Object>(t))
      .OnComplete([self] {
        CargoCtrl* cargo = self.Get();
        if (!cargo) return;
        // Position and architecture are read before the good goes back to the pool, so the effect
        // starts where the good vanished.
        engine::Vector3 at = cargo->GetTransform()->Position();
        const engine::IArchitecture& arch = cargo->GetArchitecture();
        cargo->ReturnToPool();
        if (auto* cams = arch.GetSystem<Systems::CamSystem>())
          LevelCalls::AddParticle(arch, Systems::ParticleType::Paired_UI, cams->Game2UI({at.x, at.y, -0.38f}), 1);
      });
}

engine::Sequence CargoCtrl::MoveThenVanish(engine::Vector3 position, float duration, engine::Ease ease) {
  engine::Tweens::Kill(ShowId());
  engine::Tweens::Kill(MoveId());
  engine::Transform* t = GetTransform();
  // Leaving the box with the world position kept stops the shelf's own movement from carrying the
  // good along. From here on ParentBox gives null.
  t->SetParent(nullptr, true);
  engine::Tween squash = engine::Tweens::Scale(t, engine::Vector3(1.1f, 0.8f, 1), 0.15f);
  engine::Tween lift = engine::Tweens::MoveZ(t, -0.5f, 0.15f);
  // Stays an empty, inactive tween when there is no renderer, which is why it is tested before
  // joining.
  engine::Tween whiten;
  if (auto* renderer = mMeshRenderer.Get())
    whiten = engine::Tweens::MaterialTint(renderer, engine::Color::White(), 0.15f);
  engine::Tween settle = engine::Tweens::Scale(t, 1.0f, 0.3f);
  engine::Tween fly = engine::Tweens::Move(t, position, duration).SetEase(ease);
  engine::Handle<CargoCtrl> self(this);
  engine::Sequence s = engine::Sequence::Create();
  s.Append(squash).Join(lift);
  if (whiten.IsActive()) s.Join(whiten);
  // Settling and flying start together at 0.15 s. With a duration of 0.5 s the whole takes 0.65 s;
  // with less than 0.3 s the settling decides the length.
  s.Append(settle).Join(fly).SetTarget(engine::Handle<engine::Object>(t)).OnComplete([self] {
    if (CargoCtrl* cargo = self.Get()) cargo->ReturnToPool();
  });
  return s;
}

engine::Tween CargoCtrl::ChangeColorTween(engine::Color color, float duration) {
  engine::MeshRenderer* renderer = mMeshRenderer.Get();
  // Callers get an inactive tween without a renderer and should test IsActive before joining it to
  // a sequence.
  if (!renderer) return {};
  return engine::Tweens::MaterialTint(renderer, color, duration);
}

void CargoCtrl::Shake() {
  // The running shake is completed, not just stopped, so the scale is back at rest before the next
  // one starts. Otherwise quick repeated shakes would build on a distorted scale.
  engine::Tweens::Kill(ShakeId(), true);
  engine::Tweens::ShakeScale(GetTransform(), 0.5f, 0.2f, 10, 90, true).SetId(ShakeId());
}

void CargoCtrl::SetColor(engine::Color color) {
  if (auto* renderer = mMeshRenderer.Get()) renderer->GetMaterial()->SetColor(color);
}

engine::Color CargoCtrl::GetColor() const {
  engine::MeshRenderer* renderer = mMeshRenderer.Get();
  return renderer ? renderer->GetMaterial()->GetColor() : engine::Color::White();
}

void CargoCtrl::SetPosition(engine::Vector3 position) { GetTransform()->SetPosition(position); }
void CargoCtrl::SetLocalPosition(engine::Vector3 position) { GetTransform()->SetLocalPosition(position); }
void CargoCtrl::SetScale(float scale) { GetTransform()->SetLocalScale({scale, scale, scale}); }

void CargoCtrl::SetInteractable(bool interactable) {
  if (auto* collider = mCollider2D.Get()) collider->SetEnabled(interactable);
}

bool CargoCtrl::Interactable() const {
  engine::Collider2D* collider = mCollider2D.Get();
  return collider && collider->IsEnabled();
}

void CargoCtrl::ReturnToPool() { BoardPools::ReturnCargo(GetArchitecture(), this); }

void CargoCtrl::OnReset() {
  typeId = -1;
  SpecialCargo = false;
  // The tweens are killed before colour and scale are restored. A shake stopped halfway leaves an
  // odd scale, which SetScale below puts right.
  engine::Tweens::Kill(MoveId());
  engine::Tweens::Kill(ShowId());
  engine::Tweens::Kill(ShakeId());
  SetColor(engine::Color::White());
  SetScale(mScale);
  SetInteractable(true);
  if (engine::GameObject* sparkle = cargoBlinkPs.Get()) BoardPools::ReturnCargoBlink(GetArchitecture(), sparkle);
  // Dropping the handle keeps a later reset from returning the same sparkle twice, and lets Init
  // take a new one.
  cargoBlinkPs.Reset();
  GetGameObject()->SetActive(false);
}

void CargoCtrl::OnPointerDown(engine::PointerEventData& e) {
  if (!CanClick()) return;
  if (SpecialCargo) {
    if (mSpecialCargoSystem) mSpecialCargoSystem->OnDownCargo(this);
    return;
  }
  if (mDragSystem) mDragSystem->OnDownCargo(this, e.position);
}

void CargoCtrl::OnDrag(engine::PointerEventData& e) {
  // CanClick is not asked again here or on release, so the drag system can receive these events
  // for a good whose press was refused.
  if (SpecialCargo || !mDragSystem) return;
  mDragSystem->OnDragCargo(this, e.position);
}

void CargoCtrl::OnPointerUp(engine::PointerEventData& e) {
  if (SpecialCargo || !mDragSystem) return;
  mDragSystem->OnUpCargo(this, e.position);
}

}  // namespace Tolvane::Game
