#pragma once
// Tween shortcuts for transforms and UI rectangles. Each targets its transform, so
// destroying the object stops the tween quietly. Positions, scales and angles are read
// when the tween starts; SetRelative() on any of the moves, scales and rotations makes
// the end an offset from that start.

#include "engine/scene/math.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"

namespace engine::Tweens {

// World-space moves.
Tween Move(Transform* transform, Vector3 to, float duration);
Tween MoveX(Transform* transform, float to, float duration);
Tween MoveY(Transform* transform, float to, float duration);
Tween MoveZ(Transform* transform, float to, float duration);
// Moves in the parent's space.
Tween LocalMove(Transform* transform, Vector3 to, float duration);
Tween LocalMoveX(Transform* transform, float to, float duration);
Tween LocalMoveY(Transform* transform, float to, float duration);
Tween LocalMoveZ(Transform* transform, float to, float duration);
// Moves by an offset, added to whatever else moves the transform at the same time, so
// several blendable moves (and one plain move) combine.
Tween BlendableMoveBy(Transform* transform, Vector3 by, float duration);
Tween BlendableLocalMoveBy(Transform* transform, Vector3 by, float duration);

// Local scale.
Tween Scale(Transform* transform, Vector3 to, float duration);
Tween Scale(Transform* transform, float to, float duration);  // all three axes
Tween ScaleX(Transform* transform, float to, float duration);
Tween ScaleY(Transform* transform, float to, float duration);
Tween ScaleZ(Transform* transform, float to, float duration);

// Euler angles in degrees, interpolated per axis (never through quaternions). Fast takes
// the shortest way on each axis; FastBeyond360 turns the whole way, so 0 to -720 is two
// turns. The start angles are read in [0, 360).
Tween Rotate(Transform* transform, Vector3 to, float duration, RotateMode mode = RotateMode::Fast);
Tween LocalRotate(Transform* transform, Vector3 to, float duration, RotateMode mode = RotateMode::Fast);

// A punch swings from the start toward `punch` and back, `vibrato` swings a second,
// each smaller; `elasticity` (0..1) is how far it swings past the start. Ends at the start.
Tween PunchPosition(Transform* transform, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween PunchScale(Transform* transform, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
// A shake jumps around the start, `vibrato` times a second, up to `strength` on each
// axis (z only when its strength is not 0); each jump turns by 180 degrees +- up to
// `randomness` from the last. With fadeOut the jumps shrink to nothing. Ends at the start.
// Directions are drawn from engine::Random when the shake is made.
Tween ShakePosition(Transform* transform, float duration, Vector3 strength, int vibrato = 10, float randomness = 90,
                    bool fadeOut = true);
Tween ShakePosition(Transform* transform, float duration, float strength = 1, int vibrato = 10, float randomness = 90,
                    bool fadeOut = true);
Tween ShakeScale(Transform* transform, float duration, Vector3 strength, int vibrato = 10, float randomness = 90,
                 bool fadeOut = true);
Tween ShakeScale(Transform* transform, float duration, float strength = 1, int vibrato = 10, float randomness = 90,
                 bool fadeOut = true);

// UI rectangles.
Tween AnchorPos(RectTransform* rect, Vector2 to, float duration);
Tween AnchorPosX(RectTransform* rect, float to, float duration);
Tween AnchorPosY(RectTransform* rect, float to, float duration);
Tween SizeDelta(RectTransform* rect, Vector2 to, float duration);
Tween ShakeAnchorPos(RectTransform* rect, float duration, Vector2 strength, int vibrato = 10, float randomness = 90,
                     bool fadeOut = true);
Tween ShakeAnchorPos(RectTransform* rect, float duration, float strength = 1, int vibrato = 10, float randomness = 90,
                     bool fadeOut = true);

}  // namespace engine::Tweens
