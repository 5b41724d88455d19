/*
 * Two counters drive a text through a tween that reads and writes a number kept in the counter
 * itself. Each new count kills the previous one and starts from the stored number, so a count can
 * be redirected midway without a jump. The text is held by handle and looked up at each write, so
 * a destroyed text is skipped.
 */
#include "game/home/tween_num_text.h"

#include "engine/base/format.h"

namespace Tolvane::Reward {

TweenNumText::TweenNumText(engine::Text* text, int value) : text(text) { SetValue(value); }

// The tween writes into this object; it must not outlive it.
TweenNumText::~TweenNumText() { tween.Kill(); }

void TweenNumText::SetValue(int value) {
  mValue = static_cast<float>(value);
  if (engine::Text* t = text.Get()) t->SetText(engine::Format("{0}", value));
}

engine::Tween TweenNumText::Do(int from, int to, float duration) {
  // Run starts from mValue, so storing the start value here is all that sets the beginning of the
  // count.
  mValue = static_cast<float>(from);
  return Do(to, duration);
}

engine::Tween TweenNumText::Do(float from, float to, float duration) {
  mValue = from;
  return Do(to, duration);
}

// The argument type picks the format: Do(1500, 1) ends at "1,500", Do(2.5f, 1) at "2.50".
engine::Tween TweenNumText::Do(int to, float duration) { return Run(static_cast<float>(to), duration, "N0"); }

engine::Tween TweenNumText::Do(float to, float duration) { return Run(to, duration, "F2"); }

engine::Tween TweenNumText::Run(float to, float duration, const char* format) {
  // Two live tweens would both write mValue and the text, so the old one ends first.
  tween.Kill();
  tween = engine::Tween::To<float>(
      [this] { return mValue; },
      [this, format](float v) {
        mValue = v;
        if (engine::Text* t = text.Get()) t->SetText(engine::FormatValue(v, format));
      },
      to, duration);
  if (engine::Text* t = text.Get()) tween.SetTarget(t);
  return tween;
}

TweenFractionText::TweenFractionText(engine::Text* text, int value) : text(text) {
  if (engine::Text* t = this->text.Get()) t->SetText(engine::Format("{0}", value));
}

TweenFractionText::~TweenFractionText() { tween.Kill(); }

void TweenFractionText::Set(int newX, int newY) {
  // A count left running would overwrite the new numerator at its next step.
  tween.Kill();
  x = newX;
  y = newY;
  Write();
}

// Only the numerator moves. After Set(2, 5), Do(4, 1) passes through "3/5" and ends at "4/5".
engine::Tween TweenFractionText::Do(int newX, float duration) {
  tween.Kill();
  tween = engine::Tween::To<int>(
      [this] { return x; },
      [this](int v) {
        x = v;
        Write();
      },
      newX, duration);
  if (engine::Text* t = text.Get()) tween.SetTarget(t);
  return tween;
}

void TweenFractionText::Write() {
  if (engine::Text* t = text.Get()) t->SetText(engine::Format("{0}/{1}", x, y));
}

}  // namespace Tolvane::Reward
