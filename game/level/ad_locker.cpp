/*
 * Runs a padlock over a shelf, with its whole look following from one step count. SetState and
 * ChangeState both go through ApplyCountAndPieces, which stores the count and updates collider,
 * number, crack and chains; they differ in whether the two sprite colours are set directly or
 * faded. A press on a locked padlock starts a rewarded ad, and a successful one is passed to the
 * game system, not applied here.
 */
#include "game/level/ad_locker.h"

#include <string>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/world/collider.h"
#include "engine/world/renderer.h"
#include "engine/world/world_text.h"
#include "engine/world/world_tweens.h"
#include "game/level/game_system.h"
#include "game/level/internal/board_pools.h"
#include "game/level/internal/level_calls.h"
#include "game/level/internal/level_services.h"
#include "game/level/normal_box_ctrl.h"

namespace Tolvane::UI::UIComponent::Game {

engine::IArchitecture& ADLocker::GetArchitecture() const { return Tolvane::Game::LevelServices::ViewArchitecture(); }

void ADLocker::SetParts(const Parts& parts) {
  numPanel = parts.numPanel;
  numText = parts.numText;
  adLock = parts.adLock;
  blocker = parts.blocker;
  chainL = parts.chainL;
  chainR = parts.chainR;
  crack = parts.crack;
  offset = parts.offset;
}

void ADLocker::Awake() {
  if (auto* collider = GetGameObject()->GetComponentInChildren<engine::Collider2D>(true)) {
    collider->SetIsTrigger(false);
    mCollider2D = collider;
  }
}

// Activates the object because OnReset leaves it inactive. The offset is set after parenting so
// that it counts from the shelf; with a null box the parent and position stay as they were.
void ADLocker::Init(Tolvane::Game::NormalBoxCtrl* box, int lockCount) {
  target_ = box;
  GetGameObject()->SetActive(true);
  SetState(lockCount);
  if (box) {
    GetTransform()->SetParent(box->GetTransform(), false);
    GetTransform()->SetLocalPosition(offset);
  }
}

// Pieces go one per step: at 4 or more both chains hold, at 3 only chainL, at 2 neither, at 1 the
// crack appears, and at 0 the collider and number panel switch off.
void ADLocker::ApplyCountAndPieces(int lockCount) {
  lockCount_ = lockCount;
  if (auto* collider = mCollider2D.Get()) collider->SetEnabled(lockCount > 0);
  if (auto* panel = numPanel.Get()) panel->GetGameObject()->SetActive(lockCount > 0);
  if (auto* text = numText.Get()) text->SetText(std::to_string(lockCount));
  ShowCrack(lockCount == 1);
  BreakChain(chainL.Get(), lockCount > 2);
  BreakChain(chainR.Get(), lockCount > 3);
}

void ADLocker::SetState(int lockCount) {
  // A fade left running would overwrite the colours set below.
  sq.Kill();
  ApplyCountAndPieces(lockCount);
  if (auto* padlock = adLock.Get()) padlock->SetColor(lockCount <= 0 ? hideColor : showColor);
  if (auto* dark = blocker.Get()) dark->SetColor(lockCount <= 0 ? hideColorBlocker : showColorBlocker);
}

void ADLocker::ChangeState(int lockCount) {
  ApplyCountAndPieces(lockCount);
  sq.Kill();
  std::vector<engine::Tween> fades;
  if (auto* dark = blocker.Get())
    fades.push_back(engine::Tweens::Tint(dark, lockCount <= 0 ? hideColorBlocker : showColorBlocker, 0.2f));
  if (auto* padlock = adLock.Get())
    fades.push_back(engine::Tweens::Tint(padlock, lockCount <= 0 ? hideColor : showColor, 0.2f));
  sq = engine::Sequence::Create();
  for (const engine::Tween& fade : fades) sq.Join(fade);
  sq.SetTarget(engine::Handle<engine::Object>(GetGameObject()));

  const engine::IArchitecture& arch = GetArchitecture();
  const engine::Vector3 at = GetTransform()->Position() + engine::Vector3(0, 0, -0.2f);
  // When steps come off one by one, chainR has just gone at 3 and chainL at 2; a jump to 0 plays
  // only the padlock's own break.
  if (lockCount == 0) {
    Tolvane::Game::LevelCalls::AddParticle(arch, Systems::ParticleType::ADLockerBreak, at, 1);
    Tolvane::Game::LevelCalls::PlaySfx(arch, Audio::AudioKey::ad_locker_break);
  } else if (lockCount == 2 || lockCount == 3) {
    Tolvane::Game::LevelCalls::AddParticle(arch, Systems::ParticleType::ChainBreak, at, 1);
  }
}

void ADLocker::UnlockOnce() { ChangeState(lockCount_ - 1); }

void ADLocker::UnlockAll() { ChangeState(0); }

void ADLocker::BreakChain(engine::SpriteRenderer* chain, bool show) {
  if (!chain) return;
  // An unfinished dissolve would drag a restored chain back to 0.
  engine::Tweens::Kill(chain);
  if (show) {
    chain->GetMaterial()->SetFloat(DissolveAmount, 1);
  } else {
    engine::Tweens::MaterialFloat(chain, DissolveAmount, 0, 0.5f);
  }
}

void ADLocker::ShowCrack(bool show) {
  crackTween.Kill();
  engine::SpriteRenderer* renderer = crack.Get();
  if (!renderer) return;
  renderer->GetGameObject()->SetActive(show);
  if (show) {
    crackTween = engine::Tweens::MaterialFloat(renderer, DissolveAmount, 1, 0.5f);
  } else {
    // Back to 0 so that the next showing grows in from nothing.
    renderer->GetMaterial()->SetFloat(DissolveAmount, 0);
  }
}

void ADLocker::Recycle() { Tolvane::Game::BoardPools::ReturnLocker(GetArchitecture(), this); }

void ADLocker::OnReset() { GetGameObject()->SetActive(false); }

void ADLocker::OnPointerClick(engine::PointerEventData& /*e*/) {
  if (!Locked()) return;
  // The ad can end after this padlock is gone, so the callback holds a handle and does nothing
  // once it yields null.
  engine::Handle<ADLocker> self(this);
  Tolvane::Game::LevelCalls::ShowRewardedAd(
      GetArchitecture(),
      [self](bool success) {
        if (ADLocker* locker = self.Get()) locker->OnRwdAdFinish(success);
      },
      "ad_shelf");
}

void ADLocker::OnRwdAdFinish(bool success) {
  if (!success) return;
  if (auto* game = GetSystem<Systems::GameSystem>()) game->OnADLockerClick(this);
}

}  // namespace Tolvane::UI::UIComponent::Game
