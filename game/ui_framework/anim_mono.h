#pragma once
// Small motion helpers that sit on template objects: bobbing, scale pulses, pendulums,
// spinners, twinkles and frame-by-frame images. Each runs only while it is enabled.

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/math.h"
#include "engine/scene/sprite.h"
#include "engine/tasks/routines.h"
#include "engine/tween/ease.h"

namespace Fennix::AnimMono {

// Bobs the object around where it started: offset += direction x sin(t x speed) x dt x power.
class AutoDipper final : public engine::Component {
 public:
  engine::Vector2 direction{0, 1};
  float speed = 1;
  float power = 1;

  // Restarts the bob and enables (true) or disables (false) it.
  void Set(bool show);

 protected:
  void Awake() override;
  void Update() override;

 private:
  double initTime_ = 0;
};

// Scales by curve(elapsed / duration) over `duration`, again and again when `loop` is set;
// disabling restores the scale it had at creation.
class AutoScaleAnim final : public engine::Component {
 public:
  engine::EaseCurve curve = engine::EaseCurve::Linear(0, 1, 1, 1);
  float duration = 1;
  bool loop = false;

  engine::Vector3 InitialScale() const { return initialScale_; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Task<void> Play();
  engine::Vector3 initialScale_{1, 1, 1};
  engine::Routine routine_;
};

// Swings between two local Euler angles, `duration` seconds each way.
class AutoPendulum final : public engine::Component {
 public:
  engine::Vector3 from;
  engine::Vector3 to;
  float duration = 1;

 protected:
  void Update() override;
};

// Spins about z, `speed` turns per second.
class AutoRotater final : public engine::Component {
 public:
  float speed = 1;
  bool clockwise = true;

 protected:
  void OnEnable() override;
  void Update() override;
};

// Pulses the alpha of its image (or else its sprite renderer) between alphaRange.x and
// .y, starting at .x; `speed` 1 is one cycle every two seconds.
class AutoTwinkle final : public engine::Component {
 public:
  engine::Vector2 alphaRange{0.5f, 1};
  float speed = 1;

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  double enableTime_ = 0;
};

// Shows `sprites` in turn on its image, one every `interval` seconds, while `play` is set.
class FrameImage final : public engine::Component {
 public:
  std::vector<engine::Sprite> sprites;
  float interval = 0.1f;
  bool play = true;
  int Index() const { return index_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Task<void> Run();
  int index_ = 0;
  engine::Routine routine_;
};

}  // namespace Fennix::AnimMono
