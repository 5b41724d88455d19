#pragma once
// Tween shortcuts for UI components, beside the transform ones in engine::Tweens. Each
// targets its component, so destroying it stops the tween quietly.

#include "engine/tween/tween.h"

namespace engine {
class CanvasGroup;
class Graphic;
class Image;
}  // namespace engine

namespace engine::Tweens {

// A canvas group's alpha.
Tween Fade(CanvasGroup* group, float alpha, float duration);
// A graphic's colour alpha (an image's or a text's).
Tween Fade(Graphic* graphic, float alpha, float duration);
// A graphic's whole colour.
Tween ColorTo(Graphic* graphic, Color color, float duration);
// An image's fill amount (clamped to 0..1 as it is written).
Tween FillAmount(Image* image, float amount, float duration);

}  // namespace engine::Tweens
