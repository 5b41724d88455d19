/*
 * Shows a progress value as a width, an x scale or an image fill, either at once or over time. The
 * first two bars record their full size and multiply it by the progress; changes over time are
 * tweens kept in a member so that a later call or the object's end can kill them. The fill bar
 * steps its own routine frame by frame instead.
 */
#include "game/ui_framework/progress_bars.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "engine/tasks/awaits.h"
#include "engine/tween/transform_tweens.h"

namespace Fennix::UIComponents {

void SimpleProgressBar::SetBar(engine::RectTransform* bar) {
  bar_ = bar;
  ReadFullSize();
}

void SimpleProgressBar::Awake() { ReadFullSize(); }

// The bar must stand at full size when this runs, as the width found becomes progress 1. With a
// width of 200, progress 0.5 sets 100 and progress 1.2 sets 240.
void SimpleProgressBar::ReadFullSize() {
  if (engine::RectTransform* bar = bar_.Get()) {
    maxWidth_ = bar->SizeDelta().x;
    height_ = bar->SizeDelta().y;
  }
}

void SimpleProgressBar::OnDestroy() { tween_.Kill(); }

void SimpleProgressBar::SetProgress(float progress) {
  // A tween left running would overwrite the new width on its next step.
  tween_.Kill();
  if (engine::RectTransform* bar = bar_.Get()) bar->SetSizeDelta({maxWidth_ * progress, height_});
}

engine::Tween SimpleProgressBar::ChangeProgress(float progress, float duration) {
  tween_.Kill();
  engine::RectTransform* bar = bar_.Get();
  // Without a bar the caller gets an empty tween, and the old one has already been killed.
  if (!bar) return {};
  tween_ = engine::Tweens::SizeDelta(bar, {maxWidth_ * progress, height_}, duration);
  return tween_;
}

void SpriteProgressBar::Awake() {
  // Only x is recorded, since progress changes the bar along that axis; without a bar maxScale_
  // stays 1.
  if (engine::Transform* bar = bar_.Get()) maxScale_ = bar->LocalScale().x;
}

void SpriteProgressBar::OnDestroy() {
  barTween_.Kill();
  showTween_.Kill();
}

void SpriteProgressBar::SetProgress(float progress) {
  if (engine::Transform* bar = bar_.Get()) bar->SetLocalScale({maxScale_ * progress, 1, 1});
}

engine::Tween SpriteProgressBar::ChangeProgress(float progress, float duration) {
  barTween_.Kill();
  engine::Transform* bar = bar_.Get();
  if (!bar) return {};
  barTween_ = engine::Tweens::ScaleX(bar, maxScale_ * progress, duration);
  return barTween_;
}

engine::Tween SpriteProgressBar::Show() {
  // Show and Hide share showTween_ because both scale this component's own transform. The bar's
  // tween is separate, so progress can keep moving meanwhile.
  showTween_.Kill();
  showTween_ = engine::Tweens::Scale(GetTransform(), 1.0f, kShowSeconds);
  return showTween_;
}

engine::Tween SpriteProgressBar::Hide() {
  showTween_.Kill();
  showTween_ = engine::Tweens::Scale(GetTransform(), 0.0f, kShowSeconds);
  return showTween_;
}

void SpriteProgressBar::ShowImmediate() {
  // Killed first, or a running show or hide would go on changing the scale set here.
  showTween_.Kill();
  GetTransform()->SetLocalScale({1, 1, 1});
}

void SpriteProgressBar::HideImmediate() {
  showTween_.Kill();
  GetTransform()->SetLocalScale({0, 0, 0});
}

void FillImageProgressBar::Awake() {
  if (engine::Image* content = content_.Get()) {
    // The fill amount has an effect only on a Filled image; this setup makes it grow from the left
    // edge.
    content->SetType(engine::Image::Type::Filled);
    content->SetFillMethod(engine::Image::FillMethod::Horizontal);
    content->SetFillOrigin(engine::Image::Left);
  }
}

void FillImageProgressBar::SetProgress(float progress) {
  if (engine::Image* content = content_.Get()) content->SetFillAmount(progress);
}

engine::Routine FillImageProgressBar::UpdateProgress(float progress, float duration) {
  return engine::StartRoutine(this, [this, progress, duration]() -> engine::Task<void> {
    engine::Image* first = content_.Get();
    if (!first) co_return;
    const float start = first->FillAmount();
    // A duration of 0 or less skips the loop, and with it the division, and goes straight to the
    // final value.
    for (float elapsed = 0; elapsed < duration;) {
      // Resolved again each frame, because the image may be destroyed while the routine waits.
      engine::Image* content = content_.Get();
      if (!content) co_return;
      elapsed += engine::Time::DeltaTime();
      // From 0.2 to 0.8 over 1 second, an elapsed time of 0.5 gives 0.2 + 0.6 * 0.5 = 0.5. The
      // clamp stops a long last frame from passing the target.
      content->SetFillAmount(start + (progress - start) * std::clamp(elapsed / duration, 0.0f, 1.0f));
      co_await engine::NextFrame();
    }
    if (engine::Image* content = content_.Get()) content->SetFillAmount(progress);
  });
}

}  // namespace Fennix::UIComponents
