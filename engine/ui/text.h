#pragma once
// A run of plain text (no markup) drawn in a rectangle. The renderer lays it out; the
// UI needs only its size, from a measurer the backend installs, or an estimate.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/ui/graphic.h"
#include "engine/ui/ui_types.h"

namespace engine {

struct TextMeasureRequest {
  std::string_view text;
  int fontSize = 0;        // canvas units
  bool bold = false;
  std::string_view font;   // font asset key; empty for the default font
  float wrapWidth = 0;     // lines break at this width when above 0; '\n' always breaks
};
// Returns the laid-out size in canvas units.
using TextMeasurer = std::function<Vector2(const TextMeasureRequest&)>;

class Text final : public Graphic {
 public:
  const std::string& GetText() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }

  int FontSize() const { return fontSize_; }
  void SetFontSize(int size) { fontSize_ = size; }
  bool Bold() const { return bold_; }
  void SetBold(bool on) { bold_ = on; }
  const std::string& Font() const { return font_; }
  void SetFont(std::string key) { font_ = std::move(key); }
  TextAnchor Alignment() const { return alignment_; }
  void SetAlignment(TextAnchor anchor) { alignment_ = anchor; }
  // Wrap lines at the rectangle's width (on by default); off, lines run past it.
  bool Wrap() const { return wrap_; }
  void SetWrap(bool on) { wrap_ = on; }

  // A vertical gradient multiplied with the colour: top over the upper edge of the
  // text, bottom over the lower edge.
  void SetGradient(Color top, Color bottom) { gradient_ = Gradient{top, bottom}; }
  void ClearGradient() { gradient_.reset(); }
  bool HasGradient() const { return gradient_.has_value(); }
  Color GradientTop() const { return gradient_ ? gradient_->top : Color::White(); }
  Color GradientBottom() const { return gradient_ ? gradient_->bottom : Color::White(); }

  // Width: the unwrapped width; height: the height when wrapped at the current width.
  Vector2 PreferredSize() const override;
  // Measures with the installed measurer (or the estimate).
  Vector2 Measure(float wrapWidth) const;

  // The backend installs its measurer at start-up and clears it (null) before it shuts
  // down; without one an estimate from the character count is used.
  static void SetMeasurer(TextMeasurer measurer);
  static Vector2 EstimateSize(const TextMeasureRequest& request);

 private:
  void Describe(DrawItem& item) const override;

  struct Gradient {
    Color top, bottom;
  };
  struct MeasureCache {
    std::string text, font;
    int fontSize = 0;
    bool bold = false;
    float wrapWidth = 0;
    unsigned generation = 0;
    Vector2 size;
  };

  std::string text_;
  std::string font_;
  int fontSize_ = 40;
  bool bold_ = false;
  bool wrap_ = true;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  std::optional<Gradient> gradient_;
  mutable std::optional<MeasureCache> cache_[2];  // unwrapped, wrapped
};

}  // namespace engine
