/*
 * Builds the win celebration as one tween sequence and lets a touch cut it short. CheerAnim::Play
 * nests the logo's entry and exit from LogoAnim among its own banner, decoration and fade steps,
 * then waits for the sequence to complete. Clear has to run before Play on both classes, since the
 * tweens start from the hidden pose it sets. Update watches the pointer and completes the stored
 * sequence once the cheer callback has allowed skipping.
 */
#include "game/level/cheer_anim.h"

#include "engine/scene/game_object.h"
#include "engine/scene/input.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/ui_tweens.h"
#include "game/foundation/audio_key.h"
#include "game/foundation/main.h"
#include "game/level/internal/level_calls.h"

namespace Tolvane::UI::UIComponent {

using engine::Ease;
using engine::Sequence;
using engine::Vector2;
using engine::Vector3;
namespace Tweens = engine::Tweens;

namespace {

// The ribbon ends keep their width of 210 and unfold by growing from no height to 250.
constexpr Vector2 RibbonEndClosed{210, 0};
constexpr Vector2 RibbonEndOpen{210, 250};
// A negative x scale flips a decoration left to right; the second of each pair uses it.
const Vector3 Mirrored{-1, 1, 1};

void SetScale(engine::Transform* t, Vector3 scale) {
  if (t) t->SetLocalScale(scale);
}

void SetAlpha(engine::CanvasGroup* group, float alpha) {
  if (group) group->SetAlpha(alpha);
}

}  // namespace

// --- LogoAnim --------------------------------------------------------------------------

void LogoAnim::SetParts(const Parts& parts) {
  panel_ = parts.panel;
  group_ = parts.group;
  match_ = parts.match;
  for (int i = 0; i < GoodsCount; ++i) {
    goodsFront_[static_cast<size_t>(i)] = parts.goodsFront[static_cast<size_t>(i)];
    goodsBack_[static_cast<size_t>(i)] = parts.goodsBack[static_cast<size_t>(i)];
  }
}

void LogoAnim::Clear() {
  GetTransform()->SetLocalScale(Vector3::One());
  SetScale(panel_.Get(), Vector3::Zero());
  SetScale(match_.Get(), Vector3::Zero());
  // Hide leaves the group shrunk to zero and moved down, so without this reset a second Play would
  // show nothing of what hangs under it.
  if (engine::Transform* group = group_.Get()) {
    group->SetLocalScale(Vector3::One());
    group->SetLocalPosition(Vector3::Zero());
  }
  for (auto& good : goodsFront_) SetScale(good.Get(), Vector3::Zero());
  for (auto& good : goodsBack_) SetScale(good.Get(), Vector3::Zero());
}

Sequence LogoAnim::Play() {
  Sequence s = Sequence::Create();
  if (engine::Transform* panel = panel_.Get()) {
    Sequence pop = Sequence::Create();
    pop.Append(Tweens::Scale(panel, 1.3f, 0.3f).SetEase(Ease::OutCubic))
        .Append(Tweens::Scale(panel, 0.9f, 0.1f).SetEase(Ease::OutCubic))
        .Append(Tweens::Scale(panel, 1.0f, 0.1f).SetEase(Ease::InCubic));
    s.Insert(0, pop);
  }
  for (int i = 0; i < GoodsCount; ++i) {
    // The goods follow each other by 0.05 s, front and back together. The last pair starts at 0.5
    // s and ends at 0.8 s, just as the word does.
    const float at = 0.3f + 0.05f * static_cast<float>(i);
    for (auto* row : {&goodsFront_, &goodsBack_})
      if (engine::Transform* good = (*row)[static_cast<size_t>(i)].Get())
        s.Insert(at, Tweens::Scale(good, 1.0f, 0.3f).SetEase(Ease::OutBack, 5));
  }
  if (engine::Transform* match = match_.Get()) s.Insert(0.5f, Tweens::Scale(match, 1.0f, 0.3f).SetEase(Ease::OutBack, 6));
  engine::Transform* self = GetTransform();
  // Appended steps start after the longest insert, so with all parts present this small bounce of
  // the whole logo runs from 0.8 s to 1.0 s.
  s.Append(Tweens::Scale(self, 0.95f, 0.05f)).Append(Tweens::Scale(self, 1.05f, 0.1f)).Append(Tweens::Scale(self, 1.0f, 0.05f));
  s.SetTarget(engine::Handle<engine::Object>(GetGameObject()));
  return s;
}

Sequence LogoAnim::Hide() {
  Sequence s = Sequence::Create();
  if (engine::Transform* group = group_.Get()) {
    // The group swells and drops for 0.25 s, then collapses in 0.1 s, so the exit lasts 0.35 s and
    // outlives the plate's 0.3 s.
    s.Insert(0, Tweens::Scale(group, 1.4f, 0.25f));
    s.Insert(0, Tweens::LocalMoveY(group, -80, 0.25f).SetEase(Ease::InBack));
    s.Insert(0.25f, Tweens::Scale(group, 0.0f, 0.1f));
  }
  if (engine::Transform* panel = panel_.Get()) s.Insert(0, Tweens::Scale(panel, 0.0f, 0.3f).SetEase(Ease::InBack));
  s.SetTarget(engine::Handle<engine::Object>(GetGameObject()));
  return s;
}

// --- CheerAnim -------------------------------------------------------------------------

void CheerAnim::SetParts(const Parts& parts) {
  banner_ = parts.banner;
  bL_ = parts.bL;
  bR_ = parts.bR;
  cheerParticle_ = parts.cheerParticle;
  for (int i = 0; i < ParticleCount; ++i) particles_[static_cast<size_t>(i)] = parts.particles[static_cast<size_t>(i)];
  canvasGroup_ = parts.canvasGroup;
  cgSkip_ = parts.cgSkip;
  logoAnim_ = parts.logoAnim;
}

void CheerAnim::Clear() {
  // The old sequence must stop before the pose is reset, or its tweens would write over the values
  // set below.
  sequence_.Kill();
  canSkip_ = false;
  SetAlpha(canvasGroup_.Get(), 0);
  SetAlpha(cgSkip_.Get(), 0);
  if (engine::RectTransform* banner = banner_.Get()) banner->SetAnchoredPosition({0, BannerHiddenY});
  for (auto* end : {bL_.Get(), bR_.Get()})
    if (end) end->SetSizeDelta(RibbonEndClosed);
  if (LogoAnim* logo = logoAnim_.Get()) logo->Clear();
  if (engine::GameObject* particle = cheerParticle_.Get()) particle->SetActive(false);
  for (auto& p : particles_) {
    if (engine::Transform* t = p.Get()) {
      t->SetLocalScale(Vector3::Zero());
      t->GetGameObject()->SetActive(false);
    }
  }
}

engine::Task<void> CheerAnim::Play() {
  const engine::Handle<CheerAnim> self(this);
  // This helper uses the bare pointer and is called only while the sequence is being built, before
  // the task first waits. The one below runs later from callbacks and so goes through a handle.
  auto particle = [this](size_t i) { return particles_[i].Get(); };
  auto show = [self](std::initializer_list<size_t> which) {
    CheerAnim* me = self.Get();
    if (!me) return;
    for (size_t i : which)
      if (engine::Transform* t = me->particles_[i].Get()) t->GetGameObject()->SetActive(true);
  };

  // With all parts present the entry lasts 1 s, set by the logo. Decorations add 0.7 s, the pause
  // 1 s, the exit 0.35 s and the fade 0.3 s, 3.35 s in all.
  Sequence s = Sequence::Create();
  // The banner drops in with the logo.
  if (engine::CanvasGroup* group = canvasGroup_.Get()) s.Insert(0, Tweens::Fade(group, 1, 0.1f));
  if (engine::RectTransform* banner = banner_.Get()) {
    Sequence drop = Sequence::Create();
    drop.Insert(0, Tweens::AnchorPosY(banner, 0, 0.5f).SetEase(Ease::OutBack));
    // The ends unfold from 0.3 s to 0.6 s, beginning while the banner is still dropping.
    for (auto* end : {bL_.Get(), bR_.Get()})
      if (end) drop.Insert(0.3f, Tweens::SizeDelta(end, RibbonEndOpen, 0.3f).SetEase(Ease::OutBack, 3));
    s.Insert(0, drop);
  }
  if (LogoAnim* logo = logoAnim_.Get()) s.Insert(0, logo->Play());

  // The cheer; from here a tap skips.
  s.AppendCallback([self] {
    CheerAnim* me = self.Get();
    if (!me) return;
    me->canSkip_ = true;
    // A finger already down at this moment is recorded as held, so it has to lift and touch again
    // before it can skip.
    me->wasHeld_ = engine::Input::PointerHeld();
    if (engine::GameObject* p = me->cheerParticle_.Get()) p->SetActive(true);
    Game::LevelCalls::PlaySfx(Architectures::Main::Interface(), Audio::AudioKey::cheer);
  });

  Sequence decorations = Sequence::Create();
  // Clear left the decorations inactive, so each pair is switched on at the same moment its
  // scaling starts. The second pair follows 0.2 s after the first.
  decorations.InsertCallback(0, [show] { show({0, 1}); });
  if (engine::Transform* t = particle(0)) decorations.Insert(0, Tweens::Scale(t, Vector3::One(), 0.5f).SetEase(Ease::OutBack, 3));
  if (engine::Transform* t = particle(1)) decorations.Insert(0, Tweens::Scale(t, Mirrored, 0.5f).SetEase(Ease::OutBack, 3));
  decorations.InsertCallback(0.2f, [show] { show({2, 3}); });
  if (engine::Transform* t = particle(2)) decorations.Insert(0.2f, Tweens::Scale(t, Vector3::One(), 0.5f).SetEase(Ease::OutBack));
  if (engine::Transform* t = particle(3)) decorations.Insert(0.2f, Tweens::Scale(t, Mirrored, 0.5f).SetEase(Ease::OutBack));
  if (engine::CanvasGroup* skip = cgSkip_.Get()) decorations.Insert(0, Tweens::Fade(skip, 1, 0.2f));
  s.Append(decorations);

  s.AppendInterval(1);

  Sequence leave = Sequence::Create();
  if (LogoAnim* logo = logoAnim_.Get()) leave.Insert(0, logo->Hide());
  for (size_t i = 0; i < particles_.size(); ++i) {
    engine::Transform* t = particle(i);
    if (!t) continue;
    engine::Tween shrink = Tweens::Scale(t, 0.0f, 0.3f);
    // The first pair leaves with the same overshoot of 3 it came in with; the second pair uses the
    // default both ways.
    if (i < 2) {
      shrink.SetEase(Ease::InBack, 3);
    } else {
      shrink.SetEase(Ease::InBack);
    }
    leave.Insert(0, shrink);
  }
  if (engine::RectTransform* banner = banner_.Get())
    leave.Insert(0, Tweens::AnchorPosY(banner, BannerHiddenY, 0.3f).SetEase(Ease::InBack));
  s.Append(leave);

  if (engine::CanvasGroup* group = canvasGroup_.Get()) s.Append(Tweens::Fade(group, 0, 0.3f));
  s.SetTarget(engine::Handle<engine::Object>(GetGameObject()));
  // Stored before waiting, because Update needs it to skip and Clear and OnDestroy need it to kill
  // the animation.
  sequence_ = s;
  // Nothing after this wait touches the component, which may have been destroyed in the meantime.
  co_await s.AwaitCompletion();
}

void CheerAnim::Update() {
  // A touch that begins while the cheer is out ends the celebration at once.
  const bool held = engine::Input::PointerHeld();
  // Only the change from not held to held counts: for frames up, down, down it is true on the
  // second alone.
  const bool began = held && !wasHeld_;
  wasHeld_ = held;
  // canSkip_ stays true after the celebration ends, so the IsPlaying test is what keeps later
  // touches from completing a finished sequence.
  if (began && canSkip_ && sequence_.IsPlaying()) sequence_.Complete();
}

// Stops the tweens from running on after the component they belong to is gone.
void CheerAnim::OnDestroy() { sequence_.Kill(); }

}  // namespace Tolvane::UI::UIComponent
