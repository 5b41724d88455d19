/*
 * Builds tweens over a renderer's colour, alpha or material values from a getter and a setter that
 * work on the live object. Bound joins the two and sets the renderer as the target, which the raw
 * pointers in the lambdas depend on. A null renderer is logged and gives back a default Tween.
 */
#include "engine/world/world_tweens.h"

#include <utility>

#include "engine/base/log.h"

namespace engine::Tweens {
namespace {

// The lambdas hold raw pointers: a tween checks its target before every read and write,
// so they never run once the renderer is destroyed.

bool Check(const Object* o) {
  if (o) return true;
  Log::Warning("Tween shortcut called without a renderer");
  return false;
}

// Callers name T explicitly, because a lambda argument cannot be used to deduce the T inside
// std::function.
template <class T>
Tween Bound(Object* target, std::function<T()> getter, std::function<void(T)> setter, T to, float duration) {
  return Tween::To<T>(std::move(getter), std::move(setter), to, duration).SetTarget(target);
}

}  // namespace

Tween Tint(SpriteRenderer* r, Color to, float duration) {
  if (!Check(r)) return {};
  return Bound<Color>(
      r, [r] { return r->GetColor(); }, [r](Color c) { r->SetColor(c); }, to, duration);
}

// Each write takes the renderer's current colour and replaces only alpha: writing 0.5 over (1,
// 0.5, 0, 1) gives (1, 0.5, 0, 0.5). Red, green and blue changed by other code during the fade are
// therefore kept.
Tween Fade(SpriteRenderer* r, float alpha, float duration) {
  if (!Check(r)) return {};
  return Bound<float>(
      r, [r] { return r->GetColor().a; }, [r](float a) { r->SetColor(r->GetColor().WithAlpha(a)); }, alpha,
      duration);
}

Tween MaterialTint(Renderer* r, Color to, float duration) {
  if (!Check(r)) return {};
  return Bound<Color>(
      r, [r] { return r->GetMaterial()->GetColor(); }, [r](Color c) { r->GetMaterial()->SetColor(c); }, to,
      duration);
}

Tween MaterialFade(Renderer* r, float alpha, float duration) {
  if (!Check(r)) return {};
  return Bound<float>(
      r, [r] { return r->GetMaterial()->GetColor().a; },
      [r](float a) {
        // The material is asked for at each write and not captured, so the value goes to the one
        // the renderer returns at that moment.
        Material* m = r->GetMaterial();
        m->SetColor(m->GetColor().WithAlpha(a));
      },
      alpha, duration);
}

// Both lambdas capture their own copy of the name, since they run after this call has returned.
Tween MaterialFloat(Renderer* r, std::string property, float to, float duration) {
  if (!Check(r)) return {};
  return Bound<float>(
      r, [r, property] { return r->GetMaterial()->GetFloat(property); },
      [r, property](float v) { r->GetMaterial()->SetFloat(property, v); }, to, duration);
}

}  // namespace engine::Tweens
