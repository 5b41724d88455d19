#pragma once
// The game's effect templates, registered under their effect names: "Paired_UI",
// "ADLockerBreak", "ChainBreak", "Fireworks", "Fireworks_Ball", "BlackHole", "MoreTime",
// "Magic_Bar", "Blink", and the loading cover's "CloudIn" and "CloudOut".
//
// Units follow where an effect plays. Effects shown over the interface (Paired_UI,
// MoreTime, Magic_Bar, Blink, the fireworks) are sized in UI pixels of the 1080 x 1920
// reference screen; the board's own effects (ADLockerBreak, ChainBreak, BlackHole) in
// board units, where goods sit 0.625 apart. The clouds simulate in the local space of
// the cover they belong to, so they scale with its canvas.

namespace Tolvane::Effects {

inline constexpr const char* kCloudInEffect = "CloudIn";
inline constexpr const char* kCloudOutEffect = "CloudOut";

void RegisterParticleEffectTemplates();

}  // namespace Tolvane::Effects
