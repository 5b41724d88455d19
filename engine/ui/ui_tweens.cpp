/*
 * Builds tweens for UI components from a getter, a setter, an end value and a duration, then binds
 * each one with SetTarget to the same component its lambdas point at, so the two must stay the
 * same pointer.
 */
#include "engine/ui/ui_tweens.h"

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"

namespace engine::Tweens {

// The lambdas hold raw pointers: a tween checks its target before every read and write.

Tween Fade(CanvasGroup* group, float alpha, float duration) {
  return Tween::To<float>([group] { return group->Alpha(); }, [group](float a) { group->SetAlpha(a); }, alpha,
                          duration)
      .SetTarget(group);
}

// Writes alpha alone, whereas ColorTo writes the whole colour, alpha included, so the two running
// on one graphic overwrite each other's alpha.
Tween Fade(Graphic* graphic, float alpha, float duration) {
  return Tween::To<float>([graphic] { return graphic->GetColor().a; }, [graphic](float a) { graphic->SetAlpha(a); },
                          alpha, duration)
      .SetTarget(graphic);
}

Tween ColorTo(Graphic* graphic, Color color, float duration) {
  return Tween::To<Color>([graphic] { return graphic->GetColor(); }, [graphic](Color c) { graphic->SetColor(c); },
                          color, duration)
      .SetTarget(graphic);
}

Tween FillAmount(Image* image, float amount, float duration) {
  return Tween::To<float>([image] { return image->FillAmount(); }, [image](float a) { image->SetFillAmount(a); },
                          amount, duration)
      .SetTarget(image);
}

}  // namespace engine::Tweens
