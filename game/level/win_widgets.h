#pragma once
// The win screen's meters: each row is set by Init to where it stood before the win and
// moved by Play to where the win took it; neither touches saved state. The rows sit on
// the object of their SimpleProgressBar, with their "x/y" text under it. CoinArea is a
// coin counter that pops in and out.

#include <memory>

#include "engine/app/architecture.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/tasks/task.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "game/home/tween_num_text.h"

namespace Fennix::UIComponents {
class SimpleProgressBar;
}

namespace Tolvane::UI::UIComponent::UIWin {

// What the three rows share: the bar, the fraction text and the two ends of the move.
class ProgressRow : public engine::Component, public engine::IController {
 public:
  static constexpr float PlayTime = 0.5f;
  ~ProgressRow() override;
  // Template wiring, before the row wakes.
  void SetText(engine::Text* txtProgress) { txtProgress_ = txtProgress; }

  int From() const { return from_; }
  int To() const { return to_; }
  engine::IArchitecture& GetArchitecture() const override;

 protected:
  void Awake() override;
  // Bar and text at `value` of `of`; the bar stays empty while `of` is 0.
  void Show(int value, int of);
  // Bar and text towards `value` of `of`.
  void MoveTo(int value, int of);

  engine::Handle<Fennix::UIComponents::SimpleProgressBar> mProgressBar;
  engine::Handle<engine::Text> txtProgress_;
  std::unique_ptr<Reward::TweenFractionText> mTweenFractionText;
  int from_ = 0;
  int to_ = 0;
};

// The level chest, due every fifth level.
class LevelChestProgress final : public ProgressRow {
 public:
  static constexpr int Target = 5;
  // Reads the won level (still the current one); true when its chest is due.
  bool Init();
  void Play();
  bool Full() const { return full_; }

 protected:
  void Awake() override;

 private:
  engine::Task<void> PlayAsync();
  engine::Handle<engine::Component> mIdleAnim;
  bool full_ = false;
};

// The month chest of the daily challenge.
class DailyChallengeChestProgress final : public ProgressRow {
 public:
  // After the day was marked won: true when this first win of the day filled the chest
  // of `phase`. Without the daily-challenge rules nothing is due and the row hides.
  bool Init(bool firstTimeWin, int& phase);
  void Play();
  bool CanCollect() const { return canCollect_; }
  int Y() const { return y_; }

 protected:
  void Awake() override;

 private:
  engine::Task<void> PlayAsync();
  engine::Handle<engine::Component> mIdleAnim;
  int y_ = 0;
  bool canCollect_ = false;
};

// The piggy bank's fill; Init reads it before the win's share is added.
class PiggyBankProgress final : public ProgressRow {
 public:
  // Template wiring: the mark shown once the bank is full.
  void SetFullMark(engine::GameObject* goFull) { goFull_ = goFull; }
  void Init();
  void Play();
  bool Full() const { return full_; }

 private:
  engine::Task<void> PlayAsync();
  engine::Handle<engine::GameObject> goFull_;
  bool full_ = false;
};

// A coin counter that pops in showing an amount.
class CoinArea final : public engine::Component {
 public:
  ~CoinArea() override;
  void Init();
  void Show(int coin);
  void Hide();

 protected:
  void Awake() override;

 private:
  engine::Handle<engine::Text> text_;
  std::unique_ptr<Reward::TweenNumText> tweenNumText_;
  engine::Tween mTween;
};

}  // namespace Tolvane::UI::UIComponent::UIWin
