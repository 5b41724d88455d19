#pragma once
// The chests the reward panel opens before its cells come out: a chest picture that
// pops in, wobbles and swaps to its open picture with a glow, or a gift box whose lid
// flies off.
//
//   chest->Init();                 // hidden, closed, ready
//   co_await chest->Play().AwaitCompletion();  // ends when it stood; it opens on its own
//   hideSequence.Join(chest->Hide());

#include "engine/app/architecture.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/sprite.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"

namespace Tolvane::UI::UIPanel {

// Which chest the reward panel opens; 0 to 4 index the panel's chest templates.
enum class ChestType {
  None = -1,
  StarChest = 0,
  SpecialCargoChest = 1,
  DailyChallengeChest = 2,
  LevelChest = 3,
  DailyRwdChest = 4,
};
inline constexpr int ChestTypeCount = 5;

}  // namespace Tolvane::UI::UIPanel

namespace Tolvane::UI::UIComponent {

class ChestAnim : public engine::Component, public engine::IController {
 public:
  engine::IArchitecture& GetArchitecture() const override;

  // Shown and closed, its body at scale 0.
  virtual void Init() = 0;
  // Pops the body in (four 0.2 s steps); the sequence ends there and the opening runs on
  // from its completion.
  virtual engine::Sequence Play() = 0;
  // Shrinks the chest away over 0.3 s.
  virtual engine::Tween Hide() = 0;

 protected:
  void PlayOpenSound();
  // The pop-in of `body`: to 1, stretched up, squashed, back to 1.
  static engine::Sequence PopIn(engine::Transform* body);
};

class NormalChestAnim final : public ChestAnim {
 public:
  struct Parts {
    engine::Image* img = nullptr;
    engine::Sprite closedSprite;
    engine::Sprite openSprite;
    engine::GameObject* goLight = nullptr;
  };
  // Template wiring.
  void SetParts(const Parts& parts);

  void Init() override;
  engine::Sequence Play() override;
  engine::Tween Hide() override;

  engine::Image* Img() const { return img_.Get(); }
  engine::GameObject* Light() const { return goLight_.Get(); }
  const engine::Sprite& OpenSprite() const { return openSprite_; }

 private:
  void Open();

  engine::Handle<engine::Image> img_;
  engine::Sprite closedSprite_;
  engine::Sprite openSprite_;
  engine::Handle<engine::GameObject> goLight_;
};

class GiftChestAnim final : public ChestAnim {
 public:
  // `top` (the lid) moves on its own from wherever it stands.
  void SetParts(engine::RectTransform* bottom, engine::RectTransform* top);

  void Init() override;
  engine::Sequence Play() override;
  engine::Tween Hide() override;

  engine::RectTransform* Bottom() const { return rtBtm_.Get(); }
  engine::RectTransform* Top() const { return rtTop_.Get(); }

 private:
  void Open();

  engine::Handle<engine::RectTransform> rtBtm_;
  engine::Handle<engine::RectTransform> rtTop_;
};

}  // namespace Tolvane::UI::UIComponent
