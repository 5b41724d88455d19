/*
 * Drives simple motions either from Update, computed from the engine clock, or from a routine
 * started in OnEnable and stopped in OnDisable. The routine loops must await on every pass, or
 * they would hold up the frame.
 */
#include "game/ui_framework/anim_mono.h"

#include <cmath>

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/tasks/awaits.h"
#include "engine/ui/image.h"
#include "engine/world/renderer.h"

namespace Fennix::AnimMono {

void AutoDipper::Awake() { initTime_ = engine::Time::TimeSinceStart(); }

void AutoDipper::Set(bool show) {
  // Resetting the start time makes the wave begin again at sin(0), without a jump in speed.
  initTime_ = engine::Time::TimeSinceStart();
  SetEnabled(show);
}

void AutoDipper::Update() {
  const float wave = std::sin(static_cast<float>(engine::Time::TimeSinceStart() - initTime_) * speed);
  // The wave acts as a velocity added to the current position. With speed and power 1 the steps
  // sum to about 1 - cos(t), so the object travels some 2 units along the direction and back.
  const engine::Vector2 step = direction * (wave * engine::Time::DeltaTime() * power);
  engine::Transform* t = GetTransform();
  engine::Vector3 p = t->LocalPosition();
  t->SetLocalPosition({p.x + step.x, p.y + step.y, p.z});
}

void AutoScaleAnim::Awake() { initialScale_ = GetTransform()->LocalScale(); }

void AutoScaleAnim::OnEnable() { routine_ = engine::StartRoutine(this, Play()); }

void AutoScaleAnim::OnDisable() {
  // Stopped before the scale is restored, so that no later step of the pulse overwrites it.
  routine_.Stop();
  GetTransform()->SetLocalScale(initialScale_);
}

engine::Task<void> AutoScaleAnim::Play() {
  engine::Transform* t = GetTransform();
  do {
    bool stepped = false;
    for (float elapsed = 0; elapsed < duration;) {
      // Time advances before the curve is read, so the last ratio can pass 1: with a duration of
      // 0.1 and frames of 0.04 it goes 0.4, 0.8, 1.2.
      elapsed += engine::Time::DeltaTime();
      t->SetLocalScale(initialScale_ * curve.Evaluate(elapsed / duration));
      stepped = true;
      co_await engine::NextFrame();
    }
    // An empty duration must not spin the loop within one frame.
    if (!stepped) co_await engine::NextFrame();
  } while (loop);
}

void AutoPendulum::Update() {
  // Zero would make both the fmod and the division below invalid.
  if (duration <= 0) return;
  const float length = duration;
  const float t = std::fmod(static_cast<float>(engine::Time::TimeSinceStart()), 2 * length);
  // Folds the time into a there-and-back ramp: with a duration of 2, t = 3 gives 2 - |3 - 2| = 1,
  // halfway back.
  const float pingPong = length - std::fabs(t - length);
  GetTransform()->SetLocalEulerAngles(engine::Vector3::LerpUnclamped(from, to, pingPong / length));
}

void AutoRotater::OnEnable() { GetTransform()->SetLocalEulerAngles({0, 0, 0}); }

void AutoRotater::Update() {
  engine::Transform* t = GetTransform();
  engine::Vector3 e = t->LocalEulerAngles();
  const float degrees = engine::Time::DeltaTime() * -360.0f * speed * (clockwise ? 1.0f : -1.0f);
  e.z = std::fmod(e.z + degrees, 360.0f);
  t->SetLocalEulerAngles(e);
}

void AutoTwinkle::OnEnable() { enableTime_ = engine::Time::TimeSinceStart(); }

void AutoTwinkle::Update() {
  const float pi = engine::Mathf::PI;
  // The shift of -pi/2 starts the sine at -1, hence at alphaRange.x. At speed 1 it reaches
  // alphaRange.y after one second.
  const float phase = static_cast<float>(engine::Time::TimeSinceStart() - enableTime_) * speed * pi - pi / 2;
  const float alpha = alphaRange.x + (alphaRange.y - alphaRange.x) * (0.5f * std::sin(phase) + 0.5f);
  if (auto* image = GetComponent<engine::Image>()) {
    image->SetAlpha(alpha);
  } else if (auto* sprite = GetComponent<engine::SpriteRenderer>()) {
    engine::Color c = sprite->GetColor();
    c.a = alpha;
    sprite->SetColor(c);
  }
}

void FrameImage::OnEnable() { routine_ = engine::StartRoutine(this, Run()); }

void FrameImage::OnDisable() { routine_.Stop(); }

engine::Task<void> FrameImage::Run() {
  for (;;) {
    auto* image = GetComponent<engine::Image>();
    if (image && play && !sprites.empty()) {
      // The list is public and may have shrunk since the last frame shown.
      if (index_ >= static_cast<int>(sprites.size())) index_ = 0;
      image->SetSprite(sprites[static_cast<size_t>(index_)]);
      index_ = (index_ + 1) % static_cast<int>(sprites.size());
      co_await engine::Delay(static_cast<int>(interval * 1000));
    } else {
      co_await engine::NextFrame();
    }
  }
}

}  // namespace Fennix::AnimMono
