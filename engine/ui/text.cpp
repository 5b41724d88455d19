/*
 * Measures text for layout and fills in the draw item for the renderer. PreferredSize asks Measure
 * for the unwrapped width and, if the text is too wide for its rectangle, for the wrapped height.
 * Measure answers from a per-object cache, or else calls the installed measurer or EstimateSize.
 * All Text objects share one measurer slot, whose generation number tells them when their cached
 * sizes are out of date.
 */
#include "engine/ui/text.h"

#include <algorithm>

#include "engine/scene/game_object.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/internal/utf8.h"

namespace engine {

namespace {
struct MeasurerSlot {
  TextMeasurer measurer;
  unsigned generation = 1;
};
MeasurerSlot& Slot() {
  // Built on first use, so it works even when called during the start-up of other static objects.
  static MeasurerSlot slot;
  return slot;
}

bool IsWide(char32_t cp) {
  return (cp >= 0x1100 && cp <= 0x115F) || (cp >= 0x2E80 && cp <= 0xA4CF) || (cp >= 0xAC00 && cp <= 0xD7A3) ||
         (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFF00 && cp <= 0xFF60) || (cp >= 0x20000 && cp <= 0x3FFFD);
}

Color Clamp(Color c) {
  return {Mathf::Clamp01(c.r), Mathf::Clamp01(c.g), Mathf::Clamp01(c.b), Mathf::Clamp01(c.a)};
}
}  // namespace

void Text::SetMeasurer(TextMeasurer measurer) {
  Slot().measurer = std::move(measurer);
  // Cached sizes carry the generation they were measured with, so this invalidates them in every
  // Text without having to visit any.
  ++Slot().generation;
}

// Rough advances: Latin about half an em, CJK a full em; lines 1.2 em apart. Words
// wrap whole when they fit a line, otherwise character by character.
Vector2 Text::EstimateSize(const TextMeasureRequest& r) {
  using namespace ui_internal;
  if (r.text.empty() || r.fontSize <= 0) return {0, 0};
  const float em = float(r.fontSize) * (r.bold ? 1.05f : 1.0f);
  auto advance = [&](char32_t cp) { return cp == ' ' ? 0.3f * em : cp < 0x80 ? 0.55f * em : IsWide(cp) ? em : 0.6f * em; };
  float maxWidth = 0;
  int lines = 0;
  float lineWidth = 0;
  float widthAtSpace = -1;  // line width up to the last space, for word breaks
  // Runs one step past the end so that the last line is closed by the same branch as '\n'. A
  // trailing '\n' therefore counts an empty line: "a\n" has two.
  for (std::size_t i = 0; i <= r.text.size();) {
    if (i == r.text.size() || r.text[i] == '\n') {
      maxWidth = std::max(maxWidth, lineWidth);
      ++lines;
      lineWidth = 0;
      widthAtSpace = -1;
      ++i;
      continue;
    }
    std::size_t n = Utf8Length(r.text, i);
    char32_t cp = Utf8Decode(r.text, i, n);
    i += n;
    float w = advance(cp);
    // The lineWidth check lets a character wider than the wrap width stand alone on a line instead
    // of breaking before it again and again.
    if (r.wrapWidth > 0 && lineWidth > 0 && lineWidth + w > r.wrapWidth) {
      ++lines;
      // A space that does not fit becomes the line break itself and adds no width to the next
      // line.
      if (cp == ' ') {
        maxWidth = std::max(maxWidth, lineWidth);
        lineWidth = 0;
        widthAtSpace = -1;
        continue;
      }
      // Moves the unfinished word down. "ab cd" at size 10 and wrap width 20 reaches 14 after the
      // space and 19.5 after c; d overflows, so the first line counts 11 without its space, 5.5 is
      // carried over, and the result is 11 wide and 24 high.
      if (widthAtSpace > 0) {
        maxWidth = std::max(maxWidth, widthAtSpace - advance(' '));
        lineWidth -= widthAtSpace;
      } else {
        maxWidth = std::max(maxWidth, lineWidth);
        lineWidth = 0;
      }
      widthAtSpace = -1;
    }
    lineWidth += w;
    if (cp == ' ') widthAtSpace = lineWidth;
  }
  return {maxWidth, float(lines) * float(r.fontSize) * 1.2f};
}

Vector2 Text::Measure(float wrapWidth) const {
  const unsigned generation = Slot().generation;
  // Separate slots for unwrapped and wrapped sizes, so the two measures in PreferredSize do not
  // evict each other.
  auto& cache = cache_[wrapWidth > 0 ? 1 : 0];
  if (cache && cache->generation == generation && cache->wrapWidth == wrapWidth && cache->fontSize == fontSize_ &&
      cache->bold == bold_ && cache->text == text_ && cache->font == font_)
    return cache->size;
  // The request only views this object's strings, so a measurer must not keep it after returning;
  // the cache entry below stores copies.
  TextMeasureRequest request{text_, fontSize_, bold_, font_, wrapWidth};
  Vector2 size = Slot().measurer ? Slot().measurer(request) : EstimateSize(request);
  cache = MeasureCache{text_, font_, fontSize_, bold_, wrapWidth, generation, size};
  return size;
}

Vector2 Text::PreferredSize() const {
  float wrapWidth = 0;
  // A rectangle of zero width leaves wrapWidth at 0, which means no wrapping.
  if (wrap_)
    if (RectTransform* rt = GetRectTransform()) wrapWidth = std::max(0.0f, rt->Size().x);
  float width = Measure(0).x;
  // Wrapping at a width the text fits in changes nothing; skip the second measure.
  float height = wrapWidth > 0 && wrapWidth < width ? Measure(wrapWidth).y : Measure(0).y;
  return {width, height};
}

void Text::Describe(DrawItem& item) const {
  item.kind = DrawKind::Text;
  item.text = text_;
  item.font = font_;
  item.fontSize = fontSize_;
  item.bold = bold_;
  item.wrap = wrap_;
  item.alignment = alignment_;
  if (gradient_) {
    // Reads the colour already in the item before overwriting it, since both ends are products of
    // it. A base red of 0.5 with a top of 1 and a bottom of 0.5 gives 0.5 and 0.25.
    Color base = item.color;
    item.color = Clamp(base * gradient_->top);
    item.colorBottom = Clamp(base * gradient_->bottom);
  } else {
    item.colorBottom = item.color;
  }
}

}  // namespace engine
