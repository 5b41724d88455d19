#pragma once
// One good on the board: its picture, its touch, and its moves, shows, shakes and
// vanishes. Goods come from the goods pool and go back to it.

#include <string>

#include "engine/app/architecture.h"
#include "engine/scene/component.h"
#include "engine/scene/math.h"
#include "engine/scene/pointer_events.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace engine {
class Collider2D;
class GameObject;
class MeshRenderer;
}  // namespace engine

namespace Tolvane::Systems {
class DragSystem;
class SpecialCargoSystem;
class ThemeSystem;
}  // namespace Tolvane::Systems

namespace Tolvane::Models {
class BoardModel;
}

namespace Tolvane::Game {

class AbstractBoxCtrl;

class CargoCtrl : public engine::Component,
                  public engine::IController,
                  public engine::IPointerDownHandler,
                  public engine::IDragHandler,
                  public engine::IPointerUpHandler {
 public:
  // The goods type; -1 while pooled. Written by Init and the pool reset only.
  int typeId = -1;
  // The type is the special good, collected by a tap instead of dragged.
  bool SpecialCargo = false;

  engine::IArchitecture& GetArchitecture() const override;

  // Takes the type, joins the box (keeping the world position) and shows the picture;
  // type -1 hides the good.
  void Init(int id, AbstractBoxCtrl* parent);
  void UpdateSprite();
  // A new type (the magic bar turns goods into another kind).
  void UpdateSprite(int id);

  // Not untyped, not under the interface, and not moving into place or growing.
  bool CanClick() const;
  // The shelf or single box the good sits in, or null.
  AbstractBoxCtrl* ParentBox() const;

  // Moves in world or box space; a killed move jumps to its end.
  void MoveTo(engine::Vector3 position, float duration);
  void LocalMoveTo(engine::Vector3 localPosition, float duration);
  // Pops toward the camera and settles into `target` (box space) in 0.2 s.
  void PlaceTween(engine::Vector3 target);
  // Grows to the normal scale in 0.2 s.
  void ShowTween();
  // A squash, then back to the pool with the pairing effect (0.25 s).
  engine::Sequence VanishTween();
  // Leaves its box, squashes and flies to `position`, then goes back to the pool.
  engine::Sequence MoveThenVanish(engine::Vector3 position, float duration, engine::Ease ease);
  engine::Tween ChangeColorTween(engine::Color color, float duration);
  void Shake();

  void SetColor(engine::Color color);
  engine::Color GetColor() const;
  void SetPosition(engine::Vector3 position);
  void SetLocalPosition(engine::Vector3 position);
  void SetScale(float scale);
  float NormalScale() const { return mScale; }
  // The collider: a good can be touched exactly while it is on.
  void SetInteractable(bool interactable);
  bool Interactable() const;

  // Tween ids of this good.
  std::string MoveId() const;
  std::string ShowId() const;
  std::string ShakeId() const;

  // Back to the pooled state.
  void OnReset();

  void OnPointerDown(engine::PointerEventData& e) override;
  void OnDrag(engine::PointerEventData& e) override;
  void OnPointerUp(engine::PointerEventData& e) override;

 protected:
  void Awake() override;
  bool WantsUpdate() const override { return false; }

 private:
  std::string IdWith(const char* suffix) const;
  void ReturnToPool();

  engine::Handle<engine::Collider2D> mCollider2D;
  engine::Handle<engine::MeshRenderer> mMeshRenderer;
  float mScale = 0.5f;
  engine::Handle<engine::GameObject> cargoBlinkPs;

  Systems::DragSystem* mDragSystem = nullptr;
  Systems::SpecialCargoSystem* mSpecialCargoSystem = nullptr;
  Systems::ThemeSystem* mThemeSystem = nullptr;
};

}  // namespace Tolvane::Game
