#pragma once
// The padlock on a shelf: a number of steps that matches take off one by one (lowest
// padlock first) or a rewarded ad opens at once. While locked the shelf takes no goods
// and the padlock, lying over the shelf, takes the presses.

#include "engine/app/architecture.h"
#include "engine/scene/component.h"
#include "engine/scene/math.h"
#include "engine/scene/object.h"
#include "engine/scene/pointer_events.h"
#include "engine/tween/tween.h"

namespace engine {
class Collider2D;
class SpriteRenderer;
class WorldText;
}  // namespace engine

namespace Tolvane::Game {
class NormalBoxCtrl;
}

namespace Tolvane::UI::UIComponent::Game {

class ADLocker : public engine::Component, public engine::IController, public engine::IPointerClickHandler {
 public:
  // The pieces of the padlock, wired by its template.
  struct Parts {
    engine::SpriteRenderer* numPanel = nullptr;
    engine::WorldText* numText = nullptr;
    engine::SpriteRenderer* adLock = nullptr;
    engine::SpriteRenderer* blocker = nullptr;
    engine::SpriteRenderer* chainL = nullptr;
    engine::SpriteRenderer* chainR = nullptr;
    engine::SpriteRenderer* crack = nullptr;
    // Where it sits on its shelf.
    engine::Vector3 offset;
  };

  engine::Color showColor{1, 1, 1, 1};
  engine::Color hideColor{1, 1, 1, 0};
  engine::Color showColorBlocker{0, 0, 0, 0.5f};
  engine::Color hideColorBlocker{0, 0, 0, 0};

  // Shader value of the chains and the crack: 1 whole, 0 gone.
  static constexpr const char* DissolveAmount = "_DissolveAmount";

  engine::IArchitecture& GetArchitecture() const override;

  void SetParts(const Parts& parts);

  Tolvane::Game::NormalBoxCtrl* Target() const { return target_.Get(); }
  int LockCount() const { return lockCount_; }
  bool Locked() const { return lockCount_ > 0; }

  // Locks `box` with `lockCount` steps.
  void Init(Tolvane::Game::NormalBoxCtrl* box, int lockCount);
  // Shows a step count at once.
  void SetState(int lockCount);
  // Goes to a step count with the chains dissolving, the crack showing and the break.
  void ChangeState(int lockCount);
  void UnlockOnce();
  void UnlockAll();
  void BreakChain(engine::SpriteRenderer* chain, bool show);
  void ShowCrack(bool show);
  // Back to the padlock pool.
  void Recycle();
  // Pool reset. The step count stays: a shuffle hands it on to the new board.
  void OnReset();

  // A tap asks for a rewarded ad; a watched one opens the padlock.
  void OnPointerClick(engine::PointerEventData& e) override;
  void OnRwdAdFinish(bool success);

 protected:
  void Awake() override;
  bool WantsUpdate() const override { return false; }

 private:
  void ApplyCountAndPieces(int lockCount);

  engine::Handle<engine::SpriteRenderer> numPanel;
  engine::Handle<engine::WorldText> numText;
  engine::Handle<engine::SpriteRenderer> adLock;
  engine::Handle<engine::SpriteRenderer> blocker;
  engine::Handle<engine::SpriteRenderer> chainL;
  engine::Handle<engine::SpriteRenderer> chainR;
  engine::Handle<engine::SpriteRenderer> crack;
  engine::Vector3 offset;
  engine::Handle<engine::Collider2D> mCollider2D;
  engine::Handle<Tolvane::Game::NormalBoxCtrl> target_;
  int lockCount_ = 0;
  engine::Sequence sq;
  engine::Tween crackTween;
};

}  // namespace Tolvane::UI::UIComponent::Game
