#pragma once
// Progress bars: by a rectangle's width (SimpleProgressBar), by a transform's x scale
// (SpriteProgressBar) and by an image's fill (FillImageProgressBar). Progress 1 is the
// size the bar had when it was created; values are not clamped.

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/tasks/routines.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"

namespace Fennix::UIComponents {

class SimpleProgressBar : public engine::Component {
 public:
  // The filled rectangle; its size now is full progress (read again when the bar wakes).
  void SetBar(engine::RectTransform* bar);
  engine::RectTransform* Bar() const { return bar_.Get(); }
  float MaxWidth() const { return maxWidth_; }

  // At once; a running ChangeProgress stops first, so the last call wins.
  void SetProgress(float progress);
  // Tweens there (default ease), stopping the running change where it stands.
  engine::Tween ChangeProgress(float progress, float duration);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void ReadFullSize();
  engine::Handle<engine::RectTransform> bar_;
  engine::Tween tween_;
  float maxWidth_ = 0;
  float height_ = 0;
};

class SpriteProgressBar final : public engine::Component {
 public:
  static constexpr float kShowSeconds = 0.2f;
  void SetBar(engine::Transform* bar) { bar_ = bar; }
  void SetProgress(float progress);
  engine::Tween ChangeProgress(float progress, float duration);
  // The component's own scale to 1 or 0, killing the previous show or hide.
  engine::Tween Show();
  engine::Tween Hide();
  void ShowImmediate();
  void HideImmediate();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Handle<engine::Transform> bar_;
  engine::Tween barTween_;
  engine::Tween showTween_;
  float maxScale_ = 1;
};

class FillImageProgressBar final : public engine::Component {
 public:
  void SetContent(engine::Image* content) { content_ = content; }
  void SetProgress(float progress);
  // Moves the fill linearly from where it is to `progress` over `duration`, ending there.
  engine::Routine UpdateProgress(float progress, float duration);

 protected:
  void Awake() override;

 private:
  engine::Handle<engine::Image> content_;
};

}  // namespace Fennix::UIComponents
