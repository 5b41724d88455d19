#pragma once
// Counters that animate a number, or a "numerator/denominator" fraction, in a text.
// Plain objects held by the widget that owns the text; a running count stops when the
// text or the counter goes.

#include "engine/scene/object.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"

namespace Tolvane::Reward {

class TweenNumText {
 public:
  // The text shows `value` at once.
  TweenNumText(engine::Text* text, int value);
  ~TweenNumText();
  TweenNumText(const TweenNumText&) = delete;
  TweenNumText& operator=(const TweenNumText&) = delete;

  // Shows `value` at once (a running count goes on from there).
  void SetValue(int value);
  // Counts from `from` to `to`; whole numbers with group separators ("1,500").
  engine::Tween Do(int from, int to, float duration);
  // Counts from `from` to `to` with two decimals.
  engine::Tween Do(float from, float to, float duration);
  // Counts from the value shown now, replacing a running count.
  engine::Tween Do(int to, float duration);
  engine::Tween Do(float to, float duration);

  float Value() const { return mValue; }

 private:
  engine::Tween Run(float to, float duration, const char* format);

  engine::Handle<engine::Text> text;
  float mValue = 0;
  engine::Tween tween;
};

class TweenFractionText {
 public:
  // The text shows `value` at once.
  TweenFractionText(engine::Text* text, int value);
  ~TweenFractionText();
  TweenFractionText(const TweenFractionText&) = delete;
  TweenFractionText& operator=(const TweenFractionText&) = delete;

  // Stops a running count and shows "x/y" at once.
  void Set(int x, int y);
  // Counts the numerator from its current value to `x`.
  engine::Tween Do(int x, float duration);

  int X() const { return x; }
  int Y() const { return y; }

 private:
  void Write();

  engine::Handle<engine::Text> text;
  int x = 0;
  int y = 0;
  engine::Tween tween;
};

}  // namespace Tolvane::Reward
