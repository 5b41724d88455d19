#pragma once
// Tween shortcuts for world renderers. Each targets its renderer, so destroying the
// renderer (or its object) stops the tween quietly, and Tweens::Kill(renderer) finds it.
// Material tweens change the renderer's own material (Renderer::GetMaterial), never a
// shared one.

#include <string>

#include "engine/scene/math.h"
#include "engine/tween/tween.h"
#include "engine/world/renderer.h"

namespace engine::Tweens {

// A sprite renderer's colour, or only its alpha.
Tween Tint(SpriteRenderer* renderer, Color to, float duration);
Tween Fade(SpriteRenderer* renderer, float alpha, float duration);

// The renderer's material: colour, alpha, or a named value such as "_DissolveAmount".
Tween MaterialTint(Renderer* renderer, Color to, float duration);
Tween MaterialFade(Renderer* renderer, float alpha, float duration);
// A value the material does not hold yet starts from 0.
Tween MaterialFloat(Renderer* renderer, std::string property, float to, float duration);

}  // namespace engine::Tweens
