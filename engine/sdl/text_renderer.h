#pragma once
// Draws UI text with the Noto fonts through SDL_ttf and HarfBuzz: splits a string into
// runs by script, picks per run the first font of that script's chain that has every
// glyph, shapes each run, breaks lines into a width and rasterises the lines into one
// RGBA surface. Rasterised texts are kept in a bounded LRU cache so an unchanged text
// costs a lookup per frame. Main thread only.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/sdl/sdl_handles.h"

namespace engine::sdl {

struct Rgba8 {
  std::uint8_t r = 255;
  std::uint8_t g = 255;
  std::uint8_t b = 255;
  std::uint8_t a = 255;
  constexpr bool operator==(const Rgba8&) const = default;
};

enum class HorizontalAlign : std::uint8_t { Left, Center, Right };
enum class VerticalAlign : std::uint8_t { Top, Middle, Bottom };

// Which CJK face draws ideographs; they share code points but not glyph shapes. Auto
// picks Japanese when the text has kana, Korean when it has hangul, else Simplified.
enum class HanVariant : std::uint8_t { Auto, Japanese, Korean, SimplifiedChinese, TraditionalChinese };

struct TextStyle {
  int pixelSize = 24;  // em size in pixels
  bool bold = false;
  Rgba8 color;  // the top colour when a gradient is set
  std::optional<Rgba8> gradientBottom;  // vertical gradient over each line, top to bottom
  HorizontalAlign horizontal = HorizontalAlign::Left;
  VerticalAlign vertical = VerticalAlign::Top;
  HanVariant han = HanVariant::Auto;
};

// The area text is placed in. A width of 0 does not wrap; with a zero size the
// alignment is about the box's origin (centred text straddles it).
struct TextBox {
  int width = 0;
  int height = 0;
};

struct TextSize {
  int width = 0;
  int height = 0;
  int lineCount = 0;
};

struct TextImage {
  SurfacePtr surface;  // SDL_PIXELFORMAT_RGBA32, straight alpha; null when nothing shows
  int width = 0;
  int height = 0;
  int lineCount = 0;
};

struct PlacedText {
  std::shared_ptr<const TextImage> image;  // never null
  int x = 0;  // top-left of the image relative to the box's top-left
  int y = 0;
};

struct TextRendererSettings {
  // Searched in order for every font file; the first hit wins.
  std::vector<std::string> fontDirectories = DefaultFontDirectories();
  std::size_t cacheEntries = 256;  // 0 turns the cache off
  std::size_t cacheBytes = 64u << 20;
  std::size_t maxOpenFonts = 32;

  static std::vector<std::string> DefaultFontDirectories();
};

struct TextCacheStats {
  std::size_t entries = 0;
  std::size_t bytes = 0;
  std::uint64_t hits = 0;
  std::uint64_t misses = 0;
};

class TextRenderer {
 public:
  explicit TextRenderer(TextRendererSettings settings = {});
  ~TextRenderer();
  TextRenderer(const TextRenderer&) = delete;
  TextRenderer& operator=(const TextRenderer&) = delete;

  // The text rasterised (or taken from the cache) and placed in `box`. Lines wrap at
  // box.width when it is above 0; '\n' always breaks.
  PlacedText Render(std::string_view text, const TextStyle& style, TextBox box = {});
  // The size Render would produce, without rasterising.
  TextSize MeasureText(std::string_view text, const TextStyle& style, int wrapWidth = 0);
  // The lines as they are laid out, trailing spaces dropped.
  std::vector<std::string> BreakLines(std::string_view text, const TextStyle& style, int wrapWidth);
  // Code points that no font of their chain can draw, each once.
  std::vector<char32_t> MissingGlyphs(std::string_view text, const TextStyle& style);

  TextCacheStats CacheStats() const;
  // False when SDL_ttf was built without HarfBuzz: text is then drawn unshaped.
  bool ShapingAvailable() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine::sdl
