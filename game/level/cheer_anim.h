#pragma once
// The celebration over a won level: a ribbon banner drops in with the animated logo,
// the cheer plays, decorations pop out, and it all leaves again. A tap ends it early,
// but only once the cheer has sounded.

#include <array>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/tasks/task.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"

namespace Tolvane::UI::UIComponent {

// The logo: a plate, the goods standing in front of and behind it, and the word on it.
class LogoAnim final : public engine::Component {
 public:
  static constexpr int GoodsCount = 5;
  struct Parts {
    engine::Transform* panel = nullptr;
    engine::Transform* group = nullptr;
    engine::Transform* match = nullptr;
    std::array<engine::Transform*, GoodsCount> goodsFront{};
    std::array<engine::Transform*, GoodsCount> goodsBack{};
  };
  // Template wiring, before the component wakes.
  void SetParts(const Parts& parts);

  // The rest pose before Play: plate, word and goods hidden.
  void Clear();
  engine::Sequence Play();
  engine::Sequence Hide();

 private:
  engine::Handle<engine::Transform> panel_;
  engine::Handle<engine::Transform> group_;
  engine::Handle<engine::Transform> match_;
  std::array<engine::Handle<engine::Transform>, GoodsCount> goodsFront_;
  std::array<engine::Handle<engine::Transform>, GoodsCount> goodsBack_;
};

class CheerAnim final : public engine::Component {
 public:
  static constexpr int ParticleCount = 4;
  // Where the banner waits above the screen.
  static constexpr float BannerHiddenY = 510;
  struct Parts {
    engine::RectTransform* banner = nullptr;
    engine::RectTransform* bL = nullptr;
    engine::RectTransform* bR = nullptr;
    engine::GameObject* cheerParticle = nullptr;
    std::array<engine::Transform*, ParticleCount> particles{};
    engine::CanvasGroup* canvasGroup = nullptr;
    engine::CanvasGroup* cgSkip = nullptr;
    LogoAnim* logoAnim = nullptr;
  };
  // Template wiring, before the component wakes.
  void SetParts(const Parts& parts);

  // Everything hidden and in its start place.
  void Clear();
  // Ends when the celebration has finished or been skipped.
  engine::Task<void> Play();
  // The cheer has played, so a tap now skips.
  bool CanSkip() const { return canSkip_; }

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  engine::Handle<engine::RectTransform> banner_;
  engine::Handle<engine::RectTransform> bL_;
  engine::Handle<engine::RectTransform> bR_;
  engine::Handle<engine::GameObject> cheerParticle_;
  std::array<engine::Handle<engine::Transform>, ParticleCount> particles_;
  engine::Handle<engine::CanvasGroup> canvasGroup_;
  engine::Handle<engine::CanvasGroup> cgSkip_;
  engine::Handle<LogoAnim> logoAnim_;

  engine::Sequence sequence_;
  bool canSkip_ = false;
  bool wasHeld_ = false;
};

}  // namespace Tolvane::UI::UIComponent
